#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// The in-chat transaction command a message carries ("commandParameters").
struct TransactionParameters {
  std::string id;
  std::string fromAddress;  // key "from"
  std::string address;
  std::string contract;
  std::string value;  // the backend's exact decimal text
  std::string transactionHash;
  std::int64_t commandState = 0;
  std::string signature;

  friend bool operator==(const TransactionParameters&, const TransactionParameters&) = default;
};

[[nodiscard]] TransactionParameters toTransactionParameters(const nlohmann::ordered_json& value);

}  // namespace velkor::message
