#pragma once

#include <string>
#include <string_view>

#include "app/modules/main/profile_section/language/item.h"

namespace velkor::profile_section {

// What the language page shows of a locale code.
struct LocaleDetails {
  std::string_view name;
  std::string_view native;
  std::string_view flag;
  LocaleState state;
};

// The details of an exact, case-sensitive locale code; nullptr for a code
// the table does not know.
[[nodiscard]] const LocaleDetails* findLocaleDetails(std::string_view code);

}  // namespace velkor::profile_section
