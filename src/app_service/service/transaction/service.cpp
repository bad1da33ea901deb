#include "app_service/service/transaction/service.h"

namespace velkor::transaction {

void TransactionService::init() { initialised_ = true; }

void TransactionService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::transaction
