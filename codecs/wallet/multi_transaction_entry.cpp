/*
 * Writes the create call's record as a JSON object, with the transaction kind converted by
 * jsonName and the amount left as text.
 */
#include "codecs/wallet/multi_transaction_entry.h"

namespace velkor::codecs {

Json toJson(const MultiTransactionEntry& r) {
  Json out = emptyObject();
  out["fromAddress"] = r.fromAddress;
  out["toAddress"] = r.toAddress;
  out["fromAsset"] = r.fromAsset;
  out["toAsset"] = r.toAsset;
  out["fromAmount"] = r.fromAmount;
  out["multiTxType"] = jsonName(r.multiTxType);
  return out;
}

}  // namespace velkor::codecs
