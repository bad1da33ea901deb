#include "app_service/service/transaction/service.h"

namespace velkor::transaction {

void TransactionService::init() { initialised_ = true; }

void TransactionService::dispose() noexcept { disposed_ = true; }

void TransactionService::watchTransaction(const std::string& hash, const std::string&,
                                          const std::string&, const std::string& trxType,
                                          const std::string& data, std::int64_t chainId,
                                          bool track) {
  if (!track) return;
  auto pending = std::make_shared<TransactionDto>();
  pending->id = hash;
  pending->typeValue = trxType;
  pending->chainId = chainId;
  pending->additionalData = data;
  pending_.push_back(std::move(pending));
}

}  // namespace velkor::transaction
