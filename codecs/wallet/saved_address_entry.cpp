/*
 * Writes the saved-address record as a flat JSON object, copying each field without checking or
 * changing it.
 */
#include "codecs/wallet/saved_address_entry.h"

namespace velkor::codecs {

Json toJson(const SavedAddressEntry& r) {
  Json out = emptyObject();
  out["name"] = r.name;
  out["address"] = r.address;
  out["favourite"] = r.favourite;
  out["chainShortNames"] = r.chainShortNames;
  out["ens"] = r.ens;
  out["isTest"] = r.isTest;
  return out;
}

}  // namespace velkor::codecs
