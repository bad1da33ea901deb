/*
 * Reads one page of recipients from a JSON node, keeping the addresses in their order.
 */
#include "codecs/wallet/recipients_response.h"

#include "codecs/json_node_reader.h"

namespace velkor::codecs {

RecipientsResponse readRecipientsResponse(const Json& node) {
  const NodeReader root(node);
  RecipientsResponse out;
  const NodeReader addresses = root.at("addresses");
  // The kind is checked before size() is used, so a non-array fails here instead of being walked.
  addresses.expect({JsonKind::Array});
  out.addresses.reserve(addresses.size());
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    out.addresses.push_back(addresses.at(i).getStringOrNull());
  }
  out.hasMore = root.at("hasMore").getBool();
  return out;
}

}  // namespace velkor::codecs
