#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::saved_address {

// One entry of the wallet's address book. Shared by reference: the service
// refreshes the ENS names of its cached entries in place.
struct SavedAddressDto {
  std::string name;
  std::string address;
  std::string ens;
  bool favourite = false;
  std::string chainShortNames;  // one text, as the backend gives it
  bool isTest = false;
  std::int64_t createdAt = 0;

  friend bool operator==(const SavedAddressDto&, const SavedAddressDto&) = default;
};

using SavedAddressDtoPtr = std::shared_ptr<SavedAddressDto>;

// Never fails: a value that is no object gives every field its default.
[[nodiscard]] SavedAddressDtoPtr toSavedAddressDto(const nlohmann::ordered_json& value);

}  // namespace velkor::saved_address
