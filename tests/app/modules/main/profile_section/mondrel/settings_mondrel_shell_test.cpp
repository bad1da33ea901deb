// The smart-card settings page over the real services, the backend stand-in
// (which keeps the card records) and the simulated card reader: the two card
// lists built from card records and key pairs, the lists following the
// wallet's events, and the card popup the page hosts.
#include <gtest/gtest.h>
#include <libmondrel_testing.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QQmlComponent>
#include <atomic>
#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/global/user_profile.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/bindings/libmondrel.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
using profile_section::mondrel_settings::MondrelSettingsModule;
using shared_models::MondrelItem;
using shared_models::MondrelModel;

// The widely used BIP-39 test phrase. Keys derived from a fixed phrase are the same in each run,
// so the simulated card gets a stable key uid.
constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
constexpr const char* kPin = "123456";
constexpr const char* kPuk = "123456789012";
// Shown for a card address that no wallet account has. A number counting from 1 within the card is
// appended, so two unknown addresses get names ending in 1 and 2.
constexpr const char* kPlaceholder = "MONDREL-ACCOUNT-NAME-OF-UNKNOWN-WALLET-ACCOUNT";

// The card library's callback is a plain function without a context argument, so its receiver is
// kept here. It is atomic so that a callback on another thread can read it while the fixture
// changes it.
std::atomic<void*> cardTarget{nullptr};
void onCardSignal(const char* signal) {
  // Loaded once into a local, so the pointer that was checked is the pointer that is used even if
  // the fixture clears the target in between.
  void* target = cardTarget.load();
  if (target != nullptr && signal != nullptr)
    qml::signal_handler(target, signal, "receiveMondrelSignal");
}

// Takes over a text returned by the C libraries: it is copied before it is freed. Null becomes an
// empty text, and text that does not parse gives a discarded value instead of an exception.
Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// A call straight to the stand-in, behind the services' backs.
void backend(const std::string& method, const Json& params) {
  // Kept in a named string because the C call takes a mutable buffer, which must outlive the call.
  std::string request = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
  const Json reply = takeJson(CallPrivateRPC(request.data()));
  // A failed ASSERT leaves only this helper. The test is marked failed but goes on to its next
  // line.
  ASSERT_FALSE(reply.contains("error")) << method << ": " << reply.dump();
}

// The lock is a second request by uid, so the record has to be added first.
void storeCard(const std::string& uid, const std::string& name, const std::string& keyUid,
               const std::vector<std::string>& addresses, bool locked = false) {
  backend("accounts_addMondrelOrAddAccountsIfMondrelIsAdded", {uid, name, keyUid, addresses, true});
  if (locked) backend("accounts_mondrelLocked", {uid});
}

// A 20-byte address made of one repeated hex pair and a two-digit tail.
std::string address(const std::string& pair, const std::string& tail) {
  // The prefix, nineteen pairs and the tail make 42 characters: address("ab", "01") is "0x", then
  // "ab" nineteen times, then "01".
  std::string text = "0x";
  for (int i = 0; i < 19; ++i) text += pair;
  return text + tail;
}
// Starts at index 2 to leave the "0x" prefix as it is. The result is the same address in other
// letter case, used to check that matching ignores case.
std::string upper(std::string text) {
  for (std::size_t i = 2; i < text.size(); ++i) text[i] = static_cast<char>(std::toupper(text[i]));
  return text;
}

// An empty type marks the default wallet account, which is why "wallet" is derived from it. The
// name is worked into the path and the public key just to keep them different between accounts.
Json account(const std::string& name, const std::string& addr, const std::string& keyUid,
             const std::string& type) {
  return {{"address", addr},
          {"key-uid", keyUid},
          {"wallet", type.empty()},
          {"chat", false},
          {"type", type},
          {"path", "m/44'/60'/0'/0/" + name},
          {"public-key", "0x04" + name},
          {"name", name},
          {"emoji", "e"},
          {"color-id", "primary"}};
}
// The name repeats the key uid, and "derived-from" is built from it, so a described line with
// from=0xm-0xk1 shows which pair the row was filled from.
Json keypair(const std::string& keyUid, const std::string& type,
             const std::vector<Json>& accounts) {
  return {{"key-uid", keyUid},
          {"name", keyUid},
          {"type", type},
          {"derived-from", "0xm-" + keyUid},
          {"last-used-derivation-index", 0},
          {"synced-from", ""},
          {"accounts", accounts}};
}

// One line per row: card uid, name, pair type, icon, lock, public key and
// image when set, then each account as name@address/icon.
std::vector<std::string> describe(const MondrelModel* model) {
  std::vector<std::string> lines;
  // A missing list gets a line of its own, so it cannot pass for an empty one.
  if (model == nullptr) return {"<no list>"};
  for (const auto& item : model->getItems()) {
    // The number after "t" is the pair type. In the cases below it is 0 for a profile pair, 1 for
    // a seed pair and 2 for a private-key pair.
    std::string line =
        item->getMondrelUid() + " " + item->getName() + " t" + std::to_string(item->getPairType());
    if (!item->getIcon().empty()) line += " " + item->getIcon();
    if (item->getLocked()) line += " locked";
    if (!item->getPubKey().empty()) line += " pk=" + item->getPubKey();
    if (!item->getDerivedFrom().empty()) line += " from=" + item->getDerivedFrom();
    line += ":";
    for (const auto& row : item->getAccountsModel()->getItems()) {
      // The slash is written even when the icon is empty, so an account without an icon ends in
      // "/".
      line += " " + row->getName() + "@" + row->getAddress() + "/" + row->getIcon();
    }
    lines.push_back(line);
  }
  return lines;
}

// Connects the page to the simulated reader: the reader's signals pass through onCardSignal to the
// app's card service, and the popup reacts to them from there.
class SettingsMondrelTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    // Calls the AppControllerTest set-up directly and logs in below, so that the simulator has its
    // own state file and a fresh state before the log-in.
    AppControllerTest::SetUp();
    ASSERT_EQ(MondrelTestUseStateFile((dataFolder_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    startAndLogIn();
    // The receiver is set before the callback is installed, so the first signal already has
    // somewhere to go.
    cardTarget = controller_->mondrelService().vptr();
    libmondrel::setSignalEventCallback(&onCardSignal);
    // The cast is to a reference, so a main module of another type throws here instead of leaving
    // a null pointer for later.
    app_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(velkor::test::waitFor([&] { return app_->view().getSectionsLoaded(); }));
  }
  void TearDown() override {
    // The flow is cancelled and the simulator given time to finish before the callback is removed.
    // The receiver is cleared after that, and only then does the base take down the app that owns
    // the card service.
    controller_->mondrelService().cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    libmondrel::setSignalEventCallback(nullptr);
    cardTarget = nullptr;
    SettingsSectionTest::TearDown();
    // Let go last, because the state file is in the data folder and the simulator may use it until
    // the app is down.
    MondrelTestUseStateFile(nullptr);
  }

  MondrelSettingsModule& page() { return section().mondrelPage(); }
  profile_section::mondrel_settings::MondrelSettingsView& view() { return page().view(); }
  MondrelModel& mainList() { return view().mondrelModel(); }

  // The key pairs the wallet answers with on its next read.
  static void nextKeypairs(const std::vector<Json>& keypairs) {
    // The answer serves one read, so a test calls this again before each step that reads the key
    // pairs.
    VelkorTestSetNextResult("accounts_getKeypairs", Json(keypairs).dump().c_str());
  }

  // The card the simulated reader holds, loaded with keys: its instance uid
  // and key uid.
  static std::pair<std::string, std::string> readerCard() {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(MondrelTestLoadSeedPhrase(kPhrase, kPin, kPuk), 1);
    const Json card = takeJson(MondrelTestHardwareState())["cards"]["card-1"];
    std::string keyUid = card.value("keyUid", "");
    // Brings the simulator's key uid to the form with "0x", in which the card records and key
    // pairs below are matched.
    if (!keyUid.starts_with("0x")) keyUid = "0x" + keyUid;
    return {card.value("instanceUid", ""), keyUid};
  }

  // Gives "none" while there is no popup or it has no view yet, so it can be polled from the
  // moment a popup is asked for.
  std::string popupState() {
    auto* popup = page().sharedModule();
    if (popup == nullptr || popup->view() == nullptr) return "none";
    return popup->view()->stateWrapper()->getStateType();
  }
};

TEST_F(SettingsMondrelTest, ListsAreBuiltFromCardRecordsAndKeyPairs) {
  const auto [readerUid, readerKey] = readerCard();
  ASSERT_FALSE(readerUid.empty());
  const std::string profileKey = global::GlobalSingleton::userProfile().getKeyUid();
  const std::string profilePub = global::GlobalSingleton::userProfile().getPubKey();

  // Each case stores its cards, then compares the list of key pairs (main) and the list of cards
  // for one key uid (details).
  struct Case {
    const char* what;
    std::vector<Json> keypairs;
    std::function<void()> cards;
    std::string detailsKeyUid;
    std::vector<std::string> main;
    std::vector<std::string> details;
  };
  const std::string s1 = address("ab", "01"), s2 = address("ab", "02");
  const std::string u1 = address("cd", "01"), u2 = address("cd", "02");
  const std::string p1 = address("ef", "01"), k1 = address("fa", "01");
  const std::string x1 = address("bc", "01"), x2 = address("bc", "02");
  // The card records pile up from case to case. Earlier cards stay out of a later main list
  // because that case's key pairs do not include theirs.
  const Case cases[] = {
      {.what = "the reader's card: a known address in other case and twice, two unknown",
       .keypairs = {keypair(
           readerKey, "seed",
           {account("Savings", s1, readerKey, "seed"), account("Spare", s2, readerKey, "seed")})},
       .cards =
           [&] {
             // Savings is on the card twice, once in upper case. The main list shows it once and
             // leaves out the unknown addresses. The details keep both entries and put the unknown
             // addresses after the known ones. Spare is in the key pair but not on the card, so
             // neither list shows it.
             storeCard(readerUid, "Reader card", readerKey, {upper(s1), u1, s1, u2});
           },
       .detailsKeyUid = readerKey,
       .main = {readerUid + " Reader card t1 mondrel from=0xm-" + readerKey + ": Savings@" + s1 +
                "/"},
       .details = {readerUid + " Reader card t1 mondrel from=0xm-" + readerKey + ": Savings@" + s1 +
                   "/ Savings@" + s1 + "/ " + kPlaceholder + "1@" + u1 + "/wallet " + kPlaceholder +
                   "2@" + u2 + "/wallet"}},
      {.what = "no known address: no main entry, placeholders in the details",
       .keypairs = {},
       .cards =
           [&] {
             // No key pair knows these addresses, so there is no main entry. The details row still
             // comes from the card record, as type 1 and without a "from" part.
             storeCard("card-x", "Stranger", "0xkx", {x1, x2});
           },
       .detailsKeyUid = "0xkx",
       .main = {},
       .details = {std::string("card-x Stranger t1 mondrel: ") + kPlaceholder + "1@" + x1 +
                   "/wallet " + kPlaceholder + "2@" + x2 + "/wallet"}},
      {.what = "a profile account and a private-key account; two cards, one locked",
       .keypairs = {keypair(profileKey, "profile", {account("Main", p1, profileKey, "")}),
                    keypair("0xkk", "key", {account("Imported", k1, "0xkk", "key")})},
       .cards =
           [&] {
             // Two cards share the profile pair and make one main entry under the first card's
             // uid. It is not locked because the second card is not. The key pair "0xkk" has a
             // single card, which is locked, so its entry is locked. The details keep the lock of
             // each card.
             storeCard("card-p1", "Profile", profileKey, {p1}, true);
             storeCard("card-p2", "Profile copy", profileKey, {p1});
             storeCard("card-k", "Key", "0xkk", {k1}, true);
           },
       .detailsKeyUid = profileKey,
       .main = {"card-p1 Profile t0 pk=" + profilePub + " from=0xm-" + profileKey + ": Main@" + p1 +
                    "/wallet",
                "card-k Key t2 mondrel locked from=0xm-0xkk: Imported@" + k1 + "/"},
       .details = {"card-p1 Profile t0 locked pk=" + profilePub + " from=0xm-" + profileKey +
                       ": Main@" + p1 + "/wallet",
                   "card-p2 Profile copy t0 pk=" + profilePub + " from=0xm-" + profileKey +
                       ": Main@" + p1 + "/wallet"}},
      {.what = "details of a key uid without cards",
       .keypairs = {},
       .cards = [] {},
       .detailsKeyUid = "0xnothing",
       .main = {},
       .details = {}},
  };
  for (const auto& c : cases) {
    c.cards();
    // Both calls below read the key pairs, so the prepared answer is given again before the
    // second.
    nextKeypairs(c.keypairs);
    page().rebuildMondrelsList();
    EXPECT_EQ(describe(&mainList()), c.main) << c.what;
    nextKeypairs(c.keypairs);
    page().prepareMondrelDetailsModel(c.detailsKeyUid);
    EXPECT_EQ(describe(view().mondrelDetailsModel()), c.details) << c.what;
  }
}

// The events that need no key pair read come over the bus; the key pairs of
// the other operations are given by the test, so they are called directly
// (other screens read key pairs on the same events).
TEST_F(SettingsMondrelTest, TheListsFollowTheWalletsCardEvents) {
  const std::string a1 = address("ab", "11"), a2 = address("ab", "12");
  const std::vector<Json> keypairs{keypair(
      "0xk1", "seed", {account("One", a1, "0xk1", "seed"), account("Two", a2, "0xk1", "seed")})};
  // Both cards hold only the first account, so the second can show up later when a third card
  // brings it.
  storeCard("card-1", "First", "0xk1", {a1});
  storeCard("card-2", "Second", "0xk1", {a1}, true);
  SignalLog viewSignals(view(), {"mondrelModelChanged()", "mondrelDetailsModelChanged()"});
  nextKeypairs(keypairs);
  page().rebuildMondrelsList();
  // One of the two cards is locked: the key pair is not.
  EXPECT_EQ(describe(&mainList()),
            (Lines{"card-1 First t1 mondrel from=0xm-0xk1: One@" + a1 + "/"}));
  // One call to rebuildMondrelsList announces the list twice here.
  EXPECT_EQ(viewSignals.take(), (Lines{"mondrelModelChanged", "mondrelModelChanged"}));
  EXPECT_EQ(view().mondrelDetailsModel(), nullptr);
  // Before any details are asked for, QML gets an invalid value and not an empty list.
  EXPECT_FALSE(view().getMondrelDetailsModel().isValid());
  nextKeypairs(keypairs);
  page().prepareMondrelDetailsModel("0xk1");
  // Kept across the events below, which must change this list in place. The comparison near the
  // end proves that it was not replaced.
  const auto* details = view().mondrelDetailsModel();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(viewSignals.take(), (Lines{"mondrelDetailsModelChanged"}));

  // Emits one card event as the wallet service would. The old uid matters only when a uid changes,
  // and success is false for an operation that failed.
  auto event = [&](const core::Event<wallet_account::MondrelArgs>& name,
                   wallet_account::MondrelDto card, bool success = true, std::string oldUid = {}) {
    auto args = std::make_shared<wallet_account::MondrelArgs>();
    args->success = success;
    args->oldMondrelUid = std::move(oldUid);
    args->mondrel = std::move(card);
    bus().emit(name, args);
  };
  // A locked card locks its key pair's main entry at once.
  event(wallet_account::kEventMondrelLocked, {"card-1", "", false, {}, "0xk1"});
  EXPECT_TRUE(mainList().getItems()[0]->getLocked());
  // card-1 has just been locked and card-2 was stored as locked, which makes two.
  EXPECT_EQ(details->getLockedItemsCount(), 2);
  event(wallet_account::kEventMondrelUnlocked, {"card-2", "", false, {}, "0xk1"});
  // One unlocked card is enough to unlock the entry of the key pair, although card-1 is still
  // locked.
  EXPECT_FALSE(mainList().getItems()[0]->getLocked());
  EXPECT_EQ(details->getLockedItemsCount(), 1);

  // Renamed everywhere; a new uid only in the details.
  event(wallet_account::kEventMondrelNameChanged, {"card-1", "Renamed", false, {}, ""});
  event(wallet_account::kEventMondrelUidUpdated, {"card-1b", "", false, {}, ""}, true, "card-1");
  EXPECT_EQ(mainList().getItems()[0]->getName(), "Renamed");
  // The main entry stands for the key pair and keeps the uid it was built with. The details row
  // stands for the card itself and takes the new one.
  EXPECT_EQ(mainList().getItems()[0]->getMondrelUid(), "card-1");
  EXPECT_EQ(details->getItems()[0]->getMondrelUid(), "card-1b");

  // A new card of a known key pair completes the entry instead of adding one.
  nextKeypairs(keypairs);
  // Called directly so that the prepared key pairs reach this read. The upper-case address is
  // matched to account Two and added to the entry, while account One is there already and is not
  // added again.
  page().onNewMondrelSet({"card-3", "Third", false, {upper(a2), a1}, "0xk1"});
  EXPECT_EQ(mainList().getCount(), 1);
  EXPECT_EQ(mainList().getItems()[0]->getAccountsModel()->getCount(), 2);
  // The new card's row goes to the end of the details, with its accounts in the order given by the
  // card.
  EXPECT_EQ(describe(details).back(),
            "card-3 Third t1 mondrel from=0xm-0xk1: Two@" + a2 + "/ One@" + a1 + "/");

  // An account renamed in the wallet is renamed on every card row.
  auto updated = std::make_shared<wallet_account::AccountArgs>();
  updated->account = std::make_shared<wallet_account::WalletAccountDto>();
  updated->account->keyUid = "0xk1";
  // Given in upper case, so the renamed account must be found whatever its letter case.
  updated->account->address = upper(a1);
  updated->account->name = "Daily";
  bus().emit(wallet_account::kEventWalletAccountUpdated, updated);
  EXPECT_EQ(mainList().getItems()[0]->getAccountsModel()->getItemAtIndex(0)->getName(), "Daily");

  // Accounts leaving a card: rows left without accounts go; a failed
  // announcement changes nothing.
  event(wallet_account::kEventMondrelAccountsRemoved, {"card-3", "", false, {a1, a2}, "0xk1"},
        false);
  EXPECT_EQ(mainList().getCount(), 1);
  event(wallet_account::kEventMondrelAccountsRemoved, {"card-3", "", false, {a1, a2}, "0xk1"});
  // The main entry loses both accounts and goes, although two other cards still hold the first
  // one. In the details only the row of card-3 goes.
  EXPECT_EQ(mainList().getCount(), 0);
  EXPECT_EQ(describe(details),
            (Lines{"card-1b Renamed t1 mondrel locked from=0xm-0xk1: Daily@" + a1 + "/",
                   "card-2 Second t1 mondrel from=0xm-0xk1: Daily@" + a1 + "/"}));
  EXPECT_EQ(view().mondrelDetailsModel(), details);
  // Empties the log, so the checks below see only the signals of the rebuilding events.
  viewSignals.take();

  // The rebuilding events: only a successful one rebuilds (from the wallet's
  // own key pairs, which know none of these cards).
  event(wallet_account::kEventMondrelsSynchronized, {}, false);
  event(wallet_account::kEventNewMondrelSet, {"card-4", "Fourth", false, {a1}, "0xk1"}, false);
  EXPECT_EQ(viewSignals.take(), Lines{});
  EXPECT_EQ(details->getCount(), 2);
  // Three events give three announcements of the main list. The log also listens for the details
  // signal, and none is expected.
  event(wallet_account::kEventMondrelsSynchronized, {});
  bus().emit(wallet_account::kEventAccountSaved, wallet_account::AccountArgs{});
  bus().emit(wallet_account::kEventAccountDeleted, wallet_account::AccountDeletedArgs{});
  EXPECT_EQ(viewSignals.take(),
            (Lines{"mondrelModelChanged", "mondrelModelChanged", "mondrelModelChanged"}));
}

TEST_F(SettingsMondrelTest, OnePopupAtATimeReleasedWhenItsFlowEnds) {
  const auto [readerUid, readerKey] = readerCard();
  SignalLog viewSignals(view(), {"sharedModuleBusy()", "displayMondrelSharedModuleFlow()",
                                 "destroyMondrelSharedModuleFlow()"});
  // Without a popup the slot returns an invalid value, which QML reads as undefined.
  EXPECT_FALSE(callSlot(view(), "getMondrelSharedModule").isValid());
  callSlot(view(), "runFactoryResetPopup");
  auto* popup = page().sharedModule();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(callSlot(view(), "getMondrelSharedModule").isValid());

  // A second request while the popup is open is refused, not run in it: the
  // card goes on with the factory reset.
  callSlot(view(), "runChangePinPopup", readerKey);
  // The same object as before: the refused request neither replaced nor closed the open popup.
  EXPECT_EQ(page().sharedModule(), popup);
  EXPECT_EQ(logs_.withMessage("mondrel shared module is still running").size(), 1U);
  ASSERT_TRUE(velkor::test::waitFor([&] {
    // Each round lets the simulator settle before the state is read, since the popup moves on with
    // the card's signals and not within the slot call.
    MondrelTestWaitIdle(200);
    return popupState() == "MondrelEmptyMetadata";
  })) << popupState();
  // Still the first flow. The refused PIN change did not alter it.
  EXPECT_EQ(popup->getCurrentFlowType(), mondrel_popup::MondrelPopupFlowType::FactoryReset);
  EXPECT_EQ(viewSignals.take(), (Lines{"sharedModuleBusy", "displayMondrelSharedModuleFlow"}));

  // Another host's popup ending leaves this one alone.
  for (const char* host : {"MainModule", "settings-mondrelmodule"}) {
    auto other = std::make_shared<mondrel_popup::SharedMondreModuleFlowTerminatedArgs>();
    other->uniqueIdentifier = host;
    // The second host differs from the page's own identifier only in letter case, so this also
    // shows that identifiers are compared exactly.
    bus().emit(mondrel_popup::kSharedMondreModuleFlowTerminated, other);
  }
  EXPECT_EQ(page().sharedModule(), popup);
  EXPECT_EQ(viewSignals.take(), Lines{});

  // Its own flow ending releases it.
  popup->onCancelActionClicked();
  // Polled, because the popup need not be gone by the time the cancel call returns.
  ASSERT_TRUE(velkor::test::waitFor([&] { return page().sharedModule() == nullptr; }));
  EXPECT_FALSE(callSlot(view(), "getMondrelSharedModule").isValid());
  EXPECT_EQ(viewSignals.take(), (Lines{"destroyMondrelSharedModuleFlow"}));
  // Repeats the end of the page's own flow with no popup open. There is nothing to release, so no
  // second destroy signal may follow.
  auto own = std::make_shared<mondrel_popup::SharedMondreModuleFlowTerminatedArgs>();
  own->uniqueIdentifier = "Settings-MondrelModule";
  bus().emit(mondrel_popup::kSharedMondreModuleFlowTerminated, own);
  EXPECT_EQ(viewSignals.take(), Lines{});

  // With the page gone, the open popup goes and no event reaches the page.
  callSlot(view(), "runDisplayMondrelContentPopup");
  ASSERT_NE(page().sharedModule(), nullptr);
  const auto heard = bus().handlerCount(wallet_account::kEventMondrelLocked);
  page().dispose();
  // Disposing releases the popup directly, without waiting for its flow to end.
  EXPECT_EQ(page().sharedModule(), nullptr);
  EXPECT_EQ(bus().handlerCount(wallet_account::kEventMondrelLocked), heard - 1);
  // These events concern the page, which is already disposed. Nothing is checked after them: the
  // test passes if no handler reaches the page.
  bus().emit(wallet_account::kEventAccountSaved, wallet_account::AccountArgs{});
  bus().emit(mondrel_popup::kSharedMondreModuleFlowTerminated, own);
}

TEST_F(SettingsMondrelTest, APinChangeStartedFromThePageAsksTheSimulatedCardForItsPin) {
  const auto [readerUid, readerKey] = readerCard();
  SignalLog viewSignals(view(),
                        {"displayMondrelSharedModuleFlow()", "destroyMondrelSharedModuleFlow()"});
  // The key uid given is that of the card in the reader, so the flow recognises the card instead
  // of rejecting it.
  callSlot(view(), "runChangePinPopup", readerKey);
  ASSERT_TRUE(velkor::test::waitFor([&] {
    MondrelTestWaitIdle(200);
    return popupState() == "RecognizedMondrel";
  })) << popupState();
  // In this state the secondary action moves on to entering the PIN.
  page().sharedModule()->onSecondaryActionClicked();
  ASSERT_TRUE(velkor::test::waitFor([&] {
    MondrelTestWaitIdle(200);
    return popupState() == "EnterPin";
  })) << popupState();
  // The popup is displayed once. Passing from one state to the next does not announce it again.
  EXPECT_EQ(viewSignals.take(), (Lines{"displayMondrelSharedModuleFlow"}));
  EXPECT_EQ(page().sharedModule()->getCurrentFlowType(),
            mondrel_popup::MondrelPopupFlowType::ChangeMondrelPin);
  // Cancelling ends the flow and the page releases the popup.
  page().sharedModule()->onCancelActionClicked();
  ASSERT_TRUE(velkor::test::waitFor([&] { return page().sharedModule() == nullptr; }));
  EXPECT_EQ(viewSignals.take(), (Lines{"destroyMondrelSharedModuleFlow"}));
}

TEST_F(SettingsMondrelTest, QmlReadsThePageByName) {
  const std::string a1 = address("ab", "21");
  // Both cards of the pair are locked, so its single main entry counts as locked.
  storeCard("card-q1", "Travel", "0xkq", {a1}, true);
  storeCard("card-q2", "Home", "0xkq", {a1}, true);
  nextKeypairs({keypair("0xkq", "seed", {account("Trip", a1, "0xkq", "seed")})});
  page().rebuildMondrelsList();

  // Uses the app's own engine, where the name profileSectionModule can be resolved.
  QQmlComponent component(&qtEngine());
  // The readonly properties are bindings that follow the page's lists, while details() runs only
  // when the test calls it. It reads a row through the model's data() with role 257, which has to
  // return the row's item as an object.
  component.setData(R"(
    import QtQuick 2.15
    QtObject {
      readonly property var cards: profileSectionModule.mondrelModule
      readonly property int count: cards.mondrelModel.count
      readonly property int locked: cards.mondrelModel.lockedItemsCount
      readonly property bool noDetails: cards.mondrelDetailsModel === undefined || cards.mondrelDetailsModel === null
      readonly property bool noPopup: cards.mondrelSharedModule === undefined || cards.mondrelSharedModule === null
      property int detailsCount: -1
      property var firstCard: null
      function details(keyUid) {
        cards.prepareMondrelDetailsModel(keyUid)
        detailsCount = cards.mondrelDetailsModel.count
        var list = cards.mondrelDetailsModel
        firstCard = list.data(list.index(0, 0), 257)
      }
    })",
                    QUrl("qrc:///MondrelReader.qml"));
  std::unique_ptr<QObject> reader(component.create());
  // create() returns null when the QML has an error, and the component's text then tells which.
  ASSERT_NE(reader, nullptr) << component.errorString().toStdString();
  // Two cards of one key pair make one main entry, and the details below show two rows, one for
  // each card.
  EXPECT_EQ(reader->property("count").toInt(), 1);
  EXPECT_EQ(reader->property("locked").toInt(), 1);
  EXPECT_TRUE(reader->property("noDetails").toBool());
  EXPECT_TRUE(reader->property("noPopup").toBool());
  // The prepared key pairs were used up by the rebuild, and details() makes the page read them
  // again.
  nextKeypairs({keypair("0xkq", "seed", {account("Trip", a1, "0xkq", "seed")})});
  ASSERT_TRUE(QMetaObject::invokeMethod(reader.get(), "details", Q_ARG(QVariant, "0xkq")));
  EXPECT_EQ(reader->property("detailsCount").toInt(), 2);
  auto* first = reader->property("firstCard").value<QObject*>();
  ASSERT_NE(first, nullptr);
  // The details keep the order in which the cards were stored, so the first row is card-q1.
  EXPECT_EQ(first->property("mondrelUid").toString(), "card-q1");
  EXPECT_EQ(first->property("name").toString(), "Travel");
  EXPECT_TRUE(first->property("locked").toBool());
}

}  // namespace
}  // namespace velkor::boot::test
