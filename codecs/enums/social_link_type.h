/*
 * Gives the social link kinds their JSON names through a table of name and value pairs, attached
 * to the enum type by specializing EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Kind of a profile social link; written to JSON by name.
enum class SocialLinkType : std::uint8_t {
  Custom = 0,
  Twitter = 1,
  PersonalSite = 2,
  Github = 3,
  Youtube = 4,
  Discord = 5,
  Telegram = 6,
};

template <>
struct EnumNames<SocialLinkType> {
  static constexpr std::string_view typeName = "SocialLinkType";
  // The length is written out, so a new enumerator needs both a row and a higher count; a count
  // above the rows would leave value-initialized entries.
  static constexpr std::array<EnumName<SocialLinkType>, 7> values{{
      {"Custom", SocialLinkType::Custom},
      {"Twitter", SocialLinkType::Twitter},
      {"PersonalSite", SocialLinkType::PersonalSite},
      {"Github", SocialLinkType::Github},
      {"Youtube", SocialLinkType::Youtube},
      {"Discord", SocialLinkType::Discord},
      {"Telegram", SocialLinkType::Telegram},
  }};
};

}  // namespace velkor::codecs
