// Card flows driven through the flow service against the simulated card.
#include <libmondrel_testing.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app_service/service/mondrel/dto/response_types.h"
#include "app_service/service/mondrel/mondrel_fixture.h"

namespace velkor::mondrel::test {
namespace {

namespace rt = response_type;
const std::string kFlowResult{rt::kFlowResult};
const std::string kEnterPin{rt::kEnterPin};

std::string join(const std::vector<std::string>& words) {
  std::ostringstream out;
  for (std::size_t i = 0; i < words.size(); ++i) out << (i ? " " : "") << words[i];
  return out.str();
}

TEST_F(MondrelServiceTest, LoginAsksForThePinAndResumesToTheCardKeys) {
  // Gives the card keys, a PIN and a PUK. On a blank card a flow would ask for a new PIN instead
  // of the existing one.
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::Login);
  ASSERT_GE(waitForResponse(kEnterPin), 0);

  service_->enterPin(kPin);
  const int result = waitForResponse(kFlowResult);
  // waitForResponse answers -1 when time runs out. The test has to stop here, as -1 cast to size_t
  // would be a huge index.
  ASSERT_GE(result, 0);
  // A reference into responses_, which can move its elements when a new response is added. No wait
  // that runs the event loop may stand between this line and the last use of the event.
  const MondrelEvent& event = responses_[static_cast<std::size_t>(result)].event;
  EXPECT_EQ(event.error, "");
  EXPECT_TRUE(event.keyUid.starts_with("0x")) << event.keyUid;
  EXPECT_GT(event.keyUid.size(), 2u);
  EXPECT_TRUE(event.whisperKey.publicKey.starts_with("0x"));
  EXPECT_FALSE(event.whisperKey.privateKey.empty());
  EXPECT_FALSE(event.encryptionKey.publicKey.empty());

  // The cache holds what the last event carried; the flow stays current
  // until someone cancels it.
  const auto [type, cached] = service_->getLastReceivedMondrelData();
  EXPECT_EQ(type, kFlowResult);
  EXPECT_EQ(cached, event);
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::Login);
  service_->cleanReceivedMondrelData();
  EXPECT_EQ(service_->getLastReceivedMondrelData().first, "");
  EXPECT_EQ(service_->getLastReceivedMondrelData().second, MondrelEvent{});
}

TEST_F(MondrelServiceTest, AWrongPinIsReportedWithTheAttemptsLeft) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  // The first PIN request has the same type as the one awaited. Starting the search at this count
  // skips it.
  const std::size_t before = responses_.size();
  service_->enterPin("000000");
  const std::string pinError{result_code::kPin};
  // The result code is matched too, so a PIN request made for another reason does not count as the
  // answer to the wrong PIN.
  const int retry = waitForResponse(kEnterPin, before, &pinError);
  ASSERT_GE(retry, 0);
  // One wrong try on a freshly loaded card leaves two.
  EXPECT_EQ(responses_[static_cast<std::size_t>(retry)].event.pinRetries, 2);
}

TEST_F(MondrelServiceTest, ReRunStartsTheSameFlowAgainWithTheResumedPin) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  service_->enterPin(kPin);
  ASSERT_GE(waitForResponse(kFlowResult), 0);

  // The re-run carries every parameter given so far, so the card does not
  // ask for the PIN again.
  const std::size_t before = responses_.size();
  service_->reRunCurrentFlow();
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::Login);
  // The first run's result lies before this index, so only a result of the re-run can satisfy the
  // wait.
  ASSERT_GE(waitForResponse(kFlowResult, before), 0);
  // The re-run has reached its result by now, so these responses cover it from its start to that
  // result.
  for (std::size_t i = before; i < responses_.size(); ++i) {
    EXPECT_NE(responses_[i].flowType, kEnterPin);
  }
}

// Once the profile is stored the card flow's keys and PIN are dropped: the
// cache is empty and nothing is left to re-run a flow with.
TEST_F(MondrelServiceTest, ForgettingTheFlowSecretsLeavesNoKeysAndNoPinBehind) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  service_->enterPin(kPin);
  ASSERT_GE(waitForResponse(kFlowResult), 0);
  // Shows that there is a private key to forget. Without this the checks below would also pass on
  // a cache that had been empty all along.
  ASSERT_FALSE(service_->getLastReceivedMondrelData().second.whisperKey.privateKey.empty());

  service_->forgetFlowSecrets();
  EXPECT_EQ(service_->getLastReceivedMondrelData().first, "");
  EXPECT_EQ(service_->getLastReceivedMondrelData().second, MondrelEvent{});
  const std::size_t before = responses_.size();
  service_->reRunCurrentFlow();
  // A re-run would answer asynchronously. The count proves something only after the library is
  // idle and the queued answers have been delivered.
  settle();
  EXPECT_EQ(responses_.size(), before) << "a re-run found the PIN still kept";
}

TEST_F(MondrelServiceTest, CancelEndsTheFlowAndAReRunThenStartsNothing) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  service_->cancelCurrentFlow();
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::NoFlow);

  // Counted right after the cancel, so a late response from the cancelled flow fails the test just
  // as a restarted flow would.
  const std::size_t before = responses_.size();
  service_->reRunCurrentFlow();
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::NoFlow);
  settle();
  EXPECT_EQ(responses_.size(), before);
}

TEST_F(MondrelServiceTest, LoadingABlankCardWalksPinPukAndTheSeedPhraseWordsBack) {
  // A blank card asks for a new PIN and PUK, then shows the words of the
  // phrase it made by their indexes; the phrase sent back loads the keys.
  service_->startLoadAccountFlow(0, "", "", "", false);
  // This result code marks the request as coming from a card that is not initialized, which sets
  // it apart from other requests for a new PIN.
  const std::string requireInit{result_code::kRequireInit};
  ASSERT_GE(waitForResponse(std::string(rt::kEnterNewPin), 0, &requireInit), 0);
  std::size_t before = responses_.size();
  service_->storePin(kPin, kPuk);

  // Each step takes a new count before it sends and searches from there, so an answer to an
  // earlier step cannot be taken for this one.
  const int words = waitForResponse(std::string(rt::kEnterMnemonic), before);
  ASSERT_GE(words, 0);
  // Copied rather than referenced, because later waits may add to responses_ and move its
  // elements.
  const auto indexes = responses_[static_cast<std::size_t>(words)].event.seedPhraseIndexes;
  // Twelve words, because the object storePin sends carries "mnemonic-length" 12.
  ASSERT_EQ(indexes.size(), 12u);
  const std::vector<std::string> phrase = MondrelService::buildSeedPhrasesFromIndexes(indexes);
  // buildSeedPhrasesFromIndexes puts an empty word where an index lies outside the word list, so
  // an empty word here would mean a bad index from the card.
  for (const auto& word : phrase) EXPECT_FALSE(word.empty());

  before = responses_.size();
  service_->storeSeedPhrase(12, join(phrase));
  const int result = waitForResponse(kFlowResult, before);
  ASSERT_GE(result, 0);
  EXPECT_EQ(responses_[static_cast<std::size_t>(result)].event.error, "");
  EXPECT_TRUE(responses_[static_cast<std::size_t>(result)].event.keyUid.starts_with("0x"));
  // storePin and storeSeedPhrase resume the flow and do not replace it, so the service still names
  // the one started at the top.
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::LoadAccount);
}

TEST_F(MondrelServiceTest, AppInfoOfTheCardInTheReader) {
  // No phrase was loaded, so the card is blank. It still answers with an instance UID, but reports
  // itself as not initialized.
  service_->startGetAppInfoFlow(false);
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::GetAppInfo);
  const std::string ok{result_code::kOk};
  const int result = waitForResponse(kFlowResult, 0, &ok);
  ASSERT_GE(result, 0);
  const auto& info = responses_[static_cast<std::size_t>(result)].event.applicationInfo;
  EXPECT_FALSE(info.initialized);
  EXPECT_FALSE(info.instanceUID.empty());
}

TEST_F(MondrelServiceTest, EmptyInputIsRefusedAndNothingReachesTheCard) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  service_->startLoginFlow();
  ASSERT_GE(waitForResponse(kEnterPin), 0);
  // Lets the login flow come to rest first. A late response of its own would otherwise be counted
  // against the refused calls below.
  settle();
  const std::size_t before = responses_.size();

  struct Case {
    const char* what;
    std::function<void(MondrelService&)> call;
    const char* log;
  };
  // Only the value under test is empty: storePin gets a valid PUK and storeSeedPhrase a valid
  // length, so the refusal can come from nothing else.
  const Case cases[] = {
      {"enterPin", [](MondrelService& s) { s.enterPin(""); }, "empty pin provided"},
      {"storePin", [](MondrelService& s) { s.storePin("", kPuk); }, "empty pin provided"},
      {"enterPuk", [](MondrelService& s) { s.enterPuk(""); }, "empty puk provided"},
      {"storePuk", [](MondrelService& s) { s.storePuk(""); }, "empty puk provided"},
      {"storePairingCode", [](MondrelService& s) { s.storePairingCode(""); },
       "empty pairing code provided"},
      {"storeSeedPhrase", [](MondrelService& s) { s.storeSeedPhrase(12, ""); },
       "empty seed phrase provided"},
  };
  for (const auto& c : cases) {
    // Cleared for each call, so that exactly one line with the message is due and earlier calls
    // cannot supply it.
    logs_.clear();
    c.call(*service_);
    const auto lines = logs_.withMessage(c.log);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines.front().level, logging::LogLevel::Error) << c.what;
    EXPECT_EQ(lines.front().topic(), "mondrel-service") << c.what;
  }
  // One wait serves all the calls: if a single one had gone through, its answer would raise the
  // count.
  settle();
  EXPECT_EQ(responses_.size(), before) << "a refused input reached the card";
}

TEST_F(MondrelServiceTest, PrivateExportOutsideTheEip1581TreeIsRefused) {
  // Gives the service a known current flow. A refused export must leave it at Login, which shows
  // that the check comes before the flow is changed.
  service_->startLoginFlow();
  settle();
  struct Case {
    const char* what;
    std::function<void(MondrelService&)> call;
    const char* log;
  };
  // In the list the first path is inside the tree and the second is not, so a single path outside
  // it is enough to refuse the whole list. The third argument asks for private keys; the limit on
  // paths is tested with it set.
  const Case cases[] = {
      {"list",
       [](MondrelService& s) {
         s.startExportPublicFlow(
             std::vector<std::string>{"m/43'/60'/1581'/0'/0", "m/44'/60'/0'/0/0"}, false, true,
             kPin);
       },
       "one of paths in the list refers to a private address path which is not in eip1581 tree"},
      {"single",
       [](MondrelService& s) { s.startExportPublicFlow("m/44'/60'/0'/0/0", false, true, kPin); },
       "in order to export private address path must not be outside of eip1581 tree"},
  };
  for (const auto& c : cases) {
    logs_.clear();
    c.call(*service_);
    EXPECT_EQ(logs_.withMessage(c.log).size(), 1u) << c.what;
    EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::Login) << c.what;
  }
  // An empty list is not tested; the flow starts with the default path.
  service_->startExportPublicFlow(std::vector<std::string>{}, false, true, kPin);
  EXPECT_EQ(service_->getCurrentFlow(), MondrelFlowType::ExportPublic);
}

TEST_F(MondrelServiceTest, ExportedPublicKeysOfTheLoadedCard) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
  // The same kind of path that is refused for a private export is accepted here, since only public
  // keys are asked for. The first flag asks for the master address, which is checked at the end.
  service_->startExportPublicFlow(std::vector<std::string>{"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"},
                                  true, false, kPin);
  const int result = waitForResponse(kFlowResult);
  ASSERT_GE(result, 0);
  const MondrelEvent& event = responses_[static_cast<std::size_t>(result)].event;
  ASSERT_EQ(event.generatedWalletAccounts.size(), 2u);
  EXPECT_TRUE(event.generatedWalletAccounts[0].address.starts_with("0x"));
  // The paths differ only in their last index, so equal addresses would mean that one path had
  // been used twice.
  EXPECT_NE(event.generatedWalletAccounts[0].address, event.generatedWalletAccounts[1].address);
  EXPECT_FALSE(event.masterKeyAddress.empty());
}

TEST_F(MondrelServiceTest, InitReportsWhatTheLibraryCannotOpen) {
  // A missing file is created by the library.
  std::filesystem::remove(pairingsFile_);
  // SetUp has already run init once on this service. It can be called again and opens the pairings
  // file anew.
  EXPECT_EQ(service_->init(), "");
  EXPECT_TRUE(std::filesystem::exists(pairingsFile_));

  // A damaged one is set aside by the library, which starts a fresh one.
  {
    // The inner block closes the stream, so the damaged text is in the file before init reads it.
    std::ofstream out(pairingsFile_, std::ios::trunc);
    out << "{ not json";
  }
  EXPECT_EQ(service_->init(), "");

  // What the library refuses is an error result, logged; nothing escapes.
  auto broken = MondrelService::newService(events_, *pool_, "", 200);
  // Cleared after the second service is made, so that the single line expected below can only come
  // from its init.
  logs_.clear();
  std::string error;
  EXPECT_NO_THROW(error = broken->init());
  EXPECT_FALSE(error.empty());
  const auto lines = logs_.withMessage("error:");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().property("procName"), "init");
  EXPECT_EQ(lines.front().topic(), "mondrel-service");
  broken.reset();
  // The refusal does not stick: after it, the fixture's service can still open its own file.
  EXPECT_EQ(service_->init(), "");
}

}  // namespace
}  // namespace velkor::mondrel::test
