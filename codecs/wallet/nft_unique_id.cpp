/*
 * Writes a collectible's identity as a JSON object with both fields as text.
 */
#include "codecs/wallet/nft_unique_id.h"

namespace velkor::codecs {

Json toJson(const NFTUniqueID& r) {
  Json out = emptyObject();
  out["contractAddress"] = r.contractAddress;
  out["tokenID"] = r.tokenID;
  return out;
}

}  // namespace velkor::codecs
