#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::mailservers {

using Json = nlohmann::ordered_json;

// One custom history node as the backend stores it.
struct MailserverDto {
  std::string id;
  std::string name;
  std::string address;
  std::string fleet;  // the fleet it was saved for

  friend bool operator==(const MailserverDto&, const MailserverDto&) = default;
};

// Never fails: a missing key or a value that is not a text leaves its field
// empty; a value that is not an object gives an empty record.
[[nodiscard]] MailserverDto toMailserverDto(const Json& value);

}  // namespace velkor::mailservers
