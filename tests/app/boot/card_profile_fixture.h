#pragma once

#include <libmondrel_testing.h>

#include <string>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/mondrel/service.h"
#include "entry/signal_target.h"

namespace velkor::boot::test {

inline constexpr const char* kCardPin = "314159";
inline constexpr const char* kCardPuk = "271828182845";

// The app over a simulated card kept in the test's data folder. The card's
// answers take the program's own way to the smart-card service.
class CardAppTest : public AppControllerTest {
 protected:
  void SetUp() override {
    AppControllerTest::SetUp();
    ASSERT_EQ(MondrelTestUseStateFile((dataFolder_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
  }

  void TearDown() override {
    if (controller_) controller_->mondrelService().cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    velkor::test::drainEvents();
    entry::mondrelServiceTarget().clear();
    AppControllerTest::TearDown();
    MondrelTestUseStateFile(nullptr);
  }

  void hearTheCard() {
    entry::mondrelServiceTarget().set(controller_->mondrelService().vptr());
    entry::setupRemoteSignalsHandling();
  }

  // Waits until the card service's last answer has this response type.
  bool cardAnswered(const std::string& type, int timeoutMs = 20000) {
    return velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(200);
          return controller_->mondrelService().getLastReceivedMondrelData().first == type;
        },
        timeoutMs);
  }

  // A first start with a card that already holds keys: the card's keys make
  // a smart-card profile, which is then logged in and loaded. The keys are
  // new to each test, so that tests sharing the session's keyring never read
  // each other's secrets.
  accounts::AccountDto startAndLogInWithCard() {
    createController();
    controller_->start();
    hearTheCard();
    accounts::AccountsService& accounts = controller_->accountsService();
    (void)accounts.openedAccounts();
    const auto generated = accounts.generatedAccounts();
    EXPECT_FALSE(generated.empty());
    if (generated.empty()) return {};
    EXPECT_EQ(MondrelTestLoadSeedPhrase(generated.front().mnemonic.c_str(), kCardPin, kCardPuk), 1);
    mondrel::MondrelService& card = controller_->mondrelService();
    card.startRecoverAccountFlow(0, "", "", false);
    EXPECT_TRUE(cardAnswered("mondrel.action.enter-pin"));
    card.enterPin(kCardPin);
    EXPECT_TRUE(cardAnswered("mondrel.flow-result"));
    const auto exported = card.getLastReceivedMondrelData().second;
    EXPECT_EQ(exported.error, "");
    cardKey_ = exported.encryptionKey.publicKey;
    EXPECT_EQ(accounts.setupAccountMondrel(exported, "Card", false), "");
    EXPECT_EQ(controller_->userLoggedIn(false), "");
    controller_->finishAppLoading();
    card.cleanReceivedMondrelData();
    return accounts.getLoggedInAccount();
  }

  // The public key the card derives for the profile's data: the profile's
  // password.
  std::string cardKey_;
};

}  // namespace velkor::boot::test
