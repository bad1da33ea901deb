#pragma once

#include <cstdint>
#include <string>

namespace velkor::profile_section {

// How finished a translation is.
enum class LocaleState : std::uint8_t { Alpha = 0, Beta = 1, Stable = 2 };

// One installed interface language as a row of the language page. A plain
// value.
struct LanguageItem {
  std::string locale;
  std::string name;
  std::string native;
  std::string flag;
  LocaleState state = LocaleState::Alpha;
};

[[nodiscard]] inline LanguageItem initItem(std::string locale, std::string name, std::string native,
                                           std::string flag, LocaleState state) {
  return LanguageItem{std::move(locale), std::move(name), std::move(native), std::move(flag),
                      state};
}

}  // namespace velkor::profile_section
