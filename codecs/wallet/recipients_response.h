#pragma once

#include <string>
#include <vector>

#include "codecs/json_values.h"

namespace velkor::codecs {

// One page of recent recipients, the result of the recent-recipients call.
// Read by the wallet activity controller.
struct RecipientsResponse {
  std::vector<std::string> addresses;
  bool hasMore = false;

  friend bool operator==(const RecipientsResponse&, const RecipientsResponse&) = default;
};

// Reads {"addresses": [text or null, ...], "hasMore": bool}; a null address
// reads as empty text, other keys are not looked at. A missing key (or a node
// that is no object) throws JsonKeyError ("key not found: .hasMore"), a value
// of another kind JsonKindError naming the path (".addresses[2]").
[[nodiscard]] RecipientsResponse readRecipientsResponse(const Json& node);

}  // namespace velkor::codecs
