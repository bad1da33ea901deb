/*
 * Builds the restored profile from its JSON record, sharing the image reader with the account
 * records.
 */
#include "codecs/accounts/zuvo_backed_up_profile_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::accounts {

ZuvoBackedUpProfileDto toZuvoBackedUpProfileDto(const nlohmann::ordered_json& value) {
  ZuvoBackedUpProfileDto profile;
  profile.displayName = lenient::text(value, "displayName");
  if (const auto* images = lenient::member(value, "images"); images && images->is_array()) {
    for (const auto& image : *images) profile.images.push_back(toImage(image));
  }
  // No array check here, unlike for images: toSocialLinks is handed a value of whatever kind is
  // present.
  if (const auto* links = lenient::member(value, "socialLinks"); links != nullptr) {
    profile.socialLinks = common::toSocialLinks(*links);
  }
  return profile;
}

}  // namespace velkor::accounts
