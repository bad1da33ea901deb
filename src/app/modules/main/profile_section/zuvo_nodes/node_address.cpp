/*
 * Checks the form of a typed node address without contacting the node. Empty text and whitespace
 * or control characters are refused first, then one of three accepted forms must match.
 */
#include "app/modules/main/profile_section/zuvo_nodes/node_address.h"

#include <array>
#include <cctype>

namespace velkor::profile_section::zuvo_nodes {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool isMultiaddress(std::string_view address) {
  static constexpr std::array<std::string_view, 5> kHosts = {"/ip4/", "/ip6/", "/dns/", "/dns4/",
                                                             "/dns6/"};
  bool knownHost = false;
  for (const auto prefix : kHosts) knownHost = knownHost || startsWith(address, prefix);
  // The host prefix must open the text, so an address starting with /tcp/ is refused even if it
  // names a peer.
  if (!knownHost) return false;
  const auto peer = address.find("/p2p/");
  if (peer == std::string_view::npos) return false;
  const std::string_view id = address.substr(peer + 5);
  return !id.empty() && id.find('/') == std::string_view::npos;
}

}  // namespace

std::string nodeAddressProblem(std::string_view address) {
  if (address.empty()) return "The node address is empty.";
  for (const char c : address) {
    // The cast matters: these functions are undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    if (std::isspace(static_cast<unsigned char>(c)) ||
        std::iscntrl(static_cast<unsigned char>(c))) {
      return "A node address has no spaces or line breaks.";
    }
  }
  if (isMultiaddress(address)) return "";
  if (startsWith(address, "enrtree://") && address.size() > 10) return "";
  if (startsWith(address, "enr:") && address.size() > 4) return "";
  return "This is not a messaging node address. Use a multiaddress ending in /p2p/ and the "
         "node's id, or an enrtree:// link.";
}

}  // namespace velkor::profile_section::zuvo_nodes
