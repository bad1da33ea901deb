#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "codecs/accounts/identity_image.h"
#include "codecs/messaging/social_links.h"

namespace velkor::accounts {

// The profile part restored from the messaging network's backup: display
// name, images and social links. A plain value.
struct ZuvoBackedUpProfileDto {
  std::string displayName;
  std::vector<IdentityImage> images;
  std::vector<common::SocialLink> socialLinks;
};

// Lenient. "images" and "socialLinks" are read only from arrays; a social
// link element that cannot be read is skipped (logged), the others kept.
[[nodiscard]] ZuvoBackedUpProfileDto toZuvoBackedUpProfileDto(const nlohmann::ordered_json& value);

// What the decoded "zuvo.backedup.profile" signal record carries for the
// accounts service: the record derives from it next to its signal base, and
// the service finds the profile through it on the event bus.
struct BackedUpProfileCarrier {
  virtual ~BackedUpProfileCarrier() = default;
  ZuvoBackedUpProfileDto backedUpProfile;
};

}  // namespace velkor::accounts
