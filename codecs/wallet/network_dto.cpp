/*
 * Reads networks from JSON text, as a list or singly, and writes one back. Both readers accept
 * unknown fields, and the key table in RecordFields does the mapping.
 */
#include "codecs/wallet/network_dto.h"

namespace velkor::codecs {

std::vector<std::shared_ptr<NetworkDto>> readNetworks(std::string_view text,
                                                      const logging::Logger& log) {
  JsonReader reader(text, {.allowUnknownFields = true});
  std::vector<std::shared_ptr<NetworkDto>> networks;
  // Fills the list in place; the log and the label "networks" serve to report elements that are
  // left out.
  readListSkippingBad(reader, networks, log, "networks");
  return networks;
}

std::shared_ptr<NetworkDto> readNetwork(std::string_view text) {
  // Decoding into a shared pointer rather than a plain record is what lets null mean no network.
  return decode<std::shared_ptr<NetworkDto>>(text, {.allowUnknownFields = true});
}

Json toJson(const NetworkDto& network) {
  Json out = emptyObject();
  out["chainId"] = network.chainId;
  out["nativeCurrencyDecimals"] = network.nativeCurrencyDecimals;
  out["layer"] = network.layer;
  out["chainName"] = network.chainName;
  // The four address keys end in "URL" here; the reader takes them through the alias entries at
  // the end of its table.
  out["rpcURL"] = network.rpcURL;
  out["fallbackURL"] = network.fallbackURL;
  out["blockExplorerURL"] = network.blockExplorerURL;
  out["iconURL"] = network.iconURL;
  out["nativeCurrencyName"] = network.nativeCurrencyName;
  out["nativeCurrencySymbol"] = network.nativeCurrencySymbol;
  out["isTest"] = network.isTest;
  out["enabled"] = network.enabled;
  out["chainColor"] = network.chainColor;
  out["shortName"] = network.shortName;
  return out;
}

}  // namespace velkor::codecs
