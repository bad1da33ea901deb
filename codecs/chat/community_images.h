#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::chat {

// The images of a channel group or a community, each a URI.
struct CommunityImages {
  std::string thumbnail;
  std::string large;
  std::string banner;

  friend bool operator==(const CommunityImages&, const CommunityImages&) = default;
};

// Reads an object of image objects: each of "large", "thumbnail" and
// "banner" that is an object holding "uri" gives that text.
[[nodiscard]] CommunityImages toImages(const nlohmann::ordered_json& value);

}  // namespace velkor::chat
