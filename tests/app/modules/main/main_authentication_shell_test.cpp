// The shell's authentication popup as a screen asks for it, for a password
// profile and a smart-card profile: the secret typed, or read from the
// keychain (the test session's private keyring), and the card that refuses
// the PIN until it is blocked.
#include <libmondrel_testing.h>

#include <QQmlContext>
#include <QVariant>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/boot/card_profile_fixture.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/keychain/service.h"

namespace velkor::boot::test {
namespace {

// A requester no module of the app acts on: the shell answers each
// requester under its own identifier.
constexpr const char* kRequester = "TestScreen-Authentication";

struct Answer {
  std::string password;
  std::string pin;
  std::string keyUid;
};

class ShellAuthenticationTest : public CardAppTest {
 protected:
  void SetUp() override {
    CardAppTest::SetUp();
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
        << "run under: dbus-run-session -- scripts/with-session-services";
  }

  core::EventEmitter& bus() { return foundation_->events(); }

  // After the login: every answer and every display of the popup is kept.
  void listen() {
    bus().on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](std::shared_ptr<const mondrel_popup::SharedMondreModuleArgs> answer) {
               if (answer != nullptr && answer->uniqueIdentifier == kRequester)
                 answers_.push_back({answer->password, answer->pin, answer->keyUid});
             });
    bus().on(mondrel_popup::kSharedMondreModuleDisplayPopup, [this] { ++displays_; });
  }

  void ask(const std::string& keyUid) {
    auto request = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
    request->uniqueIdentifier = kRequester;
    request->keyUid = keyUid;
    bus().emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, request);
  }

  static void biometrics(bool on) {
    global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue(on ? "store"
                                                                               : "notNow");
  }

  // The popup as QML sees it: the shell's mondrelSharedModule.
  static QObject* flow() {
    QObject* main = qtEngine().rootContext()->contextProperty("mainModule").value<QObject*>();
    return main == nullptr ? nullptr : main->property("mondrelSharedModule").value<QObject*>();
  }
  static std::string step() {
    QObject* popup = flow();
    if (popup == nullptr) return "none";
    auto* state = popup->property("currentState").value<QObject*>();
    return state == nullptr ? "none" : state->property("stateType").toString().toStdString();
  }
  static bool reaches(const std::string& expected) {
    return velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(200);
          return step() == expected;
        },
        20000);
  }
  bool answered(std::size_t count) {
    return velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(200);
          return answers_.size() >= count;
        },
        20000);
  }
  // A button press as the popup's screen makes it: queued through the step.
  static void press(const char* action) {
    QObject* popup = flow();
    ASSERT_NE(popup, nullptr) << action;
    auto* state = popup->property("currentState").value<QObject*>();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(state, action));
    velkor::test::drainEvents();
  }
  static void type(const char* slot, const std::string& value) {
    ASSERT_NE(flow(), nullptr);
    ASSERT_TRUE(
        QMetaObject::invokeMethod(flow(), slot, Q_ARG(QString, QString::fromStdString(value))));
  }
  static int flags() {
    const QString data = flow() == nullptr ? QString() : flow()->property("mondrelData").toString();
    return data.isEmpty() ? 0 : data.toInt();
  }

  std::string profileKeyUid() { return controller_->accountsService().getLoggedInAccount().keyUid; }
  // Writes or reads the profile's secret in the keychain, as the app does.
  void keep(const std::string& secret) {
    bool done = false;
    const auto id = bus().onWithUUID(keychain::kKeychainServiceSuccess, [&] { done = true; });
    controller_->keychainService().storeData(profileKeyUid(), secret);
    EXPECT_TRUE(velkor::test::waitFor([&] { return done; }, 10000));
    bus().disconnect(id);
  }
  std::optional<std::string> kept() {
    std::optional<std::string> data;
    bool done = false;
    const auto ok = bus().onWithUUID(keychain::kKeychainServiceSuccess,
                                     [&](const keychain::KeychainServiceArgs& a) {
                                       data = a.data;
                                       done = true;
                                     });
    const auto failed = bus().onWithUUID(keychain::kKeychainServiceError, [&] { done = true; });
    controller_->keychainService().tryToObtainData(profileKeyUid());
    EXPECT_TRUE(velkor::test::waitFor([&] { return done; }, 10000));
    bus().disconnect(ok);
    bus().disconnect(failed);
    return data;
  }
  void expectNoSecretLogged(const std::vector<std::string>& secrets) {
    for (const auto& line : logs_.lines()) {
      for (const auto& secret : secrets)
        EXPECT_EQ(line.line.find(secret), std::string::npos) << line.line;
    }
  }

  std::vector<Answer> answers_;
  int displays_ = 0;
};

TEST_F(ShellAuthenticationTest, APasswordProfilesKeychainPasswordEndsTheFlowUnseen) {
  startAndLogIn();
  listen();
  biometrics(true);
  keep(kPassword);
  ask("");
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(answers_[0].password, kPassword);
  EXPECT_EQ(answers_[0].keyUid, profileKeyUid());
  // Nobody was asked to look at a popup.
  EXPECT_EQ(displays_, 0);
  EXPECT_EQ(flow(), nullptr);
}

TEST_F(ShellAuthenticationTest, AStaleKeychainPasswordIsTypedAgainAndReplaced) {
  startAndLogIn();
  listen();
  biometrics(true);
  keep("the password before the change");
  ask("");
  ASSERT_TRUE(reaches("EnterBiometricsPassword")) << step();
  EXPECT_EQ(displays_, 1);
  type("setPassword", "still not it");
  press("doPrimaryAction");
  ASSERT_TRUE(reaches("WrongBiometricsPassword")) << step();
  EXPECT_NE(flags() & 8, 0);
  // No limit on password attempts: the step stays.
  type("setPassword", "not it either");
  press("doPrimaryAction");
  EXPECT_EQ(step(), "WrongBiometricsPassword");
  EXPECT_TRUE(answers_.empty());
  type("setPassword", kPassword);
  press("doPrimaryAction");
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(answers_[0].password, kPassword);
  EXPECT_EQ(flow(), nullptr);
  // The accepted password replaced the stale one.
  std::optional<std::string> found;
  velkor::test::waitFor([&] { return (found = kept()) == kPassword; });
  EXPECT_EQ(found, std::optional<std::string>(kPassword));
  expectNoSecretLogged({kPassword, "still not it", "the password before the change"});
}

TEST_F(ShellAuthenticationTest, AnEmptyKeychainOffersTheTypedPasswordWhichIsNotKept) {
  startAndLogIn();
  listen();
  biometrics(true);
  ask("");
  ASSERT_TRUE(reaches("BiometricsPasswordFailed")) << step();
  // Trying again asks the keychain again: still nothing there. The step is
  // the same before and after that answer, so the answer itself is awaited.
  int keychainMisses = 0;
  const auto missed = bus().onWithUUID(keychain::kKeychainServiceError, [&] { ++keychainMisses; });
  press("doPrimaryAction");
  ASSERT_TRUE(velkor::test::waitFor([&] { return keychainMisses >= 1; }, 20000));
  bus().disconnect(missed);
  ASSERT_TRUE(reaches("BiometricsPasswordFailed")) << step();
  press("doSecondaryAction");
  ASSERT_TRUE(reaches("EnterPassword")) << step();
  type("setPassword", kPassword);
  press("doPrimaryAction");
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(answers_[0].password, kPassword);
  EXPECT_EQ(kept(), std::nullopt);
}

TEST_F(ShellAuthenticationTest, ACancelledPasswordAnswersWithoutSecrets) {
  startAndLogIn();
  listen();
  ask("");
  ASSERT_TRUE(reaches("EnterPassword")) << step();
  // Asking for biometrics with the keychain not chosen changes nothing.
  press("doSecondaryAction");
  EXPECT_EQ(step(), "EnterPassword");
  press("doCancelAction");
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(answers_[0].password + answers_[0].pin + answers_[0].keyUid, "");
  EXPECT_EQ(flow(), nullptr);
}

// A smart-card profile with biometrics on: the PIN comes from the keychain
// once the user confirms; what the keychain holds decides the next step.
struct KeychainPinCase {
  const char* name;
  std::optional<const char*> keptPin;
  int pinRetries;
  const char* stepAfterKeychain;  // "none" when the flow ended there
  bool typeAfterSecondary;        // leaves the step for EnterPin first
  bool ends;                      // the typed PIN ends the flow
  std::optional<const char*> keptAfter;
  friend void PrintTo(const KeychainPinCase& c, std::ostream* os) { *os << c.name; }
};

class KeychainPinTest : public ShellAuthenticationTest,
                        public ::testing::WithParamInterface<KeychainPinCase> {};

TEST_P(KeychainPinTest, TheCardTakesTheKeychainsPinOrTheTypedOne) {
  const KeychainPinCase& c = GetParam();
  const auto profile = startAndLogInWithCard();
  ASSERT_TRUE(global::GlobalSingleton::userProfile().getIsMondrelUser());
  listen();
  biometrics(true);
  if (c.keptPin) keep(*c.keptPin);
  ASSERT_EQ(MondrelTestSetRetries(c.pinRetries, 5), 1);
  ask(profile.keyUid);
  ASSERT_TRUE(reaches("BiometricsReadyToSign")) << step();
  press("doPrimaryAction");
  if (std::string(c.stepAfterKeychain) != "none") {
    ASSERT_TRUE(reaches(c.stepAfterKeychain)) << step();
    EXPECT_TRUE(answers_.empty());
    if (c.typeAfterSecondary) {
      press("doSecondaryAction");
      ASSERT_TRUE(reaches("EnterPin")) << step();
    }
    if (c.ends) {
      type("setPin", kCardPin);
      press("doPrimaryAction");
    } else {
      press("doCancelAction");
    }
  }
  ASSERT_TRUE(answered(1)) << step();
  const Answer& answer = answers_[0];
  if (c.ends) {
    EXPECT_EQ(answer.pin, kCardPin);
    EXPECT_EQ(answer.keyUid, profile.keyUid);
    EXPECT_FALSE(answer.password.empty());
  } else {
    EXPECT_EQ(answer.password + answer.pin + answer.keyUid, "");
  }
  EXPECT_EQ(flow(), nullptr);
  std::optional<std::string> expected;
  if (c.keptAfter) expected = *c.keptAfter;
  // The popup's own write may still be on its way.
  std::optional<std::string> found;
  velkor::test::waitFor([&] { return (found = kept()) == expected; });
  EXPECT_EQ(found, expected);
  expectNoSecretLogged({kCardPin});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeychainPinTest,
    ::testing::Values(
        KeychainPinCase{"KeptPin", kCardPin, 3, "none", false, true, kCardPin},
        // The card refuses the kept PIN: typed here, and it replaces the kept one.
        KeychainPinCase{"RefusedPin", "000000", 3, "WrongKeychainPin", false, true, kCardPin},
        // Not a PIN at all: typed instead, and offered to the keychain.
        KeychainPinCase{"NotAPin", "12345", 3, "BiometricsPinInvalid", true, true, kCardPin},
        // Nothing kept: typed instead, and the keychain is left as it was.
        KeychainPinCase{"NothingKept", std::nullopt, 3, "BiometricsPinFailed", true, true,
                        std::nullopt},
        // The refused PIN used the card's last attempt: blocked, only cancel.
        KeychainPinCase{"LastAttempt", "000000", 1, "MaxPinRetriesReached", false, false,
                        "000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellAuthenticationTest, ACardProfileTypesItsPinAndABlockedCardEndsUnfinished) {
  const auto profile = startAndLogInWithCard();
  listen();
  ask(profile.keyUid);
  ASSERT_TRUE(reaches("EnterPin")) << step();
  EXPECT_EQ(displays_, 1);
  // Two refusals show the attempts left.
  for (const int left : {2, 1}) {
    type("setPin", "000000");
    press("doPrimaryAction");
    ASSERT_TRUE(velkor::test::waitFor([&] {
      MondrelTestWaitIdle(200);
      return flow() != nullptr && flow()->property("remainingAttempts").toInt() == left;
    })) << step();
    EXPECT_EQ(step(), "WrongPin");
  }
  type("setPin", kCardPin);
  press("doPrimaryAction");
  ASSERT_TRUE(answered(1)) << step();
  EXPECT_EQ(answers_[0].pin, kCardPin);
  EXPECT_EQ(answers_[0].keyUid, profile.keyUid);

  // A card whose PIN is used up: blocked at once, the flow ends unanswered.
  ASSERT_EQ(MondrelTestSetRetries(0, 5), 1);
  ask(profile.keyUid);
  ASSERT_TRUE(reaches("MaxPinRetriesReached")) << step();
  press("doCancelAction");
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(answers_[1].password + answers_[1].pin + answers_[1].keyUid, "");
  expectNoSecretLogged({kCardPin});
}

}  // namespace
}  // namespace velkor::boot::test
