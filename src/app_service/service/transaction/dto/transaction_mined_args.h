#pragma once

#include <cstdint>
#include <string>

#include "app/core/eventemitter/args.h"

namespace velkor::transaction {

// Payload of every "transaction:<kind>" event: the watcher's free text, the
// hash, its chain and whether the receipt says it succeeded.
struct TransactionMinedArgs : core::Args {
  std::string data;
  std::string transactionHash;
  std::int64_t chainId = 0;
  bool success = false;
};

}  // namespace velkor::transaction
