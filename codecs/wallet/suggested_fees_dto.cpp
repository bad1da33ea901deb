/*
 * Picks the fee a transaction pays per gas, converts it to wei and writes a fee suggestion as
 * JSON.
 */
#include "codecs/wallet/suggested_fees_dto.h"

#include "codecs/conversion.h"

namespace velkor::codecs {

namespace {

// Writes one fee under two keys: a baseFee of 1.5 gives "baseFee" 1.5 and "baseFeeText" "1.5".
void putFee(Json& out, const char* key, const wallet_account::TokenAmount& gwei) {
  out[key] = jsonFloat(wallet_account::toDouble(gwei));
  out[std::string(key) + "Text"] = wallet_account::toText(gwei);
}

}  // namespace

const wallet_account::TokenAmount& feePerGas(const SuggestedFeesDto& fees) {
  // The result refers into the argument, so it must not outlive it.
  return fees.eip1559Enabled ? fees.maxFeePerGasM : fees.gasPrice;
}

UInt256 feePerGasWei(const SuggestedFeesDto& fees) {
  // Starts from the exact text, so no double rounding enters the wei value.
  return common::gwei2Wei(wallet_account::toText(feePerGas(fees)));
}

Json toJson(const SuggestedFeesDto& r) {
  Json out = emptyObject();
  putFee(out, "gasPrice", r.gasPrice);
  putFee(out, "baseFee", r.baseFee);
  putFee(out, "maxPriorityFeePerGas", r.maxPriorityFeePerGas);
  putFee(out, "maxFeePerGasL", r.maxFeePerGasL);
  putFee(out, "maxFeePerGasM", r.maxFeePerGasM);
  putFee(out, "maxFeePerGasH", r.maxFeePerGasH);
  out["eip1559Enabled"] = r.eip1559Enabled;
  return out;
}

}  // namespace velkor::codecs
