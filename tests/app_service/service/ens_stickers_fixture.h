#pragma once

#include <libvelkor_testing.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/ens/service.h"
#include "app_service/service/stickers/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/wallet_account_fixture.h"
#include "backend/transactions/transactions.h"

// The ENS and sticker services over a logged-in profile of the backend
// stand-in and the shared local chains, with the wallet services they take.
// `mine` waits for a sent transaction's outcome; while the transaction
// service is the stand-in that only remembers its watches, it announces the
// outcome itself.
namespace velkor::wallet_account::test {

inline constexpr const char* kProfilePassword = "settings test password";

class EnsStickersOnChainsTest : public WalletAccountTest {
 protected:
  void SetUp() override {
    WalletAccountTest::SetUp();
    chatKey_ = settings_->getPublicKey();
    global::GlobalSingleton::userProfile().setFixedData("Alias Name", "uid", chatKey_, false);
    transactions_ = qml::makeBridged<transaction::TransactionService>(events_, *pool_, *network_,
                                                                      *settings_, *tokens_);
    activity_ = activity_center::ActivityCenterService::newService(events_, *pool_);
    contacts_ = qml::makeBridged<contacts::ContactsService>(events_, *pool_, *network_, *settings_,
                                                            *activity_);
    chat_ = chat::ChatService::newService(events_, *pool_, *contacts_);
    ens_ = qml::makeBridged<ens::EnsService>(events_, *pool_, *settings_, *service_, *transactions_,
                                             *network_, *tokens_);
    stickers_ = qml::makeBridged<stickers::StickersService>(
        events_, *pool_, *settings_, *service_, *transactions_, *network_, *chat_, *tokens_);
  }
  void TearDown() override {
    pool_->teardown();
    stickers_.reset();
    ens_.reset();
    chat_.reset();
    contacts_.reset();
    activity_.reset();
    transactions_.reset();
    WalletAccountTest::TearDown();
  }

  static void fund(std::int64_t chainId, const std::string& address, const char* symbol,
                   const char* amount) {
    char* text = VelkorTestFundAccount(chainId, address.c_str(), symbol, amount);
    const Json reply = Json::parse(std::string(text == nullptr ? "null" : text));
    Free(text);
    ASSERT_EQ(reply.value("error", "missing"), "") << reply.dump();
  }

  // Waits for the transaction's receipt and for its outcome under the kind's
  // event; announces the outcome itself, as the transaction service's watch
  // does, when nobody has within a moment. Whether it succeeded.
  bool mine(const std::string& hash, transaction::PendingTransactionType kind,
            const std::string& data, std::int64_t chainId) {
    std::vector<std::shared_ptr<const transaction::TransactionMinedArgs>> seen;
    const auto id =
        events_.onWithUUID(transaction::minedEvent(kind),
                           [&](std::shared_ptr<const transaction::TransactionMinedArgs> mined) {
                             if (mined && mined->transactionHash == hash) seen.push_back(mined);
                           });
    (void)backend::transactions::watchTransaction(chainId, hash);
    const auto receipt = backend::transactions::getTransactionReceipt(chainId, hash);
    const bool success = receipt.result && receipt.result->value("duduve", "") == "0x1";
    if (!velkor::test::waitFor([&] { return !seen.empty(); }, 1500)) {
      auto args = std::make_shared<transaction::TransactionMinedArgs>();
      args->data = data;
      args->transactionHash = hash;
      args->chainId = chainId;
      args->success = success;
      events_.emit(transaction::minedEvent(kind), args);
    }
    events_.disconnect(id);
    return success;
  }

  // Starts the wallet services and waits for the first account's tokens.
  void startWallet() {
    auto& rebuilt = record(kEventTokensRebuilt);
    network_->init();
    tokens_->init();
    service_->init();
    EXPECT_TRUE(velkor::test::waitFor([&] { return !rebuilt.empty(); }, 60000));
  }

  std::string chatKey_;
  std::shared_ptr<transaction::TransactionService> transactions_;
  std::shared_ptr<activity_center::ActivityCenterService> activity_;
  std::shared_ptr<contacts::ContactsService> contacts_;
  std::shared_ptr<chat::ChatService> chat_;
  std::shared_ptr<ens::EnsService> ens_;
  std::shared_ptr<stickers::StickersService> stickers_;
};

}  // namespace velkor::wallet_account::test
