#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::contacts {

// A contact's picture in two sizes, each the local URL of the image.
struct ContactImages {
  std::string thumbnail;
  std::string large;

  friend bool operator==(const ContactImages&, const ContactImages&) = default;
};

// {"thumbnail": {"localUrl": ...}, "large": {"localUrl": ...}}; any other
// shape leaves a text empty.
[[nodiscard]] ContactImages toImages(const nlohmann::ordered_json& value);

}  // namespace velkor::contacts
