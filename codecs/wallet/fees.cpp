#include "codecs/wallet/fees.h"

namespace velkor::codecs {

Json toJson(const Fees& r) {
  Json out = emptyObject();
  out["totalFeesInEth"] = jsonFloat(r.totalFeesInEth);
  out["totalTokenFees"] = jsonFloat(r.totalTokenFees);
  out["totalTime"] = r.totalTime;
  return out;
}

}  // namespace velkor::codecs
