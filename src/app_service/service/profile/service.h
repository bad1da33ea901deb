#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app_service/service/profile/user_profile_updates.h"
#include "codecs/accounts/identity_image.h"

namespace velkor::settings {
class SettingsService;
}

namespace velkor::profile {

// Changes the logged-in user's public identity: the display name and the
// profile images. Each change goes to the backend first and is then mirrored
// into the user profile the screens bind to; the display name is also saved
// in the account settings, whose "displayNameUpdated" the service follows.
// Created by the app controller with the bus and the settings service (both
// must outlive it); `init` after login. GUI thread only; nothing raises out
// of it (failures are logged under "profile-service").
class ProfileService {
 public:
  ProfileService(core::EventEmitter& events, settings::SettingsService& settingsService,
                 UserProfileUpdates userProfile);
  // Drops the subscription, so the bus never calls into a deleted service.
  ~ProfileService();
  ProfileService(const ProfileService&) = delete;
  ProfileService& operator=(const ProfileService&) = delete;

  // Follows "displayNameUpdated" into the user profile; a second call does
  // nothing.
  void init();

  void setDisplayName(const std::string& displayName);
  // Stores the picture file cropped to (x1, y1)-(x2, y2) as the profile's
  // images; answers them in the backend's order and mirrors the large and
  // thumbnail URIs into the user profile.
  [[nodiscard]] std::vector<accounts::IdentityImage> storeIdentityImage(
      const std::string& keyUid, const std::string& imagePath, std::int64_t x1, std::int64_t y1,
      std::int64_t x2, std::int64_t y2);
  // False when the backend refused; the profile keeps its pictures then.
  bool deleteIdentityImage(const std::string& keyUid);

 private:
  core::EventEmitter& events_;
  settings::SettingsService& settingsService_;
  UserProfileUpdates userProfile_;
  std::optional<core::HandlerId> subscription_;
};

}  // namespace velkor::profile
