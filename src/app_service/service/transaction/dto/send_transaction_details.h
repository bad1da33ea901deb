#pragma once

#include <string>

namespace velkor::transaction {

// One transfer the user asked for, as the send dialog gave it and as it goes
// down to the backend call; the password travels beside it, never in it.
// `value` is a decimal amount in whole coins or tokens, `selectedRoutes` the
// JSON text of the chosen legs, `uuid` names the attempt in its outcome.
struct SendTransactionDetails {
  std::string fromAddr;
  std::string toAddr;
  std::string tokenSymbol;
  std::string value;
  std::string uuid;
  std::string selectedRoutes;

  friend bool operator==(const SendTransactionDetails&, const SendTransactionDetails&) = default;
};

}  // namespace velkor::transaction
