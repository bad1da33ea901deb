#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::shared_models {

// The parameters of the transaction command a message carries, for QML.
// Set once at creation and never changed, so the notify signals are declared
// but never emitted. Shared by the message row and whoever built it; a row
// without a transaction holds one with empty texts and commandState -1, one
// item shared by every such row (GUI thread only).
class TransactionParametersItem : public qml::Bridged<TransactionParametersItem> {
 public:
  TransactionParametersItem(std::string id, std::string fromAddress, std::string address,
                            std::string contract, std::string value, std::string transactionHash,
                            std::int64_t commandState, std::string signature);

  [[nodiscard]] static const qml::BridgedType<TransactionParametersItem>& bridgedType();

  [[nodiscard]] const std::string& id() const { return id_; }
  [[nodiscard]] const std::string& fromAddress() const { return fromAddress_; }
  [[nodiscard]] const std::string& address() const { return address_; }
  [[nodiscard]] const std::string& contract() const { return contract_; }
  [[nodiscard]] const std::string& value() const { return value_; }
  [[nodiscard]] const std::string& transactionHash() const { return transactionHash_; }
  [[nodiscard]] std::int64_t commandState() const { return commandState_; }
  [[nodiscard]] const std::string& signature() const { return signature_; }

 private:
  std::string id_;
  std::string fromAddress_;
  std::string address_;
  std::string contract_;
  std::string value_;
  std::string transactionHash_;
  std::int64_t commandState_;
  std::string signature_;
};

using TransactionParametersItemPtr = std::shared_ptr<TransactionParametersItem>;

// Parameters whose texts are all empty give the item shared by the rows with
// those parameters.
[[nodiscard]] TransactionParametersItemPtr newTransactionParametersItem(
    std::string id, std::string fromAddress, std::string address, std::string contract,
    std::string value, std::string transactionHash, std::int64_t commandState,
    std::string signature);

// The parameters of a row that carries no transaction.
[[nodiscard]] TransactionParametersItemPtr newEmptyTransactionParametersItem();

}  // namespace velkor::shared_models
