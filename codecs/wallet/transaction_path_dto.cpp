/*
 * Writes one route leg as JSON under the keys by which it is later read back, so renaming a key
 * breaks that reader. Plain fields are assigned directly, while pointers, wide integers and floats
 * go through helpers that fix their JSON form.
 */
#include "codecs/wallet/transaction_path_dto.h"

namespace velkor::codecs {

Json toJson(const TransactionPathDto& r) {
  Json out = emptyObject();
  out["bridgeName"] = r.bridgeName;
  out["fromNetwork"] = toJsonOrNull(r.fromNetwork);
  out["toNetwork"] = toJsonOrNull(r.toNetwork);
  out["maxAmountIn"] = jsonU256(r.maxAmountIn);
  out["amountIn"] = jsonU256(r.amountIn);
  out["amountOut"] = jsonU256(r.amountOut);
  out["gasAmount"] = jsonU64(r.gasAmount);
  out["gasFees"] = toJsonOrNull(r.gasFees);
  // JSON numbers cannot express NaN or infinity, hence the helper for every double here;
  // bonderFees is already text and passes unchanged.
  out["tokenFees"] = jsonFloat(r.tokenFees);
  out["bonderFees"] = r.bonderFees;
  out["cost"] = jsonFloat(r.cost);
  out["estimatedTime"] = r.estimatedTime;
  out["amountInLocked"] = r.amountInLocked;
  out["isFirstSimpleTx"] = r.isFirstSimpleTx;
  out["isFirstBridgeTx"] = r.isFirstBridgeTx;
  out["approvalRequired"] = r.approvalRequired;
  out["approvalGasFees"] = jsonFloat(r.approvalGasFees);
  out["approvalAmountRequired"] = jsonU256(r.approvalAmountRequired);
  out["approvalContractAddress"] = r.approvalContractAddress;
  return out;
}

}  // namespace velkor::codecs
