/*
 * Drives a real startup View over a recording module and checks both of its sides: what the
 * screens can read or be told through getters, signals and the meta-object, and what is passed on
 * to the module. A fixture test changes the view through setters or slots, then reads getters,
 * counts signals with QSignalSpy or compares the recorded calls. A press on the state wrapper
 * arrives late, so the event loop has to run before its effect is checked. The last two tests
 * build no view: one pins the names and order of the screens' contract, the other the refusals of
 * the base module.
 */
#include "app/modules/startup/view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/core/support/event_loop.h"
#include "app/modules/shared/value_error.h"
#include "app/modules/startup/io_interface.h"
#include "support/slot_call.h"
#include "support/slot_signatures.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

using velkor::test::callSlot;

namespace velkor::startup::test {
namespace {

// Gives QSignalSpy and the meta-object calls the Qt object behind a bridge wrapper. The cast is
// unchecked, so it holds only while vptr() yields the address of a QObject, and the result must
// not be used after the wrapped object is gone.
QObject* qt(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }

// Records what the view forwards; everything else keeps the base's refusal.
class RecordingModule final : public StartupInterface {
 public:
  void onPrimaryActionClicked() override { calls.push_back("primary"); }
  // Records the key uid along with the call, so a test can tell a real account ("select:0xa") from
  // an empty item ("select:").
  void setSelectedLoginAccount(const LoginAccountItem& item) override {
    calls.push_back("select:" + item.getKeyUid());
  }
  // Overridden because StartsEmpty reads this through the view's slot; the base would throw there
  // instead of giving an invalid value.
  qml::QVariant getMondrelSharedModule() override { return qml::QVariant(); }
  // Calls in order of arrival; a test with several phases clears it between them.
  std::vector<std::string> calls;
};

// The view is built over module_, so module_ has to stay declared first: members are constructed
// in this order and destroyed in reverse, which keeps the module alive for as long as the fixture
// holds the view.
class StartupViewTest : public ::testing::Test {
 protected:
  RecordingModule module_;
  std::shared_ptr<View> view_ = View::newView(module_);
};

// Pins the values the screens see before anything is loaded. Numbers and texts have fixed
// defaults, while objects not made yet read as invalid variants.
TEST_F(StartupViewTest, StartsEmpty) {
  EXPECT_EQ(view_->getAppState(), 0);
  // The count starts at -1, not 0, which keeps "not known" apart from "no attempts left".
  EXPECT_EQ(view_->getRemainingAttempts(), -1);
  EXPECT_EQ(view_->getMondrelData(), "");
  EXPECT_TRUE(view_->showBeforeGetStartedPopup());
  EXPECT_FALSE(view_->getFetchingDataModel().isValid());
  EXPECT_FALSE(callSlot(*view_, "getMondrelSharedModule").isValid());
  EXPECT_EQ(view_->getLocalPairingState(), 0);
  // The pairing colour hash is a text holding an empty JSON list, unlike the selected account's
  // hash below, which is an invalid variant until it is set.
  EXPECT_EQ(view_->getLocalPairingColorHash(), "[]");
  EXPECT_EQ(view_->getLocalPairingImage(), "");
  EXPECT_EQ(view_->stateWrapper()->getStateType(), "NoState");
  EXPECT_EQ(view_->stateWrapper()->getFlowType(), "General");
  EXPECT_EQ(view_->selectedLoginAccount()->getKeyUid(), "");
  EXPECT_FALSE(view_->selectedLoginAccount()->getColorHash().isValid());

  // Accepting twice shows that the call clears the flag and does not toggle it: a toggle would
  // bring the popup back on the second call.
  view_->beforeGetStartedPopupAccepted();
  view_->beforeGetStartedPopupAccepted();
  EXPECT_FALSE(view_->showBeforeGetStartedPopup());
}

// Each row names a signal, a change to make on a new view and how often the signal must fire. A
// row expecting 0 sets the value the view already starts with, so it fails if the comparison with
// the old value is dropped.
TEST_F(StartupViewTest, ComparingSettersSignalOnlyChanges) {
  struct Case {
    const char* signal;
    std::function<void(View&)> change;
    int emitted;
  };
  const Case cases[] = {
      {SIGNAL(appStateChanged(int)), [](View& v) { v.setAppState(AppState::StartupState); }, 0},
      {SIGNAL(appStateChanged(int)),
       [](View& v) {
         // The first call leaves the initial state and signals; the second finds the same state
         // and stays silent, hence 1.
         v.setAppState(AppState::AppLoadingState);
         v.setAppState(AppState::AppLoadingState);
       },
       1},
      {SIGNAL(appStateChanged(int)),
       [](View& v) {
         // Three calls give two signals: the first start changes the state, the repeated start
         // does not, and the finish changes it again.
         v.onReencryptionProcessStarted();
         v.onReencryptionProcessStarted();
         v.onReencryptionProcessFinished();
       },
       2},
      {SIGNAL(mondrelDataChanged()), [](View& v) { v.setMondrelData(""); }, 0},
      {SIGNAL(mondrelDataChanged()),
       [](View& v) {
         v.setMondrelData("5");
         v.setMondrelData("5");
       },
       1},
      {SIGNAL(remainingAttemptsChanged()), [](View& v) { v.setRemainingAttempts(-1); }, 0},
      {SIGNAL(remainingAttemptsChanged()), [](View& v) { v.setRemainingAttempts(2); }, 1},
      // The others announce every call.
      {SIGNAL(selectedLoginAccountChanged()),
       [](View& v) {
         // Even an empty account set over an empty account is announced, so two calls give two
         // signals.
         v.setSelectedLoginAccount({});
         v.setSelectedLoginAccount({});
       },
       2},
      {SIGNAL(fetchingDataModelChanged()),
       [](View& v) {
         // The second call signals as well, although the model object stays the same one, as
         // FetchingModelIsMadeOnceAndReinitialised shows.
         v.createAndInitFetchingDataModel(expectedFetchingEntities());
         v.createAndInitFetchingDataModel(expectedFetchingEntities());
       },
       2},
      {SIGNAL(localPairingDuduveChanged()),
       [](View& v) {
         v.onLocalPairingDuduveUpdate(devices::newLocalPairingDuduve());
         // A null update is accepted and announced like one that carries data.
         v.onLocalPairingDuduveUpdate(nullptr);
       },
       2},
  };
  for (const Case& c : cases) {
    // Every row gets its own module and view, so a state left by one row cannot turn the next
    // row's change into a repeat.
    RecordingModule module;
    auto view = View::newView(module);
    // The spy is attached after construction and before the change, so it counts only what the
    // change emits.
    QSignalSpy spy(qt(*view), c.signal);
    c.change(*view);
    EXPECT_EQ(spy.count(), c.emitted) << c.signal;
  }
}

// Checks the arguments by position, since QML handlers receive them that way. The enum arguments
// are read as plain integers, so renumbering an enum would break the screens without a compile
// error.
TEST_F(StartupViewTest, SignalsCarryTheirValuesInOrder) {
  QSignalSpy imported(qt(*view_), SIGNAL(importedAccountChanged()));
  QSignalSpy success(qt(*view_), SIGNAL(accountImportSuccess()));
  // SIGNAL() turns the signature into text that is matched at run time; a wrong parameter type
  // gives a spy that never records, not a compile error.
  QSignalSpy startupErrors(qt(*view_), SIGNAL(startupError(QString, int)));
  QSignalSpy appStates(qt(*view_), SIGNAL(appStateChanged(int)));
  QSignalSpy passwordErrors(qt(*view_), SIGNAL(obtainingPasswordError(QString, QString)));

  // One call must raise both signals, the general change and the success notice.
  view_->importAccountSuccess();
  EXPECT_EQ(imported.count(), 1);
  EXPECT_EQ(success.count(), 1);
  view_->emitStartupError("account already exists", StartupErrorType::ImportAccountError);
  // ASSERT stops the test here when nothing was recorded; first() on an empty spy would be invalid
  // in the lines below.
  ASSERT_EQ(startupErrors.count(), 1);
  EXPECT_EQ(startupErrors.first().at(0).toString(), "account already exists");
  // ImportAccountError crosses to the screens as 1, and MainAppState below as 2.
  EXPECT_EQ(startupErrors.first().at(1).toInt(), 1);
  view_->setAppState(AppState::MainAppState);
  EXPECT_EQ(appStates.first().at(0).toInt(), 2);
  view_->emitObtainingPasswordError("no entry", "keychain");
  EXPECT_EQ(passwordErrors.first().at(1).toString(), "keychain");
}

// The model is created on the first call and reused on later ones, so a holder of the earlier
// pointer keeps seeing the current data.
TEST_F(StartupViewTest, FetchingModelIsMadeOnceAndReinitialised) {
  view_->createAndInitFetchingDataModel(expectedFetchingEntities());
  const auto first = view_->fetchingDataModel();
  // Removing a section first makes the second call prove something: a count of 6 afterwards means
  // the entries were filled in again, not merely left alone.
  first->removeSection("contacts");
  view_->createAndInitFetchingDataModel(expectedFetchingEntities());
  EXPECT_EQ(view_->fetchingDataModel(), first);
  EXPECT_EQ(first->getCount(), 6);
  EXPECT_FALSE(view_->getFetchingDataModel().isNil());
}

// With a single account, row 0 is the only valid one. Rows -1 and 1 lie just outside the list on
// either side and must still reach the module, with an empty item, instead of failing or being
// dropped.
TEST_F(StartupViewTest, RowSelectionAndActionsReachTheModule) {
  view_->setLoginAccountsModelItems(
      {LoginAccountItem::initItem(0, "Alice", "", "", "", "0xa", {}, 1, "")});
  for (std::int64_t row : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}}) {
    view_->setSelectedLoginAccountByIndex(row);
  }
  EXPECT_EQ(module_.calls, (std::vector<std::string>{"select:", "select:0xa", "select:"}));
  // Drops the three selections, so the comparisons below see only the button presses.
  module_.calls.clear();

  // The wrapper's button reaches the module only on a later event-loop pass;
  // the view's own slot at once.
  view_->stateWrapper()->doPrimaryAction();
  // Nothing may have arrived yet: the press is queued, and only drainEvents() below delivers it.
  EXPECT_TRUE(module_.calls.empty());
  velkor::test::drainEvents();
  EXPECT_EQ(module_.calls, (std::vector<std::string>{"primary"}));
  callSlot(*view_, "onPrimaryActionClicked");
  // The size is 2 without another drain, which shows that the view's own slot calls the module
  // directly.
  EXPECT_EQ(module_.calls.size(), 2u);
}

// The alias is not cached in the view: reading it asks the module, and the module's exception
// passes through the getter to the caller.
TEST_F(StartupViewTest, ImportedAccountReadsNeedTheModule) {
  // The recording module leaves getImportedAccount to the base, which refuses.
  EXPECT_THROW((void)view_->getImportedAccountAlias(), shared::ValueError);
}

// QML handlers can refer to signal parameters by name, so an empty or generated name would break
// them.
TEST_F(StartupViewTest, SlotParametersCarryTheirNames) {
  const QMetaObject* meta = qt(*view_)->metaObject();
  // Starting at methodOffset() skips the methods inherited from QObject, whose names are not the
  // view's to choose.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    for (const QByteArray& name : method.parameterNames()) {
      // Rejects an empty name and "arg" followed by a digit: "arg0" fails, while "arg" and
      // "argument" pass. The size check comes before name[3], so a three-letter name is never read
      // past its end.
      EXPECT_FALSE(name.isEmpty() || (name.startsWith("arg") && name.size() > 3 &&
                                      std::isdigit(static_cast<unsigned char>(name[3]))))
          << method.methodSignature().constData() << " " << name.constData();
    }
  }
  // Lookup goes by parameter types, not names; -1 means there is no such method, and the assertion
  // stops the test before that index is used.
  const int setPassword = meta->indexOfMethod("setPassword(QString)");
  ASSERT_GE(setPassword, 0);
  EXPECT_EQ(meta->method(setPassword).parameterNames(), QList<QByteArray>{"value"});
}

// The screens' contract in the order of its tables, each property read-only
// with its notify signal; the damaged-store text follows at the end.
TEST(StartupViewContractTest, SignalsSlotsAndPropertiesInTheirOrder) {
  // The contract is read from the bridged type itself, so no view or module is needed. The lists
  // are compared whole: an added, missing, renamed or moved entry fails, and a new member has to
  // be entered here at the same place.
  const auto& meta = View::bridgedType().metaObject();
  EXPECT_EQ(velkor::test::signalNames(meta),
            (std::vector<std::string>{
                "startUpUIRaised", "appStateChanged", "logOut", "generatedAccountsModelChanged",
                "importedAccountChanged", "startupError", "accountImportSuccess",
                "selectedLoginAccountChanged", "loginAccountsModelChanged", "accountLoginError",
                "obtainingPasswordError", "obtainingPasswordSuccess", "mondrelDataChanged",
                "remainingAttemptsChanged", "displayMondrelSharedModuleFlow",
                "destroyMondrelSharedModuleFlow", "fetchingDataModelChanged",
                "localPairingDuduveChanged", "profilesErrorChanged"}));
  // Slots are listed with parameter names in place of types, so renaming a parameter counts as a
  // change of the contract too.
  EXPECT_EQ(velkor::test::slotSignatures(meta),
            (std::vector<std::string>{"getCurrentStartupState()",
                                      "getMondrelSharedModule()",
                                      "onBackActionClicked()",
                                      "onPrimaryActionClicked()",
                                      "onSecondaryActionClicked()",
                                      "onTertiaryActionClicked()",
                                      "onQuaternaryActionClicked()",
                                      "onQuinaryActionClicked()",
                                      "showBeforeGetStartedPopup()",
                                      "beforeGetStartedPopupAccepted()",
                                      "getAppState()",
                                      "getGeneratedAccountsModel()",
                                      "getImportedAccountAlias()",
                                      "getImportedAccountAddress()",
                                      "getImportedAccountPubKey()",
                                      "generateImage(imageUrl,aX,aY,bX,bY)",
                                      "getCroppedProfileImage()",
                                      "setDisplayName(value)",
                                      "getDisplayName()",
                                      "setPassword(value)",
                                      "setDefaultWalletEmoji(emoji)",
                                      "getPassword()",
                                      "setPin(value)",
                                      "getPin()",
                                      "setPuk(value)",
                                      "getPasswordStrengthScore(password,userName)",
                                      "validMnemonic(mnemonic)",
                                      "getSelectedLoginAccount()",
                                      "setSelectedLoginAccountByIndex(index)",
                                      "getLoginAccountsModel()",
                                      "checkRepeatedMondrelPinWhileTyping(pin)",
                                      "getSeedPhrase()",
                                      "getMondrelData()",
                                      "getRemainingAttempts()",
                                      "getFetchingDataModel()",
                                      "setConnectionString(connectionString)",
                                      "getConnectionString()",
                                      "getLocalPairingState()",
                                      "getLocalPairingError()",
                                      "getLocalPairingName()",
                                      "getLocalPairingColorId()",
                                      "getLocalPairingColorHash()",
                                      "getLocalPairingImage()",
                                      "getLocalPairingInstallationId()",
                                      "getLocalPairingInstallationName()",
                                      "getLocalPairingInstallationDeviceType()",
                                      "validateLocalPairingConnectionString(connectionString)",
                                      "getProfilesError()"}));
  // Each entry is the property's name, a colon and its notify signal. Nothing after the colon
  // means there is no notify signal, so QML bindings to currentStartupState and
  // mondrelSharedModule are not refreshed by one. Properties that share a signal are all re-read
  // when it fires.
  EXPECT_EQ(
      velkor::test::propertySignatures(meta),
      (std::vector<std::string>{"currentStartupState:",
                                "mondrelSharedModule:",
                                "appState:appStateChanged",
                                "generatedAccountsModel:generatedAccountsModelChanged",
                                "importedAccountAlias:importedAccountChanged",
                                "importedAccountAddress:importedAccountChanged",
                                "importedAccountPubKey:importedAccountChanged",
                                "selectedLoginAccount:selectedLoginAccountChanged",
                                "loginAccountsModel:loginAccountsModelChanged",
                                "mondrelData:mondrelDataChanged",
                                "remainingAttempts:remainingAttemptsChanged",
                                "fetchingDataModel:fetchingDataModelChanged",
                                "localPairingState:localPairingDuduveChanged",
                                "localPairingError:localPairingDuduveChanged",
                                "localPairingName:localPairingDuduveChanged",
                                "localPairingColorId:localPairingDuduveChanged",
                                "localPairingColorHash:localPairingDuduveChanged",
                                "localPairingImage:localPairingDuduveChanged",
                                "localPairingInstallationId:localPairingDuduveChanged",
                                "localPairingInstallationName:localPairingDuduveChanged",
                                "localPairingInstallationDeviceType:localPairingDuduveChanged",
                                "profilesError:profilesErrorChanged"}));
}

// Tries a selection of the base's operations, with and without return values. The base can be
// instantiated, so an operation without an override shows up as an exception at run time and not
// as a compile error.
TEST(StartupInterfaceTest, EveryOperationRefusesWithoutAnOverride) {
  StartupInterface bare;
  const std::vector<std::function<void()>> calls = {
      [&] { bare.dispose(); },
      [&] { bare.load(); },
      [&] { (void)bare.getMondrelSharedModule(); },
      [&] { (void)bare.getImportedAccount(); },
      [&] { (void)bare.getPasswordStrengthScore("a", "b"); },
      [&] { (void)bare.validMnemonic("x"); },
      [&] { bare.onNodeLogin(""); },
      [&] { bare.onMondrelResponse("mondrel.flow-result", {}); },
      [&] { bare.onFetchingFromZuvoMessageReceived(1, "profile", 1, 1); },
      [&] { bare.onLocalPairingDuduveUpdate(devices::LocalPairingDuduve{}); },
      [&] { bare.onReencryptionProcessFinished(); },
  };
  for (const auto& call : calls) {
    try {
      call();
      // Reached only if the call returned. ADD_FAILURE records the failure and goes on, so the
      // remaining operations are still tried.
      ADD_FAILURE() << "no refusal";
    } catch (const shared::ValueError& refusal) {
      EXPECT_STREQ(refusal.what(), "No implementation available");
    }
  }
}

}  // namespace
}  // namespace velkor::startup::test
