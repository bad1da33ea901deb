#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"

namespace velkor::codecs {

// The record of the saved-address upsert call (not the saved-address service's own record).
struct SavedAddressEntry {
  std::string name;
  std::string address;
  bool favourite = false;
  std::string chainShortNames;
  std::string ens;
  bool isTest = false;

  friend bool operator==(const SavedAddressEntry&, const SavedAddressEntry&) = default;
};

// {"name", "address", "favourite", "chainShortNames", "ens", "isTest"} in that order, every key
// always written.
[[nodiscard]] Json toJson(const SavedAddressEntry& record);

}  // namespace velkor::codecs
