/*
 * Turns a transfer's identity into JSON or log text and reads it back from a JSON node. The writer
 * and reader use the same three keys, so a rename must be made in both.
 */
#include "codecs/wallet/transaction_identity.h"

#include "codecs/json_node_reader.h"

namespace velkor::codecs {

Json toJson(const TransactionIdentity& r) {
  Json out = emptyObject();
  out["chainId"] = r.chainId;
  out["hash"] = r.hash;
  out["address"] = r.address;
  return out;
}

std::string toText(const TransactionIdentity& identity) {
  std::string text = "TransactionIdentity(\n    chainId:";
  text += std::to_string(identity.chainId);
  text += ",\n    hash:";
  text += identity.hash;
  text += ",\n    address:";
  text += identity.address;
  text += ",\n  )";
  return text;
}

std::shared_ptr<TransactionIdentity> readTransactionIdentity(const Json& node) {
  const NodeReader root(node);
  // Rejects every kind but object and null before a key is looked up; null then returns an empty
  // pointer, which callers must test.
  root.expect({JsonKind::Object, JsonKind::Null});
  if (root.isNull()) return nullptr;
  auto identity = std::make_shared<TransactionIdentity>();
  identity->chainId = root.at("chainId").getInt();
  identity->hash = root.at("hash").getStringOrNull();
  identity->address = root.at("address").getStringOrNull();
  return identity;
}

}  // namespace velkor::codecs
