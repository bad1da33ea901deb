/*
 * Sets up a logged-in profile, the services over it and a simulated card, so that a test can walk
 * the card popup through whole key pair flows. A press goes through the step's wrapper; card work,
 * pool tasks and the held host answer then move forward in settle, which waitForState repeats
 * until the wanted step shows. The event handlers registered in SetUp record what the popup
 * reports and release it when its flow ends, so popup_ can become null in the middle of a test.
 * The services are built on one another, and TearDown takes them down from the popup inwards.
 * Process-wide values and singletons are changed for the run and put back or disposed of at the
 * end.
 */
#pragma once

#include <libmondrel_testing.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QObject>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/make_section_chat_active_args.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_success_state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/privacy/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/database_block.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "entry/signal_target.h"
#include "qml_bridge/logic/q_object.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::mondrel_popup::test {

// Registered as a secret in SetUp, so a log line that holds this PIN fails the test.
inline constexpr const char* kKeyPairWalkPin = "123456";
// Serves both as the path to derive and as the key under which the derived account is found in the
// answer.
inline constexpr const char* kSeedKeyPairPath = "m/44'/60'/0'/0/0";

// The card popup of the main shell over every service it uses: a logged-in
// profile made from a generated phrase (its mnemonic still kept), the wallet
// over that profile, and the card stand-in, whose answers take the program's
// own way to the popup. Buttons are pressed as QML does, through the step's
// wrapper. The host answers authentication requests with `hostPassword_`
// and releases the popup when its flow ends. No log line may hold a secret
// (the base checks).
class KeyPairWalkTest : public accounts::test::AccountsServiceTest {
 protected:
  using F = MondrelPopupFlowType;
  using T = MondrelPopupStateType;
  // Adds nothing to the interface: the module needs a delegate to be built with, while the tests
  // learn what the popup did from the events SetUp listens to.
  struct Host : MondrelPopupDelegateInterface {};

  void SetUp() override {
    // Kept before the base SetUp runs, because the data paths below must already point into this
    // test's own directory when the base starts its services.
    savedValues_ = constants::processValues();
    constants::ProcessValues values = savedValues_;
    values.paths = constants::dataPathsFor((dir_.path() / "app").string());
    constants::setProcessValues(values);
    unsetenv("TEST_ENVIRONMENT");
    AccountsServiceTest::SetUp();
    profile_ = createGeneratedProfile("Alice");
    ASSERT_TRUE(service_->getLoggedInAccount().isValid());

    // From here each service takes the ones before it as arguments, so the order is fixed: network
    // needs settings, tokens need network, and the wallet needs all three.
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    tokens_ = qml::makeBridged<token::TokenService>(events_, *pool_, *network_);
    wallet_ = qml::makeBridged<wallet_account::WalletAccountService>(
        events_, *pool_, *settings_, *service_, *tokens_, *network_);
    wallet_->init();
    privacy_ = privacy::PrivacyService::newService(events_, *settings_, *service_);
    mnemonic_ = privacy_->getMnemonic();
    ASSERT_FALSE(mnemonic_.empty());
    // Registered before the popup exists, so the phrase is already known as a secret during the
    // whole walk.
    registerSecret(mnemonic_);
    registerSecret(kKeyPairWalkPin);

    ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    std::filesystem::create_directories(dir_.path() / "data" / "mondrel");
    mondrel_ = mondrel::MondrelService::newService(
        events_, *pool_, (dir_.path() / "data" / "mondrel" / "pairings.json").string());
    ASSERT_EQ(mondrel_->init(), "");
    // The card library's signals need a receiver, so the target is set before the signal handling
    // is installed.
    entry::mondrelServiceTarget().set(mondrel_->vptr());
    entry::setupRemoteSignalsHandling();

    auto& profile = global::GlobalSingleton::userProfile();
    profile.setFixedData("Alice", profile_.keyUid, "0xpub", false);
    global::GlobalSingleton::localAccountSettings().setFileName("walker");
    global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue("store");

    // The payload is copied before the popup is disposed of, so terminated_ stays readable once
    // popup_ is null. The null check lets a second end event be recorded too.
    events_.on(kSharedMondreModuleFlowTerminated,
               [this](std::shared_ptr<const SharedMondreModuleFlowTerminatedArgs> payload) {
                 ASSERT_NE(payload, nullptr);
                 terminated_.push_back(*payload);
                 if (popup_ != nullptr) popup_->dispose();
                 popup_.reset();
               });
    events_.on(kSharedMondreModuleAuthenticateUser,
               [this](std::shared_ptr<const SharedMondreModuleAuthenticationArgs> request) {
                 ASSERT_NE(request, nullptr);
                 ++authenticationRequests_;
                 // The main shell answers on a later turn, after its own popup.
                 pendingAnswer_ = std::make_shared<SharedMondreModuleArgs>();
                 // The popup takes only an answer that carries its own identifier, so the one from
                 // the request is sent back unchanged.
                 pendingAnswer_->uniqueIdentifier = request->uniqueIdentifier;
                 pendingAnswer_->password = hostPassword_;
               });
    events_.on(wallet_account::kEventNewMondrelSet,
               [this](std::shared_ptr<const wallet_account::MondrelArgs> payload) {
                 cardRecordings_.push_back(payload != nullptr && payload->success);
               });
    events_.on(global::kMakeSectionChatActive, [this] { ++walletShown_; });
    // The quit action is shared by the whole process; here it only counts, so a walk that ends in
    // a quit does not stop the test program.
    KeyPairMigrateSuccessState::appQuit() = [this] { ++quits_; };
    popup_ = MondrelPopupModule::newModule(host_, "MainModule", events_, *mondrel_, settings_.get(),
                                           network_.get(), privacy_.get(), service_.get(),
                                           wallet_.get(), nullptr);
  }

  void TearDown() override {
    // What the popup and the services said, to tell why a walk stopped.
    if (HasFailure()) {
      for (const auto& line : logs_.lines()) {
        if (line.line.rfind("DBG", 0) != 0) std::cerr << line.line << "\n";
      }
    }
    // The popup goes first, since it was given plain pointers to the services released below.
    if (popup_ != nullptr) popup_->dispose();
    popup_.reset();
    // A flow may still be running on the card. It is cancelled, waited for and its queued events
    // delivered before the signal target is cleared, so late answers still find a receiver.
    mondrel_->cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    velkor::test::drainEvents();
    entry::mondrelServiceTarget().clear();
    pool_->teardown();
    mondrel_->dispose();
    mondrel_.reset();
    // Released in reverse order of construction: wallet before tokens, tokens before network,
    // network before settings.
    privacy_.reset();
    wallet_.reset();
    tokens_.reset();
    network_.reset();
    settings_.reset();
    // The walk opened the process-wide profile settings and user profile, as
    // a logged-in app does; the tests after it start without them.
    global::GlobalSingleton::dispose();
    KeyPairMigrateSuccessState::appQuit() = [] {};
    MondrelTestReset();
    MondrelTestUseStateFile(nullptr);
    AccountsServiceTest::TearDown();
    // Comes after the base TearDown, so the base still sees the same paths it was set up with.
    constants::setProcessValues(savedValues_);
  }

  MondrelPopupController& controller() { return *popup_->controller(); }
  MondrelPopupView& view() { return *popup_->view(); }

  // Once the flow has ended there is no view to ask, and "gone" stands for that;
  // waitForState("gone") therefore waits for the popup's end.
  [[nodiscard]] std::string stateType() {
    if (popup_ == nullptr) return "gone";
    return view().stateWrapper()->getStateType();
  }

  // Lets the card, the tasks and the host answer.
  void settle() {
    // One round is not enough when an answer starts more work: a card answer can start a task,
    // whose result can ask the host, whose answer goes back to the card. Four rounds cover such
    // chains within one call.
    for (int i = 0; i < 4; ++i) {
      MondrelTestWaitIdle(2000);
      velkor::test::finishTasks(*pool_, 1);
      if (pendingAnswer_ != nullptr) {
        // The answer is taken out of the slot before it is sent. A handler that asks for
        // authentication again during emit fills the empty slot, and that new request is kept for
        // the next round.
        auto answer = std::move(pendingAnswer_);
        pendingAnswer_.reset();
        events_.emit(kSharedMondreModuleUserAuthenticated, std::move(answer));
      }
    }
  }

  bool waitForState(const std::string& state) {
    return velkor::test::waitFor(
        [&] {
          // Waiting also drives the walk: without settle in the condition, neither the pool's
          // tasks nor the host's answer would move on between two looks at the step.
          settle();
          return stateType() == state;
        },
        20000);
  }

  // A button of the step, pressed as QML does.
  void press(const char* action) {
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // line.
    ASSERT_NE(popup_, nullptr);
    auto* wrapper = reinterpret_cast<QObject*>(view().stateWrapper()->vptr());
    ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, action));
    velkor::test::drainEvents();
  }

  // Primary pressed twice before the step could react to the first.
  void pressPrimaryTwice() {
    ASSERT_NE(popup_, nullptr);
    auto* wrapper = reinterpret_cast<QObject*>(view().stateWrapper()->vptr());
    ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, "doPrimaryAction"));
    // No events are drained between the two calls, so the popup has not handled the first press
    // when the second is made.
    ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, "doPrimaryAction"));
    velkor::test::drainEvents();
  }

  // A blank card in the reader answers the first steps of every setup flow:
  // it is recognised, gets a PIN, and asks for the keys.
  void createPin() {
    ASSERT_TRUE(waitForState("RecognizedMondrel")) << stateType();
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "CreatePin");
    view().setPin(kKeyPairWalkPin);
    press("doSecondaryAction");
    ASSERT_EQ(stateType(), "RepeatPin");
    // The check also records whether the PINs match, so it has to run before the press that
    // confirms the repeated PIN.
    EXPECT_TRUE(view().checkRepeatedMondrelPinWhileTyping(kKeyPairWalkPin));
    // The PIN goes on its way here without a wait for the outcome; the caller waits for the step
    // its own flow shows next.
    press("doSecondaryAction");
  }

  // The words of a phrase.
  static std::vector<std::string> words(const std::string& phrase) {
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start <= phrase.size()) {
      // Without a further space the end is the phrase's length, so the last word is taken and
      // start moves past the size, which ends the loop. "a b" gives two words, "a b  c" four with
      // an empty one between the two spaces, and an empty phrase one empty word.
      const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
      list.push_back(phrase.substr(start, end - start));
      start = end + 1;
    }
    return list;
  }

  // The address and public key of each path of a phrase.
  static nlohmann::json derive(const std::string& phrase, const std::vector<std::string>& paths) {
    std::string request =
        nlohmann::json{{"mnemonicPhrase", phrase}, {"paths", paths}, {"Bip39Passphrase", ""}}
            .dump();
    char* text = CreateAccountFromMnemonicAndDeriveAccountsForPaths(request.data());
    // The text belongs to the library, so it is copied before Free. A missing answer becomes the
    // JSON null.
    const std::string copy = text != nullptr ? text : "null";
    Free(text);
    // With exceptions turned off, unreadable text gives a discarded value instead of a throw.
    return nlohmann::json::parse(copy, nullptr, false);
  }

  // A seed key pair in the wallet with one account; its key uid.
  std::string addSeedKeyPair(const std::string& phrase, const std::string& name) {
    const nlohmann::json keys = derive(phrase, {kSeedKeyPairPath});
    auto account = std::make_shared<wallet_account::WalletAccountDto>();
    account->name = name + " account";
    account->path = kSeedKeyPairPath;
    // The derived accounts are keyed by path. The address and key uid at the top level belong to
    // the phrase's master key and are passed to the wallet separately below.
    account->address = keys["derived"][kSeedKeyPairPath]["address"].get<std::string>();
    account->publicKey = keys["derived"][kSeedKeyPairPath]["publicKey"].get<std::string>();
    account->walletType = "seed";
    account->colorId = "primary";
    account->emoji = "x";
    const std::string keyUid = keys["keyUid"].get<std::string>();
    // An empty string means success. A failure is recorded but does not stop the helper, so the
    // key uid is returned either way.
    EXPECT_EQ(wallet_->addNewSeedPhraseKeypair(phrase, accounts::test::kPassword, true, keyUid,
                                               name, keys["address"].get<std::string>(), {account}),
              "");
    return keyUid;
  }

  static nlohmann::json card() {
    char* text = MondrelTestHardwareState();
    const std::string copy = text != nullptr ? text : "";
    Free(text);
    return nlohmann::json::parse(copy, nullptr, false)["cards"]["card-1"];
  }

  // Empty both when no key pair is being processed and when it has no accounts model, so a test
  // that needs to tell them apart must look at the view.
  [[nodiscard]] std::vector<shared_models::KeyPairAccountItemPtr> processedAccounts() {
    const auto item = view().getKeyPairForProcessing();
    if (item == nullptr || item->getAccountsModel() == nullptr) return {};
    return item->getAccountsModel()->getItems();
  }

  [[nodiscard]] bool flagSet(PredefinedMondrelData flag) {
    return isPredefinedMondrelDataFlagSet(view().getMondrelData(), flag);
  }

  // Put back by TearDown, since these values are shared by the whole process.
  constants::ProcessValues savedValues_;
  accounts::AccountDto profile_;
  std::string mnemonic_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<token::TokenService> tokens_;
  std::shared_ptr<wallet_account::WalletAccountService> wallet_;
  std::shared_ptr<privacy::PrivacyService> privacy_;
  std::shared_ptr<mondrel::MondrelService> mondrel_;
  // Declared before popup_, which is built with a reference to it, and so destroyed after it.
  Host host_;
  std::unique_ptr<MondrelPopupModule> popup_;
  std::vector<SharedMondreModuleFlowTerminatedArgs> terminated_;
  // Holds one answer at a time: a second request before the next settle replaces the first.
  std::shared_ptr<SharedMondreModuleArgs> pendingAnswer_;
  // Read when the request arrives, not when the answer is sent, so a test that wants a refused
  // password must change it before the popup asks.
  std::string hostPassword_ = accounts::test::kPassword;
  int authenticationRequests_ = 0;
  // One entry for each event, in order; an event without a payload counts as a failure.
  std::vector<bool> cardRecordings_;
  int walletShown_ = 0;
  int quits_ = 0;
};

}  // namespace velkor::mondrel_popup::test
