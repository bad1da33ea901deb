#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"

namespace velkor::transaction {

// Keeps transfer history and pending transactions. For now it is the least the app controller
// needs: built once, initialised after login and released at shutdown; the service proper replaces
// it and takes the references it uses. GUI thread only.
class TransactionService {
 public:
  TransactionService() = default;
  TransactionService(const TransactionService&) = delete;
  TransactionService& operator=(const TransactionService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // Remembers a sent transaction as pending; the service proper also watches
  // it on chain and announces its outcome.
  void watchTransaction(const std::string& hash, const std::string& fromAddress,
                        const std::string& toAddress, const std::string& trxType,
                        const std::string& data, std::int64_t chainId, bool track = true);
  // The transactions remembered as pending, oldest first.
  [[nodiscard]] std::vector<TransactionDtoPtr> getPendingTransactions() { return pending_; }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  std::vector<TransactionDtoPtr> pending_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::transaction
