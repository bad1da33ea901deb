/*
 * Builds the JSON form of one bridge leg, copying its three transactions unchanged, so an unfilled
 * one stays null.
 */
#include "codecs/wallet/transaction_bridge_dto.h"

namespace velkor::codecs {

Json toJson(const TransactionBridgeDto& r) {
  Json out = emptyObject();
  out["bridgeName"] = r.bridgeName;
  out["chainID"] = r.chainID;
  out["simpleTx"] = r.simpleTx;
  out["hopTx"] = r.hopTx;
  out["cbridgeTx"] = r.cbridgeTx;
  return out;
}

}  // namespace velkor::codecs
