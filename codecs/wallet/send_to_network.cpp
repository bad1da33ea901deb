/*
 * Writes a destination chain as a JSON object; the 256-bit amount goes through jsonU256.
 */
#include "codecs/wallet/send_to_network.h"

namespace velkor::codecs {

Json toJson(const SendToNetwork& r) {
  Json out = emptyObject();
  out["chainId"] = r.chainId;
  out["chainName"] = r.chainName;
  out["iconUrl"] = r.iconUrl;
  out["amountOut"] = jsonU256(r.amountOut);
  return out;
}

}  // namespace velkor::codecs
