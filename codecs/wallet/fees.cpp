#include "codecs/wallet/fees.h"

namespace velkor::codecs {

Json toJson(const Fees& r) {
  Json out = emptyObject();
  out["totalFeesInEth"] = jsonFloat(wallet_account::toDouble(r.totalFeesInEth));
  out["totalFeesInEthText"] = wallet_account::toText(r.totalFeesInEth);
  out["totalTokenFees"] = jsonFloat(r.totalTokenFees);
  out["totalTime"] = r.totalTime;
  return out;
}

}  // namespace velkor::codecs
