#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::mondrel {

// A signature a card produced, its three parts as received.
struct TransactionSignature {
  std::string r;
  std::string s;
  std::string v;

  friend bool operator==(const TransactionSignature&, const TransactionSignature&) = default;
};

[[nodiscard]] TransactionSignature toTransactionSignature(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel
