#include "codecs/wallet/suggested_fees_dto.h"

namespace velkor::codecs {

Json toJson(const SuggestedFeesDto& r) {
  Json out = emptyObject();
  out["gasPrice"] = jsonFloat(r.gasPrice);
  out["baseFee"] = jsonFloat(r.baseFee);
  out["maxPriorityFeePerGas"] = jsonFloat(r.maxPriorityFeePerGas);
  out["maxFeePerGasL"] = jsonFloat(r.maxFeePerGasL);
  out["maxFeePerGasM"] = jsonFloat(r.maxFeePerGasM);
  out["maxFeePerGasH"] = jsonFloat(r.maxFeePerGasH);
  out["eip1559Enabled"] = r.eip1559Enabled;
  return out;
}

}  // namespace velkor::codecs
