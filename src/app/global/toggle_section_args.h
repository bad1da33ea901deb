#pragma once

#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/global/section_type.h"

namespace velkor::global {

inline constexpr std::string_view kToggleSection = "toggleSection";

// Payload of "toggleSection": the advanced settings page switches a section
// (wallet, browser, community, communities portal, node console) on or off;
// the main module listens.
struct ToggleSectionArgs : core::Args {
  SectionType sectionType = SectionType::Chat;
};

}  // namespace velkor::global
