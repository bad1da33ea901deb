/*
 * Sets up a logged-in profile with the settings, network, token and transaction services for each
 * test, and takes it down again. The services are built in order of need, each from those before
 * it, and released in reverse. Tests drive them through the shared event emitter: one helper
 * publishes wallet signals there, another waits for a send to be announced and parses its result.
 * Only the settings and transaction services are initialised here; a test class that needs the
 * other two initialised does so after this SetUp.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/service.h"
#include "qml_bridge/logic/q_object.h"

// The transaction service with the services it takes, over a freshly
// logged-in profile of the backend stand-in.
namespace velkor::transaction::test {

using Json = nlohmann::ordered_json;

class TransactionServiceTest : public velkor::test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    tokens_ = qml::makeBridged<token::TokenService>(events_, *pool_, *network_);
    service_ =
        qml::makeBridged<TransactionService>(events_, *pool_, *network_, *settings_, *tokens_);
    service_->init();
  }
  void TearDown() override {
    // The order matters: the service stops listening, the pool is shut down while the services its
    // tasks work with still exist, and only then is each service released, before those it was
    // built from.
    service_->dispose();
    pool_->teardown();
    service_.reset();
    tokens_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }

  // A wallet signal as the signals manager publishes it.
  void deliverWallet(const std::string& eventType, const std::vector<std::string>& accounts) {
    auto signal = core::makeSignal<core::WalletSignal>(core::SignalType::Wallet);
    signal->eventType = eventType;
    signal->accounts = accounts;
    events_.emit(core::signalEvent(core::SignalType::Wallet), signal);
  }

  // The one "transactionSent" result, parsed.
  Json sentResult(velkor::test::Recorded<decltype(kEventTransactionSent)>& sent) {
    EXPECT_TRUE(velkor::test::waitFor([&] { return !sent.empty(); }, 60000));
    // EXPECT lets the code run on after a timeout, and back() on an empty recorder would be
    // undefined, so a null value is returned instead.
    if (sent.empty()) return Json();
    return Json::parse(sent.back()->result);
  }

  // Declared in order of need, so that even without TearDown the members would be destroyed in
  // reverse, dependents first.
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<token::TokenService> tokens_;
  std::shared_ptr<TransactionService> service_;
};

}  // namespace velkor::transaction::test
