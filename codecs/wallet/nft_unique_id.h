#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"

namespace velkor::codecs {

// A collectible's identity for the lookup by identity; the token id is text.
struct NFTUniqueID {
  std::string contractAddress;
  std::string tokenID;

  friend bool operator==(const NFTUniqueID&, const NFTUniqueID&) = default;
};

// {"contractAddress", "tokenID"} in that order, every key always written.
[[nodiscard]] Json toJson(const NFTUniqueID& record);

}  // namespace velkor::codecs
