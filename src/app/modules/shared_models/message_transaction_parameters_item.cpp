/*
 * Builds the read-only transaction parameters that message rows expose to QML and decides when two
 * rows may share one object. newTransactionParametersItem looks at the texts: if one of them is
 * filled it makes a new item, otherwise it goes to sharedBlankItem, which keeps one item per
 * command state. newEmptyTransactionParametersItem takes the second path directly. Sharing works
 * only because the item has no setters.
 */
#include "app/modules/shared_models/message_transaction_parameters_item.h"

#include <map>
#include <utility>

namespace velkor::shared_models {

TransactionParametersItem::TransactionParametersItem(std::string id, std::string fromAddress,
                                                     std::string address, std::string contract,
                                                     std::string value, std::string transactionHash,
                                                     std::int64_t commandState,
                                                     std::string signature)
    : id_(std::move(id)),
      fromAddress_(std::move(fromAddress)),
      address_(std::move(address)),
      contract_(std::move(contract)),
      value_(std::move(value)),
      transactionHash_(std::move(transactionHash)),
      commandState_(commandState),
      signature_(std::move(signature)) {}

// Built on the first call and shared by every item. Each property names its read slot and notify
// signal by text, so a renamed slot or signal has to be changed in both lists. The empty fourth
// argument stands where a write slot would be named, which leaves the properties read-only.
const qml::BridgedType<TransactionParametersItem>& TransactionParametersItem::bridgedType() {
  using B = qml::BridgedType<TransactionParametersItem>;
  using T = TransactionParametersItem;
  using qml::QMetaType;
  static const B type{
      "TransactionParametersItem",
      qml::QObject::staticMetaObject(),
      {B::signal("idChanged"), B::signal("fromAddressChanged"), B::signal("addressChanged"),
       B::signal("contractChanged"), B::signal("valueChanged"), B::signal("transactionHashChanged"),
       B::signal("commandStateChanged"), B::signal("signatureChanged")},
      {B::slot("id", &T::id), B::slot("fromAddress", &T::fromAddress),
       B::slot("address", &T::address), B::slot("contract", &T::contract),
       B::slot("value", &T::value), B::slot("transactionHash", &T::transactionHash),
       B::slot("commandState", &T::commandState), B::slot("signature", &T::signature)},
      {B::property("id", QMetaType::QString, "id", {}, "idChanged"),
       B::property("fromAddress", QMetaType::QString, "fromAddress", {}, "fromAddressChanged"),
       B::property("address", QMetaType::QString, "address", {}, "addressChanged"),
       B::property("contract", QMetaType::QString, "contract", {}, "contractChanged"),
       B::property("value", QMetaType::QString, "value", {}, "valueChanged"),
       B::property("transactionHash", QMetaType::QString, "transactionHash", {},
                   "transactionHashChanged"),
       B::property("commandState", QMetaType::Int, "commandState", {}, "commandStateChanged"),
       B::property("signature", QMetaType::QString, "signature", {}, "signatureChanged")}};
  return type;
}

namespace {

// Rows without a transaction share one item per command state while any
// holds it: a chat's thousands of plain messages would otherwise keep as many
// Qt objects that say nothing. The items never change, so sharing is
// invisible; made on the GUI thread, as the rows are.
TransactionParametersItemPtr sharedBlankItem(std::int64_t commandState) {
  // Weak pointers let an item go with its last holder. The map entry for the state stays and is
  // filled again when that state is next asked for.
  static std::map<std::int64_t, std::weak_ptr<TransactionParametersItem>> blanks;
  // A state not seen before gets an empty pointer here, which fails the lock below just as an
  // expired one does. The reference stays valid because a std::map does not move its entries.
  std::weak_ptr<TransactionParametersItem>& kept = blanks[commandState];
  if (TransactionParametersItemPtr item = kept.lock()) return item;
  auto item = qml::makeBridged<TransactionParametersItem>("", "", "", "", "", "", commandState, "");
  // Without this the next call would find nothing to lock and build a second item for the same
  // state.
  kept = item;
  return item;
}

}  // namespace

TransactionParametersItemPtr newTransactionParametersItem(std::string id, std::string fromAddress,
                                                          std::string address, std::string contract,
                                                          std::string value,
                                                          std::string transactionHash,
                                                          std::int64_t commandState,
                                                          std::string signature) {
  // commandState is left out of the test because it selects the shared item: empty texts with
  // states 1 and 2 give two items, and two calls with state 1 give the same one while it is held.
  if (id.empty() && fromAddress.empty() && address.empty() && contract.empty() && value.empty() &&
      transactionHash.empty() && signature.empty()) {
    return sharedBlankItem(commandState);
  }
  // Not looked up or remembered, so two calls with equal filled texts give two separate items.
  return qml::makeBridged<TransactionParametersItem>(
      std::move(id), std::move(fromAddress), std::move(address), std::move(contract),
      std::move(value), std::move(transactionHash), commandState, std::move(signature));
}

// The same object that newTransactionParametersItem gives for empty texts and commandState -1, as
// both go through the one map.
TransactionParametersItemPtr newEmptyTransactionParametersItem() { return sharedBlankItem(-1); }

}  // namespace velkor::shared_models
