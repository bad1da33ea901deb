// The add and edit account dialog in the logged-in shell over the stand-ins:
// the origins it offers, the path it suggests, and every way an account is
// added (profile-derived after the password, watch-only, private key,
// existing and new seed phrase, smart card) or edited, as QML drives it.
#include <libmondrel_testing.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/boot/app_controller_fixture.h"
#include "app/boot/display_picture.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/add_account/module.h"
#include "app/modules/main/wallet_section/add_account/text_compare.h"
#include "app/modules/main/wallet_section/wallet_screen_walk.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/accounts/wallet_accounts.h"
#include "backend/bindings/libmondrel.h"
#include "backend/call_forms.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/chain_funds.h"

namespace velkor::boot::test {
namespace {

using add_account::AddAccountModule;
using Json = nlohmann::ordered_json;

// The last word of this phrase and of the next one carries a correct checksum, so both are
// accepted and give the same keys on every run.
constexpr const char* kLegal =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr const char* kAbandon =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
// These are words of the list, but the last one does not fit the checksum, so the phrase is
// refused for that alone.
constexpr const char* kZoo = "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo";
constexpr const char* kPrivateKey =
    "0x4646464646464646464646464646464646464646464646464646464646464646";
// Loaded onto the simulated card and later typed or handed over as the PIN. Some tests also search
// the log for it.
constexpr const char* kPin = "314159";
constexpr const char* kPuk = "271828182845";

// The card library calls a plain function without a context argument, so the receiving object
// travels through this global. Being atomic, it is read whole even when a signal comes from
// another thread while the fixture sets or clears it.
std::atomic<void*> cardTarget{nullptr};
// Passes the signal text to the receiveMondrelSignal slot of the target. With no target set,
// before SetUp stores it or after TearDown clears it, the signal is dropped.
void onCardSignal(const char* signal) {
  void* target = cardTarget.load();
  if (target != nullptr && signal != nullptr)
    qml::signal_handler(target, signal, "receiveMondrelSignal");
}

// Gives the address 0.25 ETH on the chain, which is enough for the scan of that address to report
// activity.
void fund(std::int64_t chainId, const std::string& address) {
  velkor::test::fund(chainId, address, "ETH", "0.25");
}

// The app's wrapper keeps the real Qt object behind vptr(). The cast opens Qt's own properties,
// signals and invocable methods to the test; nothing is owned through the returned pointer.
QObject* qtOf(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }

class AddAccountDialogTest : public AppControllerTest {
 protected:
  // The order matters. The card simulator gets a state file in this test's data folder and is
  // reset before the app starts. After the log-in the signal target is stored, and the test goes
  // on once the wallet section is loaded, since the dialog is opened through it.
  void SetUp() override {
    AppControllerTest::SetUp();
    ASSERT_EQ(MondrelTestUseStateFile((dataFolder_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    // At this level the later searches of the log for passwords, phrases and PINs cover the debug
    // lines too.
    logging::setLogLevel(logging::LogLevel::Debug);
    startAndLogIn();
    // Stored before the callback is installed, so the first signal already finds its receiver.
    cardTarget = controller_->mondrelService().vptr();
    libmondrel::setSignalEventCallback(&onCardSignal);
    shell_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(velkor::test::waitFor([&] { return section().isLoaded(); }));
  }
  // The card side is stopped first: the running flow is cancelled and gets up to two seconds to go
  // idle. Then the callback and its target are cleared, before the base class takes down the app
  // the target belongs to. The simulator lets go of its state file last.
  void TearDown() override {
    controller_->mondrelService().cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    libmondrel::setSignalEventCallback(nullptr);
    cardTarget = nullptr;
    AppControllerTest::TearDown();
    MondrelTestUseStateFile(nullptr);
  }

  wallet_section::WalletSectionModule& section() { return shell_->walletSectionModule(); }
  wallet_account::WalletAccountService& wallet() { return controller_->walletAccountService(); }
  core::EventEmitter& bus() { return shell_->services().events; }
  // Null while no dialog is open, which is how the tests tell a closed dialog from an open one.
  AddAccountModule* popup() { return section().addAccountModule(); }
  // Needs an open dialog, as it goes straight through popup().
  add_account::AddAccountView& view() { return popup()->view(); }
  QObject* qtView() { return qtOf(view()); }
  // Reads the state from the Qt property the screens bind to, so a state the wrapper did not
  // publish would show up here.
  std::string stateType() {
    return qtOf(*view().stateWrapper())->property("stateType").toString().toStdString();
  }
  // A press as QML makes it through the state wrapper (queued to the view).
  void press(const char* action) {
    ASSERT_NE(popup(), nullptr);
    // The call returns false if the wrapper has no action of that name, so a misspelt one fails
    // here. The action reaches the view through the event queue: without the drain after it, the
    // caller would still read the old state.
    ASSERT_TRUE(QMetaObject::invokeMethod(qtOf(*view().stateWrapper()), action));
    velkor::test::drainEvents();
  }
  void setText(const char* property, const std::string& value) {
    // setProperty returns false for a name the object does not declare, so a wrong property name
    // fails the test instead of creating a dynamic property.
    ASSERT_TRUE(qtView()->setProperty(property, QString::fromStdString(value)));
  }
  // Calls a view slot that takes one text. Unlike press, it does not drain the event queue: the
  // tests read the effect right after the call.
  void call(const char* slot, const std::string& value) {
    ASSERT_TRUE(
        QMetaObject::invokeMethod(qtView(), slot, Q_ARG(QString, QString::fromStdString(value))));
  }
  // The password typed into the shell's authentication popup.
  void typePassword(const std::string& password) {
    // Follows the path QML takes: the mainModule context property, its open authentication flow,
    // then the flow's current step. The password must be set on the flow before the step's primary
    // action, which works with what the flow holds by then.
    QObject* main = qtEngine().rootContext()->contextProperty("mainModule").value<QObject*>();
    ASSERT_NE(main, nullptr);
    QObject* flow = main->property("mondrelSharedModule").value<QObject*>();
    ASSERT_NE(flow, nullptr) << "no authentication popup";
    ASSERT_TRUE(QMetaObject::invokeMethod(flow, "setPassword",
                                          Q_ARG(QString, QString::fromStdString(password))));
    QObject* step = flow->property("currentState").value<QObject*>();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(step, "doPrimaryAction"));
  }
  // Storing an account goes through the backend, so the dialog gets up to 20 seconds to disappear.
  // False means it was still open at the end.
  bool closed() {
    return velkor::test::waitFor([&] { return popup() == nullptr; }, 20000);
  }
  // Compares addresses without regard to letter case, because the same hex address can be written
  // with or without capitals. Null means that no account has it, which a test can use to prove
  // that something was not stored.
  wallet_account::WalletAccountDtoPtr stored(const std::string& address) {
    for (const auto& account : wallet().getWalletAccounts()) {
      if (account->address == address ||
          velkor::add_account::sameIgnoringCase(account->address, address))
        return account;
    }
    return nullptr;
  }
  // Returns the key uids in list order, headings and action entries included, so one comparison
  // checks both the contents and the order of the list.
  std::vector<std::string> originKeyUids() {
    std::vector<std::string> out;
    for (const auto& item : view().originModel().getItems()) out.push_back(item->getKeyUid());
    return out;
  }
  // Stores a seed key pair directly through the services, without the dialog. The account at index
  // 0 is derived from the phrase and saved with the pair, so index 1 is the next free one. The
  // returned key uid is what changeSelectedOrigin takes to choose the pair.
  std::string importSeedKeypair(const char* phrase, const std::string& name) {
    auto& accounts = controller_->accountsService();
    const auto key =
        accounts.createAccountFromMnemonic(phrase, std::vector<std::string>{"m/44'/60'/0'/0/0"});
    auto account = std::make_shared<wallet_account::WalletAccountDto>();
    account->name = name + " 0";
    account->address = key.derivedAccounts.derivations.at("m/44'/60'/0'/0/0").address;
    account->publicKey = key.derivedAccounts.derivations.at("m/44'/60'/0'/0/0").publicKey;
    account->path = "m/44'/60'/0'/0/0";
    account->keyUid = key.keyUid;
    account->walletType = "seed";
    account->colorId = "primary";
    // The service answers with an error text, and an empty one means the key pair was stored.
    EXPECT_EQ(wallet().addNewSeedPhraseKeypair(phrase, kPassword, true, key.keyUid, name,
                                               key.address, {account}),
              "");
    return key.keyUid;
  }

  // Records the key pair as held on a smart card, with its accounts.
  void recordOnCard(const std::string& keyUid) {
    wallet_account::MondrelDto card;
    // The last six characters of the key uid make up the card uid, so key pairs that differ there
    // get different cards. The key uid must have at least six characters.
    card.mondrelUid = "card-uid-" + keyUid.substr(keyUid.size() - 6);
    card.mondrelName = "Card";
    card.keyUid = keyUid;
    const auto keypair = wallet().getKeypairByKeyUid(keyUid);
    ASSERT_NE(keypair, nullptr);
    for (const auto& account : keypair->accounts) {
      card.accountsAddresses.push_back(account->address);
    }
    // The record is written in the background. Without the wait below, a dialog opened next could
    // still see the key pair as one that is not on a card.
    wallet().addMondrelOrAccountsAsync(card, false);
    ASSERT_TRUE(velkor::test::waitFor(
        [&] {
          const auto cards = wallet().getAllKnownMondrelsGroupedByKeyUid();
          return std::any_of(cards.begin(), cards.end(),
                             [&](const auto& known) { return known.keyUid == keyUid; });
        },
        20000));
  }
  // The shell's authentication popup, as QML reads it.
  static QObject* shellPopup() {
    // The result is null when the main module is not published or no authentication popup is open.
    QObject* main = qtEngine().rootContext()->contextProperty("mainModule").value<QObject*>();
    return main == nullptr ? nullptr : main->property("mondrelSharedModule").value<QObject*>();
  }
  // Answers "none" when there is no popup or it has no current step, so callers can compare or
  // print the result without a null check.
  static std::string shellStep() {
    QObject* flow = shellPopup();
    auto* step = flow == nullptr ? nullptr : flow->property("currentState").value<QObject*>();
    return step == nullptr ? "none" : step->property("stateType").toString().toStdString();
  }
  static bool shellReaches(const std::string& expected) {
    return velkor::test::waitFor(
        [&] {
          // A poll first gives the simulated card up to 200 ms to finish its work and then looks
          // at the step the shell has reached.
          MondrelTestWaitIdle(200);
          return shellStep() == expected;
        },
        20000);
  }
  // The card's PIN typed into the shell's popup.
  static void typePin(const std::string& pin) {
    // The counterpart of typePassword for a card. It also works on the step that follows a wrong
    // PIN, so a test can type a second PIN with the same call.
    QObject* flow = shellPopup();
    ASSERT_NE(flow, nullptr) << "no authentication popup";
    ASSERT_TRUE(
        QMetaObject::invokeMethod(flow, "setPin", Q_ARG(QString, QString::fromStdString(pin))));
    QObject* step = flow->property("currentState").value<QObject*>();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(step, "doPrimaryAction"));
  }

  // Borrowed from the controller and set in SetUp once the log-in has made the main module.
  main_module::Module* shell_ = nullptr;
};

TEST_F(AddAccountDialogTest, OriginsForOneAndThreeKeypairsWithThePathSuggestedAndNoDerivation) {
  // The argument picks the origin the dialog starts with: false starts with the profile's key
  // pair, true with the watch-only entry.
  section().runAddAccountPopup(false);
  ASSERT_NE(popup(), nullptr);
  const std::string profile = controller_->accountsService().getLoggedInAccount().keyUid;
  EXPECT_EQ(originKeyUids(), (std::vector<std::string>{profile, "LABEL-IMPORT-NEW",
                                                       "LABEL-OPTION-ADD-NEW-MASTER-KEY",
                                                       "LABEL-OPTION-ADD-WATCH-ONLY-ACC"}));
  EXPECT_EQ(stateType(), "Main");
  EXPECT_FALSE(qtView()->property("editMode").toBool());
  EXPECT_EQ(view().getSelectedOrigin().getKeyUid(), profile);
  // The profile's first account takes index 0: the next free one is 1.
  EXPECT_EQ(view().getSuggestedDerivationPath(), "m/44'/60'/0'/0/1");
  EXPECT_EQ(view().getDerivationPath(), "m/44'/60'/0'/0/1");
  // Nobody authenticated in this dialog yet: nothing derived.
  EXPECT_FALSE(view().getActionAuthenticated());
  EXPECT_FALSE(popup()->fetchingAddressesIsInProgress());
  // Without an authentication the dialog knows the path but has no address for it, so the list
  // stays empty and no fetch is running.
  EXPECT_EQ(view().derivedAddressModel().getCount(), 0);

  const std::string legal = importSeedKeypair(kLegal, "Legal");
  const std::string abandon = importSeedKeypair(kAbandon, "Abandon");
  // Running the popup again while one is open gives a newly built dialog. Its list now has the two
  // imported pairs under a heading of their own, between the profile and the import entries.
  section().runAddAccountPopup(false);
  EXPECT_EQ(originKeyUids(),
            (std::vector<std::string>{profile, "LABEL-EXISTING", legal, abandon, "LABEL-IMPORT-NEW",
                                      "LABEL-OPTION-ADD-NEW-MASTER-KEY",
                                      "LABEL-OPTION-ADD-WATCH-ONLY-ACC"}));
  const auto watch = view().originModel().findItemByKeyUid("LABEL-OPTION-ADD-WATCH-ONLY-ACC");
  EXPECT_EQ(watch->getName(), "LABEL-NEW-WATCH-ONLY-ACCOUNT");
  EXPECT_EQ(watch->getIcon(), "show");
  EXPECT_EQ(view().originModel().findItemByKeyUid("LABEL-OPTION-ADD-NEW-MASTER-KEY")->getIcon(),
            "objects");
  // A seed key pair whose only account is at 0.
  call("changeSelectedOrigin", legal);
  EXPECT_EQ(view().getSuggestedDerivationPath(), "m/44'/60'/0'/0/1");
  // An origin that is not in the list leaves the choice alone.
  call("changeSelectedOrigin", "no such key pair");
  EXPECT_EQ(view().getSelectedOrigin().getKeyUid(), legal);
}

TEST_F(AddAccountDialogTest, ProfileDerivedAccountIsStoredAfterThePasswordAndTheDialogCloses) {
  // Both spies are attached before the dialog is opened, since the display signal is sent while it
  // opens.
  QSignalSpy displayed(qtOf(section().view()), SIGNAL(displayAddAccountPopup()));
  QSignalSpy destroyed(qtOf(section().view()), SIGNAL(destroyAddAccountPopup()));
  int syncRequests = 0;
  // A card sync is requested when a card PIN was proved. This account goes by the password, so the
  // count has to stay 0.
  bus().on(mondrel_popup::kSharedMondreModuleTryMondrelSync, [&] { ++syncRequests; });
  section().runAddAccountPopup(false);
  EXPECT_EQ(displayed.count(), 1);
  setText("accountName", "Savings");
  setText("selectedColorId", "army");
  setText("selectedEmoji", "🚀");
  press("doPrimaryAction");
  // A wrong password is refused by the popup; the dialog waits.
  typePassword("wrong");
  // Lets the refusal of the wrong password arrive. Otherwise the dialog might still be open simply
  // because no answer had come yet.
  finishTasks();
  ASSERT_NE(popup(), nullptr);
  typePassword(kPassword);
  ASSERT_TRUE(closed());
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_EQ(syncRequests, 0);
  std::shared_ptr<wallet_account::WalletAccountDto> added;
  // The test does not know the derived address beforehand, so it finds the new account by the name
  // it typed.
  for (const auto& account : wallet().getWalletAccounts()) {
    if (account->name == "Savings") added = account;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->walletType, "generated");
  EXPECT_EQ(added->path, "m/44'/60'/0'/0/1");
  EXPECT_EQ(added->emoji, "🚀");
  // The primary action's log lines name the state.
  bool primaryLogged = false;
  for (const auto& line : logs_.topicLines("wallet-section-module")) {
    // Message and state have to stand in the same line: the message alone would not tell in which
    // state the action was pressed.
    if (line.message() == "waa_primary_action" && line.property("currState") == "Main")
      primaryLogged = true;
  }
  EXPECT_TRUE(primaryLogged);
  // No secret in any log line.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find(kPassword), std::string::npos) << line.line;
  }
}

TEST_F(AddAccountDialogTest, WatchOnlyAddressIsCheckedScannedAndStoredWithoutPassword) {
  const std::string funded = "0x3333333333333333333333333333333333333333";
  // The balance has to be there before the address is entered, because entering it starts the
  // scan.
  fund(1, funded);
  section().runAddAccountPopup(true);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(view().getSelectedOrigin().getKeyUid(), "LABEL-OPTION-ADD-WATCH-ONLY-ACC");
  EXPECT_EQ(view().getSuggestedDerivationPath(), "");
  // Not an address: kept for the screen to point at, never looked up.
  for (const char* bad :
       {"0x12", "0X3333333333333333333333333333333333333333",
        "3333333333333333333333333333333333333333ab", "0x333333333333333333333333333333333333333g",
        " 0x3333333333333333333333333333333333333333"}) {
    // The bad texts fail for different reasons: too short, a capital X in the prefix, no prefix, a
    // last character that is no hex digit, and a space in front. The address is kept as typed, and
    // no scan starts for it.
    call("changeWatchOnlyAccountAddress", bad);
    EXPECT_EQ(view().getWatchOnlyAccAddress().getAddress(), bad);
    EXPECT_FALSE(view().getScanningForActivityIsOngoing()) << bad;
  }
  // Storing such an address is refused in words; the dialog stays.
  QSignalSpy failures(qtView(), SIGNAL(accountStoreFailed(QString)));
  setText("accountName", "Watched");
  press("doPrimaryAction");
  ASSERT_NE(popup(), nullptr);
  // A watch-only account asks for no password, so the refusal has already arrived when the press
  // returns.
  ASSERT_EQ(failures.count(), 1);
  EXPECT_NE(failures.at(0).at(0).toString().indexOf("40 hex digits"), -1);
  // The dialog has to be usable again after the refusal, or the address could not be corrected.
  EXPECT_FALSE(view().getDisablePopup());

  call("changeWatchOnlyAccountAddress", funded);
  EXPECT_TRUE(view().getScanningForActivityIsOngoing());
  // Loaded turns true when the scan has answered. The flags for activity and for an already
  // existing account are read only after that.
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return view().getWatchOnlyAccAddress().getLoaded(); }, 30000));
  EXPECT_TRUE(view().getWatchOnlyAccAddress().getHasActivity());
  EXPECT_FALSE(view().getWatchOnlyAccAddress().getAlreadyCreated());
  press("doPrimaryAction");
  ASSERT_TRUE(closed());
  const auto added = stored(funded);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->walletType, "watch");
  EXPECT_EQ(added->name, "Watched");
  // No key in the wallet derives this address, so the account has no path.
  EXPECT_EQ(added->path, "");
}

TEST_F(AddAccountDialogTest, PrivateKeyAccountGetsItsOwnKeypair) {
  section().runAddAccountPopup(false);
  // The buttons change their meaning with the state. On Main the secondary action opens the choice
  // of a master key; there the primary action leads to an existing seed phrase, the secondary to a
  // private key and the tertiary to a new phrase.
  press("doSecondaryAction");
  EXPECT_EQ(stateType(), "SelectMasterKey");
  EXPECT_TRUE(qtOf(*view().stateWrapper())->property("displayBackButton").toBool());
  press("doSecondaryAction");
  ASSERT_EQ(stateType(), "EnterPrivateKey");
  call("changePrivateKey", "not a key");
  // Text that is no key gives an empty address and starts no scan.
  EXPECT_EQ(view().getPrivateKeyAccAddress().getAddress(), "");
  EXPECT_FALSE(view().getScanningForActivityIsOngoing());
  call("changePrivateKey", kPrivateKey);
  // The address is worked out from the key at once, while the scan fills in its details later. The
  // second comparison after the wait shows that the scan's answer left the address as it was.
  const std::string address = view().getPrivateKeyAccAddress().getAddress();
  ASSERT_FALSE(address.empty());
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return view().getPrivateKeyAccAddress().getLoaded(); }, 30000));
  EXPECT_EQ(view().getPrivateKeyAccAddress().getAddress(), address);
  setText("newKeyPairName", "Paper");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "Main");
  EXPECT_FALSE(qtOf(*view().stateWrapper())->property("displayBackButton").toBool());
  // Type 2 is the private-key pair. It is now the selected origin under the typed name, although
  // nothing has been stored yet.
  EXPECT_EQ(view().getSelectedOrigin().getPairType(), 2);
  EXPECT_EQ(view().getSelectedOrigin().getName(), "Paper");
  setText("accountName", "From paper");
  press("doPrimaryAction");
  typePassword(kPassword);
  ASSERT_TRUE(closed());
  const auto added = stored(address);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->walletType, "key");
  // A single private key derives nothing, so its account sits at the root path "m".
  EXPECT_EQ(added->path, "m");
  ASSERT_NE(wallet().getKeypairByKeyUid(added->keyUid), nullptr);
  EXPECT_EQ(wallet().getKeypairByKeyUid(added->keyUid)->name, "Paper");
  for (const auto& line : logs_.lines()) {
    // The search leaves out the 0x prefix, so a line holding the bare digits is caught as well.
    EXPECT_EQ(line.line.find(std::string(kPrivateKey).substr(2)), std::string::npos) << line.line;
  }
}

TEST_F(AddAccountDialogTest, ExistingSeedPhraseIsCheckedThenItsFirstAccountStored) {
  section().runAddAccountPopup(false);
  press("doSecondaryAction");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "EnterSeedPhrase");
  // Imported while the dialog is already open. The refusal of this phrase below therefore shows
  // that the check asks the wallet as it is now, not as it was when the dialog opened.
  const std::string legal = importSeedKeypair(kLegal, "Legal");
  (void)legal;
  struct Case {
    const char* phrase;
    bool valid;
  };
  for (const Case& c : {Case{"", false}, Case{"not a seed phrase", false}, Case{kZoo, false},
                        Case{kLegal, false},  // its key pair is already in the wallet
                        Case{kAbandon, true}}) {
    // Starts as the opposite of the expected answer, so a call that fills in nothing fails the
    // comparison.
    bool answer = !c.valid;
    ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "validSeedPhrase", Q_RETURN_ARG(bool, answer),
                                          Q_ARG(QString, c.phrase)));
    EXPECT_EQ(answer, c.valid) << c.phrase;
  }
  call("changeSeedPhrase", kAbandon);
  QString shown;
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "getSeedPhrase", Q_RETURN_ARG(QString, shown)));
  EXPECT_EQ(shown, kAbandon);
  setText("newKeyPairName", "Abandon");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "Main");
  // Type 1 is a seed phrase pair. The dialog is back on Main with the new pair as the selected
  // origin.
  EXPECT_EQ(view().getSelectedOrigin().getPairType(), 1);
  // Not stored yet: the first path.
  EXPECT_EQ(view().getSuggestedDerivationPath(), "m/44'/60'/0'/0/0");
  setText("accountName", "Abandoned");
  press("doPrimaryAction");
  typePassword(kPassword);
  ASSERT_TRUE(closed());
  std::shared_ptr<wallet_account::WalletAccountDto> added;
  for (const auto& account : wallet().getWalletAccounts()) {
    if (account->name == "Abandoned") added = account;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->walletType, "seed");
  EXPECT_EQ(added->path, "m/44'/60'/0'/0/0");
  EXPECT_EQ(wallet().getKeypairByKeyUid(added->keyUid)->name, "Abandon");
  for (const auto& line : logs_.lines()) {
    // Two words in a row mark the phrase itself.
    EXPECT_EQ(line.line.find("abandon abandon"), std::string::npos) << line.line;
  }
}

TEST_F(AddAccountDialogTest, NewSeedPhraseIsMadeAfreshOnEachConfirmationThenStored) {
  section().runAddAccountPopup(false);
  press("doSecondaryAction");
  press("doTertiaryAction");
  ASSERT_EQ(stateType(), "ConfirmAddingNewMasterKey");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "DisplaySeedPhrase");
  const std::string first = popup()->getSeedPhrase();
  // Eleven spaces separate twelve words.
  EXPECT_EQ(std::count(first.begin(), first.end(), ' '), 11);
  // Going back and confirming again has to make another phrase: the one shown before must not come
  // back.
  press("doBackAction");
  ASSERT_EQ(stateType(), "ConfirmAddingNewMasterKey");
  press("doPrimaryAction");
  const std::string second = popup()->getSeedPhrase();
  EXPECT_NE(second, first);
  // Taken after the second confirmation, so it belongs to the phrase that counts. The stored key
  // pair has to name this address as the one it was derived from.
  const std::string generatedAddress = popup()->controller().getGeneratedAccount().address;
  // Four presses lead from the phrase through two word checks and the backup confirmation to the
  // name. The test types no words: the module moves on with the press itself.
  for (const char* expected : {"EnterSeedPhraseWord1", "EnterSeedPhraseWord2",
                               "ConfirmSeedPhraseBackup", "EnterKeypairName"}) {
    press("doPrimaryAction");
    EXPECT_EQ(stateType(), expected);
  }
  setText("newKeyPairName", "Fresh");
  press("doPrimaryAction");
  ASSERT_EQ(stateType(), "Main");
  // Each action logs its text with the state it started in, then the one it set.
  struct Logged {
    const char* message;
    const char* property;
    const char* value;
  };
  for (const Logged& expected :
       {Logged{"waa_secondary_action - set state", "setCurrState", "SelectMasterKey"},
        Logged{"waa_tertiary_action", "currState", "SelectMasterKey"},
        Logged{"waa_tertiarry_action - set state", "setCurrState", "ConfirmAddingNewMasterKey"},
        Logged{"waa_back_action - set state", "newCurrState", "ConfirmAddingNewMasterKey"},
        Logged{"waa_primary_action - set state", "setCurrState", "EnterKeypairName"}}) {
    bool found = false;
    for (const auto& line : logs_.topicLines("wallet-section-module")) {
      // Messages are compared letter for letter, and the property name differs between actions, so
      // both have to be written here just as the log has them.
      if (line.message() == expected.message && line.property(expected.property) == expected.value)
        found = true;
    }
    EXPECT_TRUE(found) << expected.message << " " << expected.value;
  }
  EXPECT_EQ(view().getSelectedOrigin().getDerivedFrom(), generatedAddress);
  setText("accountName", "Fresh one");
  press("doPrimaryAction");
  typePassword(kPassword);
  ASSERT_TRUE(closed());
  std::shared_ptr<wallet_account::WalletAccountDto> added;
  for (const auto& account : wallet().getWalletAccounts()) {
    if (account->name == "Fresh one") added = account;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->walletType, "seed");
  const auto keypair = wallet().getKeypairByKeyUid(added->keyUid);
  ASSERT_NE(keypair, nullptr);
  EXPECT_EQ(keypair->name, "Fresh");
  EXPECT_EQ(keypair->derivedFrom, generatedAddress);
}

TEST_F(AddAccountDialogTest, EditChangesNameColourAndEmojiOnly) {
  const std::string own = wallet().getAddresses().front();
  // Name and path as they were before the edit, for the comparisons that follow.
  const auto before = stored(own);
  section().runEditAccountPopup(own);
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(qtView()->property("editMode").toBool());
  QString storedName;
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "getStoredAccountName",
                                        Q_RETURN_ARG(QString, storedName)));
  EXPECT_EQ(storedName.toStdString(), before->name);
  EXPECT_EQ(view().getAccountName(), before->name);
  // In edit mode the address and the path come from the stored account, not from a suggestion for
  // the next free index.
  EXPECT_EQ(view().getSelectedDerivedAddress().getAddress(), own);
  EXPECT_EQ(view().getDerivationPath(), before->path);
  setText("accountName", "Renamed");
  setText("selectedColorId", "sky");
  int syncRequests = 0;
  // The edited account is not on a card, so closing the dialog must not request a sync.
  bus().on(mondrel_popup::kSharedMondreModuleTryMondrelSync, [&] { ++syncRequests; });
  press("doPrimaryAction");
  ASSERT_TRUE(closed());
  EXPECT_EQ(syncRequests, 0);
  const auto after = stored(own);
  EXPECT_EQ(after->name, "Renamed");
  EXPECT_EQ(after->colorId, "sky");
  EXPECT_EQ(after->path, before->path);

  // A watch-only account is edited under its own pseudo-origin.
  const std::string watched = "0x4444444444444444444444444444444444444444";
  // Put into the wallet directly through the service with just a name, an address, a type and a
  // colour. The empty answer means it was stored.
  ASSERT_EQ(
      wallet().addWalletAccount("", false, "Watched", watched, "", "", "", "watch", "primary", ""),
      "");
  section().runEditAccountPopup(stored(watched)->address);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(view().getSelectedOrigin().getName(), "LABEL-WATCH-ONLY-ACCOUNT");
  // Nothing can be chosen here: the list of origins stays empty, and the selected origin stands on
  // its own outside it.
  EXPECT_EQ(view().originModel().getCount(), 0);
  setText("accountName", "Still watched");
  press("doPrimaryAction");
  ASSERT_TRUE(closed());
  EXPECT_EQ(stored(watched)->name, "Still watched");
}

TEST_F(AddAccountDialogTest, ListOfDerivedAddressesScansAndMarksTheFundedOne) {
  section().runAddAccountPopup(false);
  // Asks for the password in order to change the path, which is another reason than adding. The
  // same accepted password then unlocks the derivation but stores no account.
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "authenticateForEditingDerivationPath"));
  typePassword(kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return view().getActionAuthenticated(); }));
  // Having authenticated, the suggested path is derived at once.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return !view().getSelectedDerivedAddress().getAddress().empty(); }, 30000));
  EXPECT_EQ(popup()->authenticationReason(),
            add_account::AddAccountAuthenticationReason::EditingDerivationPath);
  EXPECT_EQ(view().getSelectedDerivedAddress().getPath(), "m/44'/60'/0'/0/1");
  EXPECT_NE(popup(), nullptr);  // not stored: editing the path stores nothing

  // A path that ends in a slash asks for the list of addresses below it instead of a single one.
  call("changeDerivationPath", "m/44'/60'/0'/0/");
  auto& model = view().derivedAddressModel();
  ASSERT_TRUE(velkor::test::waitFor([&] { return model.getCount() > 0; }, 30000));
  // Index 0 is the profile's own account: left out.
  EXPECT_EQ(model.getCount(), 99);
  EXPECT_EQ(model.items().front()->getOrder(), 1);
  // The list begins at index 1, so its third row is index 3. That is why the path below ends in 3.
  const std::string third = model.items()[2]->getAddress();
  // The balance is set before the scan starts, so the scan finds it on this row.
  fund(1, third);
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "startScanningForActivity"));
  // A row counts as loaded once it was scanned, with or without activity. The scan has therefore
  // ended when the loaded count equals the number of rows; with 99 addresses it may take up to two
  // minutes.
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return model.getLoadedCount() == model.getCount(); }, 120000))
      << model.getLoadedCount();
  int active = 0;
  for (const auto& item : model.items()) {
    if (item->getHasActivity()) {
      ++active;
      EXPECT_EQ(item->getAddress(), third);
    }
  }
  // One funded address among 99 must give exactly one active row. Without this count, a scan that
  // marked nothing would pass the loop above.
  EXPECT_EQ(active, 1);
  // Choosing a row makes it the address of the new account.
  call("changeSelectedDerivedAddress", third);
  EXPECT_EQ(view().getSelectedDerivedAddress().getAddress(), third);
  EXPECT_EQ(view().getDerivationPath(), "m/44'/60'/0'/0/3");
  // Another origin forgets that address and its list.
  call("changeSelectedOrigin", "LABEL-OPTION-ADD-WATCH-ONLY-ACC");
  EXPECT_EQ(view().getSelectedDerivedAddress().getAddress(), "");
  EXPECT_EQ(model.getCount(), 0);
}

TEST_F(AddAccountDialogTest, AnotherKeypairWithTheSameSuggestedPathGetsItsOwnAddress) {
  const std::string legal = importSeedKeypair(kLegal, "Legal");
  // The seed pair's address at index 1 is worked out apart from the dialog, to tell it from the
  // profile's address at the same path.
  const std::string legalSecond =
      controller_->accountsService()
          .createAccountFromMnemonic(kLegal, std::vector<std::string>{"m/44'/60'/0'/0/1"})
          .derivedAccounts.derivations.at("m/44'/60'/0'/0/1")
          .address;
  section().runAddAccountPopup(false);
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "authenticateForEditingDerivationPath"));
  typePassword(kPassword);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return !view().getSelectedDerivedAddress().getAddress().empty(); }, 30000));
  // Index 0 is taken in both key pairs, so both suggest index 1 and the path text stays the same
  // after the switch. An address kept by path alone would then be the profile's, under the wrong
  // key pair.
  const std::string profileSecond = view().getSelectedDerivedAddress().getAddress();
  ASSERT_EQ(view().getDerivationPath(), "m/44'/60'/0'/0/1");

  // The profile's password covers the seed key pair: its address is derived
  // at once, for the same path but from its own keys.
  call("changeSelectedOrigin", legal);
  EXPECT_EQ(view().getDerivationPath(), "m/44'/60'/0'/0/1");
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return !view().getSelectedDerivedAddress().getAddress().empty(); }, 30000));
  EXPECT_TRUE(
      add_account::sameIgnoringCase(view().getSelectedDerivedAddress().getAddress(), legalSecond));
  setText("accountName", "Legal 1");
  // The dialog is authenticated and the address is known by now, so this press stores the account
  // without asking for the password again.
  press("doPrimaryAction");
  ASSERT_TRUE(closed());
  const auto added = stored(legalSecond);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->keyUid, legal);
  // The address shown before the switch must not have been stored along the way.
  EXPECT_EQ(stored(profileSecond), nullptr);
}

// Answers of the card as the dialog's module would get them.
class CardAnswers final : public add_account::AddAccountInterface {
 public:
  // One answer as the controller delivered it. The paths are those of the request, so a test can
  // tell which request was answered.
  struct Answer {
    std::string flowType;
    mondrel::MondrelEvent event;
    std::vector<std::string> paths;
  };
  void onDerivedAddressesFromMondrelFetched(const std::string& flowType,
                                            const mondrel::MondrelEvent& flowEvent,
                                            const std::vector<std::string>& paths) override {
    answers.push_back({flowType, flowEvent, paths});
  }
  std::vector<Answer> answers;
};

TEST_F(AddAccountDialogTest, CardExportsTheAddressesOfTheAskedPathsOnce) {
  // The card holds the same phrase the app derives from below, so the addresses of both can be
  // compared.
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kLegal, kPin, kPuk), 1);
  CardAnswers module;
  add_account::AddAccountController controller(module, bus(), controller_->accountsService(),
                                               wallet(), controller_->mondrelService());
  controller.setCancelWait(std::chrono::milliseconds(0));
  // No popup takes part in this test, so the PIN for the card has to be given to the controller
  // before the fetch.
  controller.setPin(kPin);
  const std::vector<std::string> paths{"m/44'/60'/0'/0/3", "m/44'/60'/0'/0/4"};
  // The card is out at first: its prompt to put it in passes by.
  MondrelTestRemoveCard();
  controller.fetchAddressesFromMondrel(paths);
  MondrelTestWaitIdle(2000);
  finishTasks();
  // The card's prompt was no answer: nothing was delivered, and the handler is still waiting for
  // the result.
  EXPECT_TRUE(module.answers.empty());
  EXPECT_TRUE(controller.mondrelResponseConnected());
  ASSERT_EQ(MondrelTestInsertCard(nullptr), 1);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return !module.answers.empty();
      },
      20000));
  ASSERT_EQ(module.answers.size(), 1u);
  EXPECT_EQ(module.answers[0].flowType, "mondrel.flow-result");
  EXPECT_EQ(module.answers[0].paths, paths);
  const auto expected = controller_->accountsService().createAccountFromMnemonic(kLegal, paths);
  ASSERT_EQ(module.answers[0].event.generatedWalletAccounts.size(), 2u);
  // The card returns its accounts in the order of the asked paths, so position i belongs to
  // paths[i].
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_TRUE(
        add_account::sameIgnoringCase(module.answers[0].event.generatedWalletAccounts[i].address,
                                      expected.derivedAccounts.derivations.at(paths[i]).address));
  }
  // Taken once: the handler is gone.
  EXPECT_FALSE(controller.mondrelResponseConnected());
  // A second request drops a handler still waiting: one answer per request.
  MondrelTestRemoveCard();
  controller.fetchAddressesFromMondrel({"m/44'/60'/0'/0/5"});
  controller.fetchAddressesFromMondrel({"m/44'/60'/0'/0/6"});
  ASSERT_EQ(MondrelTestInsertCard(nullptr), 1);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return module.answers.size() == 2;
      },
      20000));
  // Waits once more after the second answer and counts again, so a late answer to the dropped
  // request for index 5 would show up as a third.
  MondrelTestWaitIdle(2000);
  finishTasks();
  EXPECT_EQ(module.answers.size(), 2u);
  EXPECT_EQ(module.answers[1].paths, std::vector<std::string>{"m/44'/60'/0'/0/6"});
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find(kPin), std::string::npos) << line.line;
  }
}

// Details answers as the dialog's module would get them.
class DetailsAnswers final : public add_account::AddAccountInterface {
 public:
  // Keeps one text per answer: the first address, or the error when no address came.
  void onAddressDetailsFetched(const DerivedAddresses& derivedAddresses,
                               const std::string& error) override {
    answers.emplace_back(derivedAddresses.empty() ? error : derivedAddresses.front().address);
  }
  std::vector<std::string> answers;
};

TEST_F(AddAccountDialogTest, OnlyAnswersToTheLatestDetailsRequestReachTheDialog) {
  DetailsAnswers module;
  add_account::AddAccountController controller(module, bus(), controller_->accountsService(),
                                               wallet(), controller_->mondrelService());
  // Subscribes the controller to the answers. Without it the events emitted below would not reach
  // it.
  controller.init();
  EXPECT_EQ(controller.getUniqueFetchingDetailsId(), "");
  // Asking for no addresses still counts as a request and sets a new id.
  controller.fetchDetailsForAddresses({});
  const std::string id = controller.getUniqueFetchingDetailsId();
  // The id is the request's second since the epoch.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // The slack of two seconds allows for the clock moving on between the request and this reading.
  EXPECT_LE(std::abs(std::stoll(id) - now), 2);
  // Three answers arrive: one with the id of an older request, one with an empty id, which was the
  // controller's own before its first request, and one with the current id. The last one alone may
  // pass.
  for (const auto& [uniqueId, address] : std::vector<std::pair<std::string, std::string>>{
           {std::to_string(now - 100), "0xOld"}, {"", "0xNone"}, {id, "0xLatest"}}) {
    auto answer = std::make_shared<wallet_account::DerivedAddressesArgs>();
    answer->uniqueId = uniqueId;
    answer->derivedAddresses.push_back({address, "", "", false, false});
    bus().emit(wallet_account::kEventAddressDetailsFetched, answer);
  }
  EXPECT_EQ(module.answers, std::vector<std::string>{"0xLatest"});
  // After the controller is gone, nothing reaches the dialog.
  controller.dispose();
  auto answer = std::make_shared<wallet_account::DerivedAddressesArgs>();
  // The id is the current one, so only the dispose can keep this answer out.
  answer->uniqueId = id;
  bus().emit(wallet_account::kEventAddressDetailsFetched, answer);
  EXPECT_EQ(module.answers.size(), 1u);
}

TEST_F(AddAccountDialogTest, CardKeypairAccountIsDerivedOnTheCardStoredWithoutKeystoreAndSynced) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kLegal, kPin, kPuk), 1);
  const std::string legal = importSeedKeypair(kLegal, "Card");
  recordOnCard(legal);
  // An ASSERT inside a helper leaves just the helper, not the test, so its failure has to be asked
  // for here.
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::pair<std::string, std::string>> syncs;
  bus().on(mondrel_popup::kSharedMondreModuleTryMondrelSync,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs> sync) {
             // Collects the key uid and the PIN of the requested syncs, so both the content and
             // the number can be checked after the close.
             syncs.emplace_back(sync->keyUid, sync->pin);
           });
  std::vector<std::string> requests;
  bus().on(mondrel_popup::kSharedMondreModuleAuthenticateUser,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleAuthenticationArgs> request) {
             // Other modules can ask over the same event, so requests are kept by the identifier
             // this dialog uses.
             if (request->uniqueIdentifier == "WalletSection-AddAccountsModule") {
               requests.push_back(request->keyUid);
             }
           });
  section().runAddAccountPopup(false);
  call("changeSelectedOrigin", legal);
  // Guards the premise: if the dialog did not know the pair as held on a card, it would take the
  // road of the password.
  ASSERT_TRUE(view().getSelectedOrigin().getMigratedToMondrel());
  popup()->controller().setCancelWait(std::chrono::milliseconds(0));
  // A card key pair is searched in a window of its last used index plus 10.
  EXPECT_EQ(popup()->getNumOfAddressesToGenerate(), 10);
  EXPECT_EQ(view().getSuggestedDerivationPath(), "m/44'/60'/0'/0/1");
  setText("accountName", "On the card");
  press("doPrimaryAction");
  // A card key pair is authenticated under its own key uid.
  ASSERT_EQ(requests, std::vector<std::string>{legal});
  // The card PIN answer as the shell sends it once the PIN was entered;
  // under another requester's name it is not this dialog's.
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  answer->uniqueIdentifier = "WalletSection-SendModule";
  answer->password = "0x04cardkey";
  answer->pin = kPin;
  answer->keyUid = legal;
  bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  // The PIN in that answer was right, but the requester's name was not, so no derivation has
  // begun.
  EXPECT_FALSE(popup()->fetchingAddressesIsInProgress());
  // The second answer is a copy, because listeners may still hold the first one through its shared
  // pointer.
  answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>(*answer);
  answer->uniqueIdentifier = "WalletSection-AddAccountsModule";
  bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  // The card derives the address first, and the app stores the account after that. The loop lets
  // the card finish its work and the app handle its signals in turn until the dialog is gone.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return popup() == nullptr;
      },
      30000));
  std::shared_ptr<wallet_account::WalletAccountDto> added;
  for (const auto& account : wallet().getWalletAccounts()) {
    if (account->name == "On the card") added = account;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->path, "m/44'/60'/0'/0/1");
  EXPECT_EQ(added->keyUid, legal);
  // The same path derived from the phrase in the app gives the address the card has to have
  // produced.
  const auto expected = controller_->accountsService().createAccountFromMnemonic(
      kLegal, std::vector<std::string>{"m/44'/60'/0'/0/1"});
  EXPECT_TRUE(add_account::sameIgnoringCase(
      added->address, expected.derivedAccounts.derivations.at("m/44'/60'/0'/0/1").address));
  // Without a keystore file the account is only partly operable here.
  EXPECT_EQ(added->operable, "partially");
  ASSERT_EQ(syncs.size(), 1u);
  EXPECT_EQ(syncs[0], (std::pair<std::string, std::string>{legal, kPin}));
}

TEST_F(AddAccountDialogTest,
       AFailedDerivationReenablesTheDialogWithItsErrorAndALateAnswerIsDropped) {
  section().runAddAccountPopup(false);
  // Attached before the press, so a failure announced at any later point is counted.
  QSignalSpy failures(qtView(), SIGNAL(accountStoreFailed(QString)));
  setText("accountName", "Late");
  press("doPrimaryAction");
  // An authentication answer whose password the backend refuses.
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  // The answer is sent by hand, because the popup refuses a wrong password itself and would not
  // pass it on. It carries the dialog's own identifier, so the dialog takes it and tries to derive
  // with it.
  answer->uniqueIdentifier = "WalletSection-AddAccountsModule";
  answer->password = "not the password";
  bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  ASSERT_TRUE(velkor::test::waitFor([&] { return failures.count() > 0; }, 20000));
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(view().getDisablePopup());
  // The failed derivation has to count as finished. Otherwise the late answer that follows would
  // be taken for the one still expected.
  EXPECT_FALSE(popup()->fetchingAddressesIsInProgress());
  // An answer nobody waits for any more fills nothing.
  auto late = std::make_shared<wallet_account::DerivedAddressesArgs>();
  // The address is well formed and belongs to the suggested path, so it can be turned away just
  // because no derivation is awaited.
  late->derivedAddresses.push_back(
      {"0x5555555555555555555555555555555555555555", "0x04", "m/44'/60'/0'/0/1", false, false});
  bus().emit(wallet_account::kEventDerivedAddressesFetched, late);
  EXPECT_EQ(view().derivedAddressModel().getCount(), 0);
  EXPECT_EQ(view().getSelectedDerivedAddress().getAddress(), "");
  // An answer of a road nothing in the app takes is ignored, not thrown.
  bus().emit(wallet_account::kEventDerivedAddressesFromMnemonicFetched, late);
  ASSERT_NE(popup(), nullptr);
  // After the failure and the stray answers, the dialog still has to close in the normal way.
  press("doCancelAction");
  EXPECT_TRUE(closed());
}

// An accepted answer is taken as it comes: one that names no key pair
// leaves none authenticated, so the confirmation asks again. An answer for
// adding while the path's address is already known stores the account at
// once: no derivation is left whose result would store it.
TEST_F(AddAccountDialogTest, AnAnswerIsTakenAsGivenAndAnAddressAlreadyKnownIsStoredAtOnce) {
  section().runAddAccountPopup(false);
  setText("accountName", "Known");
  std::vector<std::string> requests;
  // Listens beside the shell, so the test sees under which key uid the dialog asks. The answers
  // are then emitted by the test itself.
  bus().on(mondrel_popup::kSharedMondreModuleAuthenticateUser,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleAuthenticationArgs> request) {
             if (request->uniqueIdentifier == "WalletSection-AddAccountsModule") {
               requests.push_back(request->keyUid);
             }
           });
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "authenticateForEditingDerivationPath"));
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  answer->uniqueIdentifier = "WalletSection-AddAccountsModule";
  answer->password = kPassword;
  bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  EXPECT_TRUE(view().getActionAuthenticated());
  // The answer counts as an authentication but named no key pair. The empty key uid does not match
  // the selected origin, so adding needs another one.
  EXPECT_EQ(popup()->controller().getAuthenticatedKeyUid(), "");
  EXPECT_TRUE(popup()->isAuthenticationNeededForSelectedOrigin());
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return !view().getSelectedDerivedAddress().getAddress().empty(); }, 30000));
  const std::string address = view().getSelectedDerivedAddress().getAddress();
  // Guards the premise of the second half: the address on hand belongs to the path that is about
  // to be stored.
  ASSERT_EQ(view().getSelectedDerivedAddress().getPath(), view().getDerivationPath());

  press("doPrimaryAction");
  // One request came from editing the path and one from the press. The profile's pair is asked for
  // with an empty key uid, while a card's pair is asked for under its own.
  ASSERT_EQ(requests, (std::vector<std::string>{"", ""}));
  ASSERT_NE(popup(), nullptr);
  answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>(*answer);
  // This time the answer names the profile's key pair, which is the selected origin, so the
  // account can be stored.
  answer->keyUid = global::GlobalSingleton::userProfile().getKeyUid();
  bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  ASSERT_TRUE(closed());
  const auto added = stored(address);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->name, "Known");
  EXPECT_EQ(added->path, "m/44'/60'/0'/0/1");
}

}  // namespace
}  // namespace velkor::boot::test

namespace velkor::boot::test {
namespace {

// The dialog's screen in a window of its own, as the wallet section opens it.
constexpr char kDialogWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
  width: 800; height: 700; visible: true
  property alias dialog: dialog
  AddAccountDialog { id: dialog; main: null }
}
)";

// Looks at the root first, because findChild searches the children alone.
QObject* findIn(QObject* root, const char* name) {
  return root->objectName() == name ? root : root->findChild<QObject*>(name);
}

TEST_F(AddAccountDialogTest, TheScreensFollowTheDialogsStates) {
  QQmlComponent component(&qtEngine());
  // The address places the inline text in the wallet folder of the resources. QML looks for
  // unknown types beside the document, and that is how AddAccountDialog is found without an
  // import.
  component.setData(kDialogWindow, QUrl("qrc:///wallet/AddAccountDialogWindow.qml"));
  std::unique_ptr<QObject> window(component.create());
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  auto* dialog = window->property("dialog").value<QObject*>();
  ASSERT_NE(dialog, nullptr);
  section().runAddAccountPopup(false);
  // This window passes no main module to the dialog, so the dialog gets its module by hand, after
  // the popup has made the view.
  dialog->setProperty("module", QVariant::fromValue(qtView()));
  ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
  ASSERT_TRUE(velkor::test::waitFor([&] { return dialog->property("opened").toBool(); }));
  EXPECT_EQ(dialog->property("stateType").toString(), "Main");
  // One row per origin entry, headings included.
  QObject* origins = findIn(dialog, "addAccountOrigins");
  ASSERT_NE(origins, nullptr);
  // Starts at -1, so a missing Repeater is not mistaken for one with no rows.
  int rows = -1;
  for (QObject* child : origins->children()) {
    if (QString(child->metaObject()->className()).contains("Repeater"))
      rows = child->property("count").toInt();
  }
  // The four rows are the profile, the import heading, the entry for a new master key and the
  // watch-only entry.
  EXPECT_EQ(rows, 4);
  // Typing the name reaches the module.
  QObject* name = findIn(dialog, "addAccountName");
  ASSERT_NE(name, nullptr);
  name->setProperty("text", "Typed");
  EXPECT_EQ(view().getAccountName(), "Typed");
  EXPECT_EQ(findIn(dialog, "addAccountSuggestedPath")->property("text").toString(),
            "Suggested: m/44'/60'/0'/0/1");
  press("doSecondaryAction");
  EXPECT_EQ(dialog->property("stateType").toString(), "SelectMasterKey");
  // The tertiary action asks for the confirmation of a new master key, and the primary action then
  // makes the phrase. The screen has to follow both steps.
  press("doTertiaryAction");
  press("doPrimaryAction");
  ASSERT_EQ(dialog->property("stateType").toString(), "DisplaySeedPhrase");
  velkor::test::drainEvents();
  QObject* phrase = findIn(dialog, "addAccountNewPhrase");
  ASSERT_NE(phrase, nullptr);
  EXPECT_EQ(phrase->property("text").toString().toStdString(), popup()->getSeedPhrase());
  // A store failure shows its words.
  view().emitAccountStoreFailed("nope");
  EXPECT_EQ(findIn(dialog, "addAccountFailure")->property("text").toString(), "nope");
  // The view is taken away from the dialog before the cancel destroys it, so no binding is left
  // reading it.
  dialog->setProperty("module", QVariant::fromValue<QObject*>(nullptr));
  press("doCancelAction");
  EXPECT_TRUE(closed());
  for (const auto& line : logs_.lines()) {
    // QML reports its warnings and errors with the file name, so a line that names the dialog's
    // file means that a binding or a handler went wrong.
    EXPECT_EQ(line.line.find("AddAccountDialog.qml"), std::string::npos) << line.line;
  }
}

// Escape on the focused window, as a person presses it.
void pressEscape(QObject* window) {
  // The cast gives null when the created root object is no window, and the helper then stops with
  // a failure.
  auto* shown = qobject_cast<QWindow*>(window);
  ASSERT_NE(shown, nullptr);
  shown->requestActivate();
  // The window has to be active before the key is sent: the popup gets the keyboard focus that
  // lets it react to Escape only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
  QTest::keyClick(shown, Qt::Key_Escape);
  velkor::test::drainEvents();
}

// Escape is the dialog's Cancel, except while the module works: then it
// leaves the dialog as it is.
TEST_F(AddAccountDialogTest, EscapeCancelsTheDialogButNotWhileItWorks) {
  QQmlComponent component(&qtEngine());
  component.setData(kDialogWindow, QUrl("qrc:///wallet/AddAccountDialogWindow.qml"));
  std::unique_ptr<QObject> window(component.create());
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  auto* dialog = window->property("dialog").value<QObject*>();
  section().runAddAccountPopup(false);
  dialog->setProperty("module", QVariant::fromValue(qtView()));
  ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
  ASSERT_TRUE(velkor::test::waitFor([&] { return dialog->property("opened").toBool(); }));
  // Leaves the first state, so the checks can tell that Escape neither closed the dialog nor led a
  // step back.
  press("doSecondaryAction");
  ASSERT_EQ(stateType(), "SelectMasterKey");

  // Puts the dialog into the condition it has while the module works. The same key press is then
  // tried with and without it.
  view().setDisablePopup(true);
  pressEscape(window.get());
  ASSERT_NE(popup(), nullptr) << "Escape cancelled a dialog at work";
  EXPECT_EQ(stateType(), "SelectMasterKey");

  // With the dialog free again, the same key cancels it from this state too.
  view().setDisablePopup(false);
  pressEscape(window.get());
  EXPECT_TRUE(closed());
  dialog->setProperty("module", QVariant::fromValue<QObject*>(nullptr));
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("AddAccountDialog.qml"), std::string::npos) << line.line;
  }
}

}  // namespace
}  // namespace velkor::boot::test

namespace velkor::boot::test {
namespace {

TEST_F(AddAccountDialogTest, ACardKeypairsPinIsTypedIntoTheShellsPopupThenTheCardIsSynced) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kLegal, kPin, kPuk), 1);
  const std::string legal = importSeedKeypair(kLegal, "Card");
  recordOnCard(legal);
  // recordOnCard can fail inside its own body without ending this test, so the test stops here if
  // it did.
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::pair<std::string, std::string>> syncs;
  bus().on(mondrel_popup::kSharedMondreModuleTryMondrelSync,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs> sync) {
             syncs.emplace_back(sync->keyUid, sync->pin);
           });
  section().runAddAccountPopup(false);
  call("changeSelectedOrigin", legal);
  popup()->controller().setCancelWait(std::chrono::milliseconds(0));
  setText("accountName", "Typed on the card");
  press("doPrimaryAction");
  // The shell reads the card and asks for the PIN of this very key pair.
  ASSERT_TRUE(shellReaches("EnterPin")) << shellStep();
  // This is not the PIN the card was loaded with, so the card turns it down.
  typePin("000000");
  ASSERT_TRUE(shellReaches("WrongPin")) << shellStep();
  // One wrong PIN has used up an attempt, and two remain.
  EXPECT_EQ(shellPopup()->property("remainingAttempts").toInt(), 2);
  ASSERT_NE(popup(), nullptr);
  // A refused PIN must not be handed on to the card sync, and the dialog has to stay open for
  // another try.
  EXPECT_TRUE(syncs.empty());
  typePin(kPin);
  // The PIN derives the address on the card; the account is stored and the
  // dialog closes.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return popup() == nullptr;
      },
      30000))
      << shellStep();
  std::shared_ptr<wallet_account::WalletAccountDto> added;
  for (const auto& account : wallet().getWalletAccounts()) {
    if (account->name == "Typed on the card") added = account;
  }
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->keyUid, legal);
  EXPECT_EQ(added->path, "m/44'/60'/0'/0/1");
  // The phrase on the card is derived once more in the app. Equal addresses show that the account
  // came from the card's keys and not from the profile's.
  const auto expected = controller_->accountsService().createAccountFromMnemonic(
      kLegal, std::vector<std::string>{"m/44'/60'/0'/0/1"});
  EXPECT_TRUE(add_account::sameIgnoringCase(
      added->address, expected.derivedAccounts.derivations.at("m/44'/60'/0'/0/1").address));
  // Closing hands the proved PIN to the card sync, once.
  ASSERT_EQ(syncs.size(), 1u);
  EXPECT_EQ(syncs[0], (std::pair<std::string, std::string>{legal, kPin}));
  for (const auto& line : logs_.lines()) {
    // The PIN passes through the popup, the dialog and the sync request, and none of them may
    // write it to the log.
    EXPECT_EQ(line.line.find(kPin), std::string::npos) << line.line;
  }
}

TEST_F(AddAccountDialogTest, ACardKeypairsAddressListIsDerivedOnTheCardAfterItsPin) {
  ASSERT_EQ(MondrelTestLoadSeedPhrase(kLegal, kPin, kPuk), 1);
  const std::string legal = importSeedKeypair(kLegal, "Card");
  recordOnCard(legal);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::pair<std::string, std::string>> syncs;
  bus().on(mondrel_popup::kSharedMondreModuleTryMondrelSync,
           [&](std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs> sync) {
             syncs.emplace_back(sync->keyUid, sync->pin);
           });
  section().runAddAccountPopup(false);
  call("changeSelectedOrigin", legal);
  popup()->controller().setCancelWait(std::chrono::milliseconds(0));
  ASSERT_TRUE(QMetaObject::invokeMethod(qtView(), "authenticateForEditingDerivationPath"));
  ASSERT_TRUE(shellReaches("EnterPin")) << shellStep();
  typePin(kPin);
  // Waits for the authentication and for the first address together. The list requested below then
  // begins after this derivation has ended.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return view().getActionAuthenticated() &&
               !view().getSelectedDerivedAddress().getAddress().empty();
      },
      30000));
  EXPECT_EQ(view().getSelectedDerivedAddress().getPath(), "m/44'/60'/0'/0/1");
  // The whole window of the card key pair, its account at 0 left out, each
  // address as the card derives it.
  call("changeDerivationPath", "m/44'/60'/0'/0/");
  auto& model = view().derivedAddressModel();
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return model.getCount() > 0;
      },
      30000));
  // The window is the last used index 0 plus 10, so it covers 0 to 9. Without the occupied index
  // 0, nine rows remain.
  ASSERT_EQ(model.getCount(), 9);
  std::vector<std::string> paths;
  for (int i = 1; i <= 9; ++i) paths.push_back("m/44'/60'/0'/0/" + std::to_string(i));
  const auto expected = controller_->accountsService().createAccountFromMnemonic(kLegal, paths);
  // Rows are compared by their own path, so the check does not depend on the order of the list.
  for (const auto& item : model.items()) {
    EXPECT_TRUE(add_account::sameIgnoringCase(
        item->getAddress(), expected.derivedAccounts.derivations.at(item->getPath()).address))
        << item->getPath();
  }
  // Leaving without an account still hands the proved PIN to the card sync.
  press("doCancelAction");
  ASSERT_TRUE(closed());
  // One sync for the whole dialog, although the card derived twice: once for the suggested path
  // and once for the list.
  ASSERT_EQ(syncs.size(), 1u);
  EXPECT_EQ(syncs[0], (std::pair<std::string, std::string>{legal, kPin}));
}

// A key pair stored with its last used derivation index and accounts at a
// run of indexes; held on a card or not.
struct SuggestionCase {
  const char* name;
  bool onCard;
  // The search for a free path starts after this index.
  int lastUsed;
  int firstTaken;
  int lastTaken;
  // How many indexes are searched, counted from 0. A pair on a card gets its last used index plus
  // 10, at most 100: 3 gives 13, so 12 is the last index, and 95 gives 100 instead of 105. A pair
  // that is not on a card gets 100.
  std::int64_t window;
  const char* suggested;  // "" when no index of the window is free
};

TEST_F(AddAccountDialogTest, TheSuggestedPathIsTheFirstFreeIndexAfterTheLastUsedWithinTheWindow) {
  const std::string password = backend::hashPassword(kPassword);
  // Talks to the backend directly, because a key pair has to be stored here with a last used index
  // of the test's choice. An error in the answer fails the test under the name of the method.
  const auto rpc = [](const std::string& method, const Json& params) {
    std::string request =
        Json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}.dump();
    char* reply = CallPrivateRPC(request.data());
    const Json answer = Json::parse(std::string(reply == nullptr ? "null" : reply));
    // The reply is memory of the library and has to be given back through its own Free, after the
    // text was copied for parsing.
    Free(reply);
    EXPECT_FALSE(answer.contains("error")) << method << " " << answer.dump();
  };
  // Makes an address of the right length that is unique for the pair and the index: 5a, 30 digits
  // for the pair and 8 for the index are 40 hex digits. Pair 3 with index 11 ends in 300000011.
  const auto address = [](int keypair, int index) {
    char text[64];
    std::snprintf(text, sizeof text, "0x5a%030d%08d", keypair, index);
    return std::string(text);
  };
  const SuggestionCase cases[] = {
      {.name = "seed, last used 3, 0 to 4 taken",
       .onCard = false,
       .lastUsed = 3,
       .firstTaken = 0,
       .lastTaken = 4,
       .window = 100,
       .suggested = "m/44'/60'/0'/0/5"},
      {.name = "card, last used 95, 96 to 98 taken",
       .onCard = true,
       .lastUsed = 95,
       .firstTaken = 96,
       .lastTaken = 98,
       .window = 100,
       .suggested = "m/44'/60'/0'/0/99"},
      // Index 100 is never reached: the window stops at 100 addresses.
      {.name = "card, last used 95, 96 to 99 taken",
       .onCard = true,
       .lastUsed = 95,
       .firstTaken = 96,
       .lastTaken = 99,
       .window = 100,
       .suggested = ""},
      {.name = "card, last used 3, 4 to 11 taken",
       .onCard = true,
       .lastUsed = 3,
       .firstTaken = 4,
       .lastTaken = 11,
       .window = 13,
       .suggested = "m/44'/60'/0'/0/12"},
      {.name = "card, last used 3, 4 to 12 taken",
       .onCard = true,
       .lastUsed = 3,
       .firstTaken = 4,
       .lastTaken = 12,
       .window = 13,
       .suggested = ""},
  };
  std::vector<std::string> keyUids;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const SuggestionCase& c = cases[i];
    // The number of the case ends the key uid, so the pairs differ, and so do their card uids,
    // which are cut from the last six characters.
    const std::string keyUid = "0x5a66e570000000000000000" + std::to_string(i);
    keyUids.push_back(keyUid);
    // The pair is stored without accounts, and they are added one by one below. Its origin address
    // uses index 999, which none of the accounts takes.
    rpc("accounts_addKeypair", Json::array({password,
                                            {{"key-uid", keyUid},
                                             {"name", c.name},
                                             {"type", "seed"},
                                             {"derived-from", address(static_cast<int>(i), 999)},
                                             {"last-used-derivation-index", c.lastUsed},
                                             {"accounts", Json::array()}}}));
    for (int index = c.firstTaken; index <= c.lastTaken; ++index) {
      (void)backend::accounts::addAccountWithoutKeystoreFileCreation(
          "Taken " + std::to_string(index), address(static_cast<int>(i), index),
          "m/44'/60'/0'/0/" + std::to_string(index), "0x04", keyUid, "seed", "primary", "");
    }
    // Comes after the accounts, because the card's record copies the addresses the pair has at
    // that moment.
    if (c.onCard) recordOnCard(keyUid);
    ASSERT_FALSE(HasFatalFailure()) << c.name;
  }
  // Opened once the pairs of all the cases are stored, so the list of origins holds every one of
  // them.
  section().runAddAccountPopup(false);
  ASSERT_NE(popup(), nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const SuggestionCase& c = cases[i];
    SCOPED_TRACE(c.name);
    call("changeSelectedOrigin", keyUids[i]);
    // An unknown key uid would leave the previous origin selected, and the checks below would then
    // read the wrong case.
    ASSERT_EQ(view().getSelectedOrigin().getKeyUid(), keyUids[i]);
    EXPECT_EQ(view().getSelectedOrigin().getMigratedToMondrel(), c.onCard);
    EXPECT_EQ(popup()->getNumOfAddressesToGenerate(), c.window);
    // With last used 3 and 4 to 11 taken, the search passes 4 to 11 and stops at 12, the last
    // index of a window of 13. With 12 taken as well, nothing is left and the suggestion is empty.
    // The seed case starts at 4, finds it taken and gives 5.
    EXPECT_EQ(view().getSuggestedDerivationPath(), c.suggested);
    EXPECT_EQ(view().getDerivationPath(), c.suggested);
  }
  // A card key pair whose record went away while the dialog was open (its
  // last account deleted elsewhere) is searched in a window of 10.
  call("changeSelectedOrigin", keyUids[3]);
  // Removes the accounts directly in the backend, as if it happened elsewhere while the dialog
  // keeps the pair selected.
  for (int index = cases[3].firstTaken; index <= cases[3].lastTaken; ++index) {
    rpc("accounts_deleteAccount", Json::array({address(3, index)}));
  }
  // The pair goes with its last account, so the dialog has to do without its record from here on.
  ASSERT_EQ(wallet().getKeypairByKeyUid(keyUids[3]), nullptr);
  EXPECT_EQ(popup()->getNumOfAddressesToGenerate(), 10);
  // Without the record, the last used index 3 is forgotten and no index is taken, so the first
  // path with index 0 is suggested.
  EXPECT_EQ(popup()->resolveSuggestedPathForSelectedOrigin(),
            (std::pair<std::string, std::int64_t>{"m/44'/60'/0'/0/0", 0}));
}

}  // namespace
}  // namespace velkor::boot::test

namespace velkor::boot::test {
namespace {

// The dialog's screen as the wallet section shows it, with the shell's
// authentication popup inside it.
constexpr char kShellDialogWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
  width: 800; height: 700; visible: true
  property alias dialog: dialog
  AddAccountDialog { id: dialog; main: mainModule }
}
)";

// One way of authenticating as the screen shows it: where the secret is typed, a wrong and a right
// value, and the item and text that report the refusal. The same test body runs through the
// password and the card PIN with it.
struct ScreenAuthCase {
  const char* name;
  bool onCard;
  const char* field;    // the popup's input for the secret
  const char* typedAs;  // the input's property that holds what is typed
  const char* wrong;
  const char* right;
  const char* refusal;  // the item that says the secret was refused
  const char* refusalText;
  // GoogleTest prints the parameter through this function. Without it, a failure would show the
  // bytes of the struct instead of the case's name.
  friend void PrintTo(const ScreenAuthCase& c, std::ostream* os) { *os << c.name; }
};

class AddAccountScreenAuthTest : public AddAccountDialogTest,
                                 public ::testing::WithParamInterface<ScreenAuthCase> {
 protected:
  // The window goes first, and the events its destruction leaves behind are handled, before the
  // base class takes down the app its bindings read from.
  void TearDown() override {
    window_.reset();
    velkor::test::drainEvents();
    AddAccountDialogTest::TearDown();
  }
  // Searches the window anew on each call, since the popup's items come and go with its steps.
  QObject* find(const char* name) {
    std::set<QObject*> seen;
    return findObjectIn(window_.get(), name, seen);
  }
  // Waits up to 20 seconds for an item to exist and be visible. The item is looked up again at
  // each poll, after the card had time to work, because the step that creates it may not have been
  // reached yet.
  QObject* shown(const char* name) {
    QObject* item = nullptr;
    velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(100);
          item = find(name);
          return item != nullptr && item->property("visible").toBool();
        },
        20000);
    return item;
  }
  void click(const char* name) {
    QObject* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    // Invoking the clicked signal works on a disabled button too. This check keeps the test from
    // pressing what a person could not press.
    ASSERT_TRUE(button->property("enabled").toBool()) << name;
    QMetaObject::invokeMethod(button, "clicked");
    velkor::test::drainEvents();
  }
  // A picture of the X display (Xvfb), when the run names a folder for them.
  static void picture(const std::string& name) { velkor::test::pictureOfDisplay(name + ".png"); }

  // Held by the fixture and not by the test body, so TearDown can destroy it in the right order
  // even when an assertion ended the test early.
  std::unique_ptr<QObject> window_;
};

TEST_P(AddAccountScreenAuthTest, TheDialogsAuthenticationIsTheSharedPopup) {
  const ScreenAuthCase& c = GetParam();
  std::string origin;
  if (c.onCard) {
    // The password case needs no card and stays with the profile's key pair. The card case loads
    // the phrase onto the card and stores the same pair in the wallet as held there.
    ASSERT_EQ(MondrelTestLoadSeedPhrase(kLegal, kPin, kPuk), 1);
    origin = importSeedKeypair(kLegal, "Card");
    recordOnCard(origin);
    ASSERT_FALSE(HasFatalFailure());
  }
  QQmlComponent component(&qtEngine());
  component.setData(kShellDialogWindow, QUrl("qrc:///wallet/AddAccountShellWindow.qml"));
  window_.reset(component.create());
  ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
  auto* dialog = window_->property("dialog").value<QObject*>();
  section().runAddAccountPopup(false);
  if (c.onCard) {
    call("changeSelectedOrigin", origin);
    popup()->controller().setCancelWait(std::chrono::milliseconds(0));
  }
  dialog->setProperty("module", QVariant::fromValue(qtView()));
  ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "open"));
  ASSERT_TRUE(velkor::test::waitFor([&] { return dialog->property("opened").toBool(); }));
  find("addAccountName")->setProperty("text", "From the screen");
  // The first press opens the authentication popup inside the dialog. It is cancelled below, so
  // the case also covers asking a second time.
  click("addAccountPrimary");
  QObject* field = shown(c.field);
  ASSERT_NE(field, nullptr) << c.field;
  EXPECT_TRUE(find("addAccountAuthPopup")->property("opened").toBool());
  EXPECT_EQ(find("mondrelPopupPrimary")->property("text").toString(), "Authenticate");
  picture(std::string(c.name) + "-1-asked");
  // Escape cancels the popup that has the keyboard, not the dialog under it:
  // the authentication ends and the next press asks again.
  pressEscape(window_.get());
  ASSERT_NE(popup(), nullptr);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return !find("addAccountAuthPopup")->property("opened").toBool(); }, 10000));
  EXPECT_TRUE(dialog->property("opened").toBool());
  picture(std::string(c.name) + "-1-escape-pressed");
  click("addAccountPrimary");
  // The popup was closed and opened again, so its input is looked up anew instead of using the
  // earlier pointer.
  field = shown(c.field);
  ASSERT_NE(field, nullptr) << c.field;
  EXPECT_TRUE(find("addAccountAuthPopup")->property("opened").toBool());
  // The name of the property comes from the case: the password input holds its text in "text", the
  // PIN input in "pinInput".
  field->setProperty(c.typedAs, c.wrong);
  click("mondrelPopupPrimary");
  QObject* refusal = shown(c.refusal);
  ASSERT_NE(refusal, nullptr) << c.refusal;
  EXPECT_EQ(refusal->property("text").toString(), c.refusalText);
  picture(std::string(c.name) + "-2-refused");
  // A refused secret leaves the dialog open, so the right one can be typed into the same popup.
  ASSERT_NE(popup(), nullptr);
  field = shown(c.field);
  ASSERT_NE(field, nullptr);
  field->setProperty(c.typedAs, c.right);
  picture(std::string(c.name) + "-3-typed");
  click("mondrelPopupPrimary");
  // The right secret sets off the derivation and the storing, with the card's part in the card
  // case, and the dialog closes when they are done.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(100);
        return popup() == nullptr;
      },
      30000));
  EXPECT_FALSE(find("addAccountAuthPopup")->property("opened").toBool());
  // The account is found by the name typed on the screen, which proves that the text went from the
  // input field to the wallet.
  bool stored = false;
  for (const auto& account : wallet().getWalletAccounts()) {
    if (account->name == "From the screen") stored = true;
  }
  EXPECT_TRUE(stored);
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("AddAccountDialog.qml"), std::string::npos) << line.line;
    // Warnings from the popup's own file count as well, since its steps were shown inside the
    // dialog.
    EXPECT_EQ(line.line.find("MondrelPopup.qml"), std::string::npos) << line.line;
  }
}

// Both cases type a wrong value first. The password's refusal is a sentence, while the card's
// names the two attempts left after one wrong PIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddAccountScreenAuthTest,
    ::testing::Values(ScreenAuthCase{"password", false, "mondrelPopupPassword", "text",
                                     "wrong password", kPassword, "mondrelPopupFlag8",
                                     "This password is not right."},
                      ScreenAuthCase{"card-pin", true, "mondrelPopupPin", "pinInput", "000000",
                                     kPin, "mondrelPopupAttempts", "Attempts left: 2"}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so the dash is replaced: "card-pin"
      // becomes "card_pin". The pictures keep the name with the dash.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace velkor::boot::test
