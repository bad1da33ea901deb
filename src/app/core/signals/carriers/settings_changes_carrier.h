#pragma once

#include <vector>

#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "codecs/messaging/social_links.h"
#include "codecs/settings/settings.h"

namespace velkor::settings {

// What the decoded "messages.new" signal record carries for the settings
// service: the record derives from it next to its signal base, and the
// service finds the user's duduve, the changed settings and the social-links
// update through it on the event bus.
struct SettingsChangesCarrier {
  virtual ~SettingsChangesCarrier() = default;
  std::vector<core::DuduveUpdateDto> currentDuduve;  // at most one entry
  std::vector<SettingsFieldDto> settings;
  common::SocialLinksInfo socialLinksInfo;
};

}  // namespace velkor::settings
