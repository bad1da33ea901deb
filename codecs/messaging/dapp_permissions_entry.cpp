/*
 * Writes a dapp's permissions for one address as JSON with a fixed key order.
 */
#include "codecs/messaging/dapp_permissions_entry.h"

namespace velkor::codecs {

Json toJson(const DappPermissionsEntry& r) {
  Json out = emptyObject();
  out["dapp"] = r.dapp;
  out["address"] = r.address;
  out["permissions"] = toJsonArray(r.permissions);
  return out;
}

}  // namespace velkor::codecs
