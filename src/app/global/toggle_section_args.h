#pragma once

#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/global/section_type.h"

namespace velkor::global {

struct ToggleSectionArgs;

inline constexpr core::Event<ToggleSectionArgs> kToggleSection{"toggleSection"};

// Payload of "toggleSection": the advanced settings page switches a section
// (wallet, browser, community, communities portal, node console) on or off;
// the main module listens.
struct ToggleSectionArgs : core::Args {
  SectionType sectionType = SectionType::Chat;
};

}  // namespace velkor::global
