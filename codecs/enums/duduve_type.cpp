#include "codecs/enums/duduve_type.h"

#include <array>

namespace velkor::common {

std::string_view enumName(DuduveType value) {
  static constexpr std::array<std::string_view, 5> kNames = {"Unknown", "Automatic", "DoNotDisturb",
                                                             "AlwaysOnline", "Inactive"};
  const auto index = static_cast<std::size_t>(value);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace velkor::common
