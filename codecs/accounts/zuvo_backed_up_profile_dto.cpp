#include "codecs/accounts/zuvo_backed_up_profile_dto.h"

#include <exception>

#include "codecs/accounts/lenient_json.h"
#include "logging/logger.h"

namespace velkor::accounts {

ZuvoBackedUpProfileDto toZuvoBackedUpProfileDto(const nlohmann::ordered_json& value) {
  ZuvoBackedUpProfileDto profile;
  profile.displayName = lenient::text(value, "displayName");
  if (const auto* images = lenient::member(value, "images"); images && images->is_array()) {
    for (const auto& image : *images) profile.images.push_back(toImage(image));
  }
  if (const auto* links = lenient::member(value, "socialLinks"); links && links->is_array()) {
    for (const auto& link : *links) {
      try {
        auto read = common::toSocialLinks(nlohmann::ordered_json::array({link}));
        for (auto& one : read) profile.socialLinks.push_back(std::move(one));
      } catch (const std::exception& failure) {
        static const logging::Logger log{"accounts-service"};
        log.warn("skipping a backed-up social link", {{"reason", failure.what()}});
      }
    }
  }
  return profile;
}

}  // namespace velkor::accounts
