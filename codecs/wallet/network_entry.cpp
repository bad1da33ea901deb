/*
 * Copies a network into the add-chain record and writes that record by turning it back into a
 * NetworkDto, so both share one JSON form.
 */
#include "codecs/wallet/network_entry.h"

namespace velkor::codecs {

NetworkEntry toNetworkEntry(const NetworkDto& n) {
  // The values are matched by position, so their order must follow the struct declaration;
  // swapping two neighbours of one type, such as nativeCurrencyDecimals and layer, would still
  // compile.
  return NetworkEntry{n.chainId,
                      n.nativeCurrencyDecimals,
                      n.layer,
                      n.chainName,
                      n.rpcURL,
                      n.fallbackURL,
                      n.blockExplorerURL,
                      n.iconURL,
                      n.nativeCurrencyName,
                      n.nativeCurrencySymbol,
                      n.isTest,
                      n.enabled,
                      n.chainColor,
                      n.shortName};
}

Json toJson(const NetworkEntry& e) {
  // One key table for both records: write through the network form.
  return toJson(NetworkDto{e.chainId, e.nativeCurrencyDecimals, e.layer, e.chainName, e.rpcURL,
                           e.fallbackURL, e.blockExplorerURL, e.iconURL, e.nativeCurrencyName,
                           e.nativeCurrencySymbol, e.isTest, e.enabled, e.chainColor, e.shortName});
}

}  // namespace velkor::codecs
