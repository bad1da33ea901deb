#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velkor::transaction {

// A pending transaction: its kind's name and the free text stored with its
// watch.
struct TransactionDto {
  std::string id;
  std::string typeValue;
  std::int64_t chainId = 0;
  std::string additionalData;
};

using TransactionDtoPtr = std::shared_ptr<TransactionDto>;

}  // namespace velkor::transaction
