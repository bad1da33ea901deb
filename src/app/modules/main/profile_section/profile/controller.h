/*
 * Declares the layer between the profile page module and the services it uses. The module calls
 * init once its own members exist, then uses the plain forwarding calls, and ends with dispose;
 * events come back through the delegate reference.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/profile/io_interface.h"

namespace velkor::profile {
// A forward declaration is enough here, since the services are held by reference; the source file
// includes their full headers.
class ProfileService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::profile_section {

// The profile page's road to the profile and settings services and its two
// subscriptions ("bioUpdated", "socialLinksUpdated"), which `dispose` drops.
class ProfileController {
 public:
  ProfileController(ProfileInterface& delegate, core::EventEmitter& events,
                    profile::ProfileService& profileService,
                    settings::SettingsService& settingsService);

  void init();
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::vector<common::SocialLink> getSocialLinks() const;
  // False when the service stored nothing.
  bool storeIdentityImage(const std::string& keyUid, const std::string& imagePath, std::int64_t aX,
                          std::int64_t aY, std::int64_t bX, std::int64_t bY);
  // The module turns a false answer into a sentence for the user.
  bool deleteIdentityImage(const std::string& keyUid);
  void setDisplayName(const std::string& displayName);
  [[nodiscard]] std::string getBio() const;
  bool setBio(const std::string& bio);
  void setSocialLinks(const std::vector<common::SocialLink>& links);

 private:
  ProfileInterface& delegate_;
  // Wraps the emitter passed in, so that disconnect can drop this controller's subscriptions.
  core::UniqueUUIDEventEmitter events_;
  profile::ProfileService& profileService_;
  settings::SettingsService& settingsService_;
};

}  // namespace velkor::profile_section
