#pragma once

#include <memory>

#include "app/modules/main/wallet_section/section_delegates.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/wallet_account_fixture.h"

// The services the wallet section's send, history and activity parts take,
// over a freshly logged-in profile of the backend stand-in, and a wallet
// section that counts the sub-modules that report loaded.
namespace velkor::wallet_section::test {

class Section : public TransactionsModuleDelegate, public SendModuleDelegate {
 public:
  void transactionsModuleDidLoad() override { ++loaded; }
  void sendModuleDidLoad() override { ++loaded; }
  int loaded = 0;
};

class WalletSectionTest : public wallet_account::test::WalletAccountTest {
 protected:
  void SetUp() override {
    WalletAccountTest::SetUp();
    currency_ = qml::makeBridged<currency::CurrencyService>(events_, *pool_, *tokens_, *settings_);
    transactions_ = qml::makeBridged<transaction::TransactionService>(events_, *pool_, *network_,
                                                                      *settings_, *tokens_);
  }
  // Modules made by a test go before the services.
  void TearDown() override {
    transactions_->dispose();
    pool_->teardown();
    transactions_.reset();
    currency_.reset();
    WalletAccountTest::TearDown();
  }

  void initServices() {
    network_->init();
    tokens_->init();
    currency_->init();
    service_->init();
    transactions_->init();
  }

  Section section_;
  std::shared_ptr<currency::CurrencyService> currency_;
  std::shared_ptr<transaction::TransactionService> transactions_;
};

}  // namespace velkor::wallet_section::test
