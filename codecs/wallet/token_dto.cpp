/*
 * Writes a token as a JSON object, with its address as hex text and its three flags omitted.
 */
#include "codecs/wallet/token_dto.h"

namespace velkor::codecs {

Json toJson(const TokenDto& r) {
  Json out = emptyObject();
  out["name"] = r.name;
  out["chainId"] = r.chainId;
  out["address"] = toHex(r.address);
  out["symbol"] = r.symbol;
  out["decimals"] = r.decimals;
  out["color"] = r.color;
  return out;
}

}  // namespace velkor::codecs
