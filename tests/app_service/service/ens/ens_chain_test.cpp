// The ENS service on local chain 1: availability of names the chain holds,
// details, and the register, set-key and release transactions through to
// their outcome.
#include <chrono>
#include <cstdlib>

#include "app_service/service/ens/utils.h"
#include "app_service/service/ens_stickers_fixture.h"

namespace velkor::wallet_account::test {
namespace {

// A label no earlier run has registered on the shared chains.
std::string freshLabel(const char* stem) {
  // The serial keeps two labels of one process apart even when the clock gives the same remainder
  // for both. With stem "free", remainder 123 and the first call, the label is "free1231".
  static int serial = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::string(stem) + std::to_string(now % 1000000007) + std::to_string(++serial);
}

// Adds to the shared chain fixture the helpers and event recorders for ENS tests. The recorders
// are bound while the fixture is constructed, so they are in place before a test body starts the
// wallet or the service.
class EnsOnChainsTest : public EnsStickersOnChainsTest {
 protected:
  // Clears the recorder first, so the entry at index 0 belongs to this check and not to an earlier
  // one. The result is "" both when the answer carries no availability and when no answer comes
  // within 60 seconds. Only the second case also fails the EXPECT, so a test may compare with ""
  // and still notice a timeout.
  std::string availability(const std::string& name, bool isVelkor) {
    checked_.clear();
    ens_->checkEnsUsernameAvailability(name, isVelkor);
    EXPECT_TRUE(velkor::test::waitFor([&] { return !checked_.empty(); }, 60000)) << name;
    return checked_.empty() ? "" : checked_[0]->availabilityDuduve;
  }
  static Json answerOf(const std::string& text) { return Json::parse(text); }
  // Asks for the gas estimate first and passes it on as decimal text, so each call leaves an
  // estimate request as well as the registration. It returns the service's raw JSON reply, which
  // the tests read through answerOf for "success" and "result". A wrong password is reported in
  // that reply.
  std::string registerName(const std::string& label, const char* password = kProfilePassword) {
    const std::int64_t gas = ens_->registerENSGasEstimate(1, label, walletAddress_);
    return ens_->registerEns(1, label, walletAddress_, std::to_string(gas), "", "2", "40", password,
                             true);
  }
  // Registers through the backend's test hook and not through ens_, so the service gets no pending
  // transaction and no entry in its own list. The reply must hold an "error" that is empty; a
  // reply without that field reads as "missing" and fails. ASSERT_EQ leaves only this helper, so
  // the calling test goes on after a failure here.
  static void registerFor(const std::string& label, const std::string& address) {
    char* text = VelkorTestRegisterEnsName(1, label.c_str(), address.c_str());
    const Json reply = Json::parse(std::string(text == nullptr ? "null" : text));
    Free(text);
    ASSERT_EQ(reply.value("error", "missing"), "") << reply.dump();
  }

  velkor::test::Recorded<decltype(ens::kEventEnsUsernameAvailabilityChecked)>& checked_ =
      record(ens::kEventEnsUsernameAvailabilityChecked);
  velkor::test::Recorded<decltype(ens::kEventEnsTransactionConfirmed)>& confirmed_ =
      record(ens::kEventEnsTransactionConfirmed);
  velkor::test::Recorded<decltype(ens::kEventEnsTransactionReverted)>& reverted_ =
      record(ens::kEventEnsTransactionReverted);
};

// An owner other than the test wallet. Names registered for it must come out as "taken".
constexpr const char* kStranger = "0x2222222222222222222222222222222222222222";

// Sets up one name for each outcome before the first check: one unregistered, one owned by a
// stranger, and three owned by the wallet with no key, with its own chat key and with a foreign
// key. The later steps change the profile's list and make a lookup fail, so they have to follow
// the plain outcomes.
TEST_F(EnsOnChainsTest, EveryAvailabilityOutcomeOfNamesOnTheChain) {
  startWallet();
  ens_->init();
  const std::string free = freshLabel("free");
  const std::string theirs = freshLabel("theirs");
  const std::string mine = freshLabel("mine");
  const std::string myKey = freshLabel("mykey");
  const std::string otherKey = freshLabel("otherkey");
  registerFor(theirs, kStranger);
  for (const auto& label : {mine, myKey, otherKey}) registerFor(label, walletAddress_);
  ASSERT_EQ(VelkorTestSetEnsName(1, (myKey + ".velkor.eth").c_str(), chatKey_.c_str(),
                                 walletAddress_.c_str()),
            1);
  // Has the form of an uncompressed public key, the 04 prefix and 64 bytes as 128 hex digits, but
  // differs from the chat key. That difference is what turns "connected" into
  // "connected-different-key".
  const std::string elseKey = "0x04" + std::string(128, 'a');
  ASSERT_EQ(VelkorTestSetEnsName(1, (otherKey + ".velkor.eth").c_str(), elseKey.c_str(),
                                 walletAddress_.c_str()),
            1);

  EXPECT_EQ(availability(free, true), "available");
  // With the flag false the text is taken as a full name. Such a name cannot be registered here,
  // so having no owner gives "taken" and not "available".
  EXPECT_EQ(availability(free + ".eth", false), "taken");
  EXPECT_EQ(availability(theirs, true), "taken");
  EXPECT_EQ(availability(mine, true), "owned");
  EXPECT_EQ(availability(myKey, true), "connected");
  EXPECT_EQ(availability(otherKey, true), "connected-different-key");

  // A name of the profile's list answers at once, without asking the chain.
  ASSERT_TRUE(ens_->add(1, mine + ".velkor.eth"));
  // Earlier checks have already asked for owners, so the call log must be emptied for the check on
  // ens_ownerOf below to mean anything. The size is then asserted without waiting, which holds
  // only if the answer is recorded before checkEnsUsernameAvailability returns.
  clearCalls();
  checked_.clear();
  ens_->checkEnsUsernameAvailability(mine, true);
  ASSERT_EQ(checked_.size(), 1u);
  EXPECT_EQ(checked_[0]->availabilityDuduve, "already-connected");
  EXPECT_TRUE(rpcCalls("ens_ownerOf").empty());
  // The same name on the test chain is another name.
  ASSERT_TRUE(ens_->remove(1, mine + ".velkor.eth"));
  // The list now holds the name for chain 5 while the check runs for chain 1. The shortcut must
  // not match, so the chain is asked and gives "owned" again.
  ASSERT_TRUE(ens_->add(5, mine + ".velkor.eth"));
  EXPECT_EQ(availability(mine, true), "owned");

  // An owner lookup that fails still answers, with no availability, so the
  // screen stops waiting.
  failNext("ens_ownerOf");
  EXPECT_EQ(availability(free, true), "");
}

// The recorder is never cleared here, so the three fetches are told apart by position: each step
// waits for the size to grow by one and then reads the newest entry.
TEST_F(EnsOnChainsTest, DetailsOfAPlainEthNameAndOfAProductName) {
  startWallet();
  const std::string label = freshLabel("detail");
  registerFor(label, walletAddress_);
  ASSERT_EQ(VelkorTestSetEnsName(1, "plain.eth", chatKey_.c_str(), kStranger), 1);
  auto& fetched = record(ens::kEventEnsUsernameDetailsFetched);

  ens_->fetchDetailsForEnsUsername(1, "plain.eth");
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched.size() == 1; }, 60000));
  const auto plain = fetched[0];
  // A plain .eth name comes back whole and has no expiry, which is reported as 0. The product name
  // further down comes back as its bare label, with the flag set and a real expiry.
  EXPECT_EQ(plain->ensUsername, "plain.eth");
  EXPECT_FALSE(plain->isVelkor);
  EXPECT_EQ(plain->expirationTime, 0);
  EXPECT_EQ(plain->pubkey, chatKey_);
  EXPECT_EQ(plain->address, kStranger);

  ens_->fetchDetailsForEnsUsername(1, label + ".velkor.eth");
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched.size() == 2; }, 60000));
  const auto product = fetched[1];
  EXPECT_EQ(product->chainId, 1);
  EXPECT_EQ(product->ensUsername, label);
  EXPECT_TRUE(product->isVelkor);
  EXPECT_GT(product->expirationTime, 0);
  // The expiry is asked for by the bare label, although the fetch was given the full name.
  EXPECT_EQ(rpcCalls("ens_expireAt").back(), Json::array({1, label}));

  // An expiry that cannot be read still answers, with the expiry unknown.
  failNext("ens_expireAt");
  ens_->fetchDetailsForEnsUsername(1, label + ".velkor.eth");
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched.size() == 3; }, 60000));
  EXPECT_EQ(fetched[2]->ensUsername, label);
  EXPECT_EQ(fetched[2]->address, product->address);
  EXPECT_EQ(fetched[2]->expirationTime, 0);
}

// Follows one name through its whole life: available, pending in the list, mined, and owned with
// the chat key. Each stage relies on the one before, so the steps cannot be reordered.
TEST_F(EnsOnChainsTest, RegisterIsConfirmedAndTheNameIsOwnedWithTheChatKey) {
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "VLK", "25.5");
  startWallet();
  ens_->init();
  // A balance with a fraction is written with all 18 decimals, while a whole one has no decimal
  // point, as the "20" in the revert test shows.
  EXPECT_EQ(ens_->getVLKBalance(), "25.500000000000000000");
  EXPECT_EQ(ens_->getVelkorToken()->symbol, "VLK");
  const std::string label = freshLabel("reg");
  const std::string full = label + ".velkor.eth";
  ASSERT_EQ(availability(label, true), "available");

  const std::int64_t gas = ens_->registerENSGasEstimate(1, label, walletAddress_);
  // 21000 is the base gas of any Ethereum transaction, so a contract call must cost more.
  // Differing from the fallback shows that the estimate came from the chain and not from the error
  // path.
  EXPECT_GT(gas, 21000);
  EXPECT_NE(gas, ens::kRegisterGasFallback);
  const Json answer = answerOf(registerName(label));
  ASSERT_TRUE(answer.at("success").get<bool>()) << answer.dump();
  const std::string hash = answer.at("result");
  EXPECT_EQ(rpcCalls("ens_register").back().at(3), label);
  ASSERT_EQ(transactions_->getPendingTransactions().size(), 1u);
  const auto watched = transactions_->getPendingTransactions()[0];
  EXPECT_EQ(watched->typeValue, "RegisterENS");
  // The full name travels with the watched transaction. It is what the pending list, a restarted
  // service and the final event use to identify the name.
  EXPECT_EQ(watched->additionalData, full);
  EXPECT_EQ(ens_->getMyPendingEnsUsernames(), (std::vector<ens::EnsUsernameDto>{{1, full}}));
  // Nothing is mined yet, so this answer comes from the pending entry. Once the transaction is
  // confirmed and the entry is gone, the same check gives "connected" from the chain.
  EXPECT_EQ(availability(label, true), "already-connected");
  {
    // A restart finds the name pending again while its transaction is.
    auto restarted = qml::makeBridged<ens::EnsService>(events_, *pool_, *settings_, *service_,
                                                       *transactions_, *network_, *tokens_);
    // This second service shares the transaction service with ens_ and has registered nothing
    // itself, so the name can only come from the pending transactions that init reads.
    restarted->init();
    EXPECT_EQ(restarted->getMyPendingEnsUsernames(), (std::vector<ens::EnsUsernameDto>{{1, full}}));
  }

  ASSERT_TRUE(mine(hash, transaction::PendingTransactionType::RegisterENS, full, 1));
  ASSERT_EQ(confirmed_.size(), 1u);
  const auto done = confirmed_[0];
  EXPECT_EQ(done->transactionHash, hash);
  EXPECT_EQ(done->ensUsername, full);
  EXPECT_EQ(done->transactionType, "RegisterENS");
  EXPECT_TRUE(ens_->getMyPendingEnsUsernames().empty());

  // An address is "0x" and 40 hex digits, 42 characters in all; an unowned name would give an
  // empty text.
  EXPECT_EQ(ens::EnsUtils::ownerOf(1, full).size(), 42u);
  EXPECT_EQ(availability(label, true), "connected");
  EXPECT_EQ(ens::EnsUtils::publicKeyOf(1, label), chatKey_);
  // Ten VLK left the balance, to the last unit.
  EXPECT_EQ(ens_->getVLKBalance(), "15.500000000000000000");
}

// The two operations convert names in opposite directions. Setting a key takes the bare label and
// sends the full name, while releasing takes the full name and sends the label. In both cases the
// watched transaction keeps the name as the caller gave it.
TEST_F(EnsOnChainsTest, SetKeyOfABareLabelAndReleaseOfAProductName) {
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "VLK", "10");
  startWallet();
  ens_->init();
  // Only the account that paid for a name may release it.
  const std::string label = freshLabel("key");
  const std::string full = label + ".velkor.eth";
  const Json registered = answerOf(registerName(label));
  ASSERT_TRUE(registered.at("success").get<bool>()) << registered.dump();
  ASSERT_TRUE(
      mine(registered.at("result"), transaction::PendingTransactionType::RegisterENS, full, 1));
  // Drops the confirmation of the registration, so the counts of one below refer to the key change
  // alone.
  confirmed_.clear();

  EXPECT_NE(ens_->setPubKeyGasEstimate(1, label, walletAddress_), ens::kSetPubKeyGasFallback);
  const Json set = answerOf(
      ens_->setPubKey(1, label, walletAddress_, "200000", "", "2", "40", kProfilePassword, true));
  ASSERT_TRUE(set.at("success").get<bool>()) << set.dump();
  EXPECT_EQ(rpcCalls("ens_setPubKey").back().at(3), full);
  EXPECT_EQ(rpcCalls("ens_resolver").back(), Json::array({1, full}));
  EXPECT_EQ(ens_->getMyPendingEnsUsernames(), (std::vector<ens::EnsUsernameDto>{{1, label}}));
  // The outcome must be looked up under the bare label, since that is the text the pending entry
  // was stored with, even though the chain was sent the full name.
  ASSERT_TRUE(mine(set.at("result"), transaction::PendingTransactionType::SetPubKey, label, 1));
  EXPECT_EQ(confirmed_.size(), 1u);
  EXPECT_TRUE(ens_->getMyPendingEnsUsernames().empty());
  EXPECT_EQ(ens::EnsUtils::publicKeyOf(1, label), chatKey_);

  EXPECT_NE(ens_->releaseEnsEstimate(1, full, walletAddress_), ens::kReleaseGasFallback);
  EXPECT_EQ(rpcCalls("ens_releaseEstimate").back().at(2), label);
  const Json released = answerOf(
      ens_->release(1, full, walletAddress_, "200000", "", "2", "40", kProfilePassword, true));
  ASSERT_TRUE(released.at("success").get<bool>()) << released.dump();
  EXPECT_EQ(rpcCalls("ens_release").back().at(3), label);
  const auto watched = transactions_->getPendingTransactions().back();
  EXPECT_EQ(watched->typeValue, "ReleaseENS");
  EXPECT_EQ(watched->additionalData, full);
  // Nothing follows a mined release.
  EXPECT_TRUE(
      mine(released.at("result"), transaction::PendingTransactionType::ReleaseENS, full, 1));
  // Still one, from the key change: a mined release adds no confirmation event. The empty owner
  // below shows that it took effect all the same.
  EXPECT_EQ(confirmed_.size(), 1u);
  EXPECT_EQ(ens::EnsUtils::ownerOf(1, full), "");
}

// Covers two failures at different stages. A wrong password stops the registration before anything
// is sent, so the same label can be used again; a revert shows up only after a successful send.
TEST_F(EnsOnChainsTest, ARevertedRegisterAndAWrongPasswordLeaveNothingPending) {
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "VLK", "20");
  startWallet();
  ens_->init();
  const std::string label = freshLabel("rev");

  const Json wrong = answerOf(registerName(label, "not the password"));
  EXPECT_EQ(wrong,
            (Json{{"result", "could not decrypt key with given password"}, {"success", false}}));
  EXPECT_TRUE(transactions_->getPendingTransactions().empty());
  EXPECT_TRUE(ens_->getMyPendingEnsUsernames().empty());
  // The password must not reach the logs, not even when decryption fails with it.
  EXPECT_FALSE(logs_.contains("not the password"));

  VelkorTestRevertNext("ens_register");
  const Json answer = answerOf(registerName(label));
  // "success" says only that the transaction was sent. The revert becomes visible when it is
  // mined, where mine returns false and the reverted event clears the pending name.
  ASSERT_TRUE(answer.at("success").get<bool>()) << answer.dump();
  EXPECT_FALSE(mine(answer.at("result"), transaction::PendingTransactionType::RegisterENS,
                    label + ".velkor.eth", 1));
  ASSERT_EQ(reverted_.size(), 1u);
  EXPECT_EQ(reverted_[0]->transactionType, "RegisterENS");
  EXPECT_TRUE(ens_->getMyPendingEnsUsernames().empty());
  EXPECT_EQ(ens_->getVLKBalance(), "20");
}

TEST_F(EnsOnChainsTest, EstimatesFallBackAndKeyChangesNeedAResolver) {
  startWallet();
  ens_->init();
  // None of the three address texts is a valid address, so each estimate fails and returns its
  // fixed amount instead of throwing. Changing a fallback amount breaks these lines.
  EXPECT_EQ(ens_->registerENSGasEstimate(1, "x", "not an address"), 380000);
  EXPECT_EQ(ens_->releaseEnsEstimate(1, "x", "0x12"), 100000);
  EXPECT_EQ(ens_->setPubKeyGasEstimate(1, "x", ""), 80000);
  EXPECT_TRUE(logs_.contains("setPubKeyGasEstimate"));

  // A name without a resolver: nothing goes on chain.
  clearCalls();
  // The fresh label was never registered, so it has no resolver to send the key to. The call must
  // report failure before ens_setPubKey is reached and leave nothing pending.
  const Json answer = answerOf(ens_->setPubKey(1, freshLabel("none"), walletAddress_, "200000", "",
                                               "2", "40", kProfilePassword, true));
  EXPECT_FALSE(answer.at("success").get<bool>());
  EXPECT_TRUE(rpcCalls("ens_setPubKey").empty());
  EXPECT_TRUE(ens_->getMyPendingEnsUsernames().empty());
}

TEST_F(EnsOnChainsTest, AnOutcomeSettlesTheNameOnTheChainItWasMinedOn) {
  // The canned hashes are never mined: their watches give up at once instead
  // of holding the pool's teardown for the stand-in's two minutes.
  setenv("VELKOR_WATCH_TIMEOUT_MS", "100", 1);
  startWallet();
  ens_->init();
  // Of these three only the key change counts as a pending name. A release gives the name up and a
  // sticker purchase concerns no name, so the restored service must list "late" alone.
  transactions_->watchTransaction("0x01", walletAddress_, kStranger, "SetPubKey", "late", 1);
  transactions_->watchTransaction("0x02", walletAddress_, kStranger, "ReleaseENS", "gone", 1);
  transactions_->watchTransaction("0x03", walletAddress_, kStranger, "BuyStickerPack", "7", 1);
  auto restored = qml::makeBridged<ens::EnsService>(events_, *pool_, *settings_, *service_,
                                                    *transactions_, *network_, *tokens_);
  restored->init();
  EXPECT_EQ(restored->getMyPendingEnsUsernames(), (std::vector<ens::EnsUsernameDto>{{1, "late"}}));
  // The outcome names its own chain, whatever the ENS chain is by then.
  // A failing list leaves out the pending names too.
  failNext("ens_getEnsUsernames");
  // The failure applies to one call only. The first list is therefore empty, and the second has
  // the pending name again, which shows that the failure did not remove it.
  EXPECT_TRUE(restored->getAllMyEnsUsernames(true).empty());
  EXPECT_EQ(restored->getAllMyEnsUsernames(true).size(), 1u);
  restored->confirmTransaction("SetPubKey", 1, "late", "0x01");
  EXPECT_TRUE(restored->getMyPendingEnsUsernames().empty());
  // Each watch reads its limit when its thread gets to the backend, which
  // may be after the test's last line.
  EXPECT_TRUE(
      velkor::test::waitFor([&] { return transactions_->watcher().running() == 0; }, 30000));
  // The environment belongs to the whole process, so the short limit has to go before later tests
  // run, but only once no watch is left that could still read it.
  unsetenv("VELKOR_WATCH_TIMEOUT_MS");
}

}  // namespace
}  // namespace velkor::wallet_account::test
