/*
 * Passes the profile page's calls on to two services and turns two settings events into calls on
 * the page module. Pictures and the display name go to the profile service, while the bio and
 * social links go to the settings service. Nothing is cached, so a read gives what the service
 * holds at that moment.
 */
#include "app/modules/main/profile_section/profile/controller.h"

#include "app_service/service/profile/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::profile_section {

ProfileController::ProfileController(ProfileInterface& delegate, core::EventEmitter& events,
                                     profile::ProfileService& profileService,
                                     settings::SettingsService& settingsService)
    : delegate_(delegate),
      events_(events),
      profileService_(profileService),
      settingsService_(settingsService) {}

void ProfileController::init() {
  // Runs before the subscriptions, so an update sent during this call does not reach the handlers
  // below. The module reads the list itself in viewDidLoad, after init has returned.
  settingsService_.fetchAndStoreSocialLinks();
  // Both handlers hold a bare `this`, so they must be disconnected before the controller goes
  // away.
  events_.on(settings::kEventBioUpdated, [this](const settings::SettingsTextValueArgs& value) {
    delegate_.onBioChanged(value.value);
  });
  events_.on(settings::kEventSocialLinksUpdated, [this](const settings::SocialLinksArgs& value) {
    delegate_.onSocialLinksUpdated(value.socialLinks, value.error);
  });
}

std::vector<common::SocialLink> ProfileController::getSocialLinks() const {
  return settingsService_.getSocialLinks();
}

bool ProfileController::storeIdentityImage(const std::string& keyUid, const std::string& imagePath,
                                           std::int64_t aX, std::int64_t aY, std::int64_t bX,
                                           std::int64_t bY) {
  // The service's answer is a collection or text; an empty one means failure and becomes false.
  return !profileService_.storeIdentityImage(keyUid, imagePath, aX, aY, bX, bY).empty();
}

bool ProfileController::deleteIdentityImage(const std::string& keyUid) {
  return profileService_.deleteIdentityImage(keyUid);
}

void ProfileController::setDisplayName(const std::string& displayName) {
  profileService_.setDisplayName(displayName);
}

std::string ProfileController::getBio() const { return settingsService_.getBio(); }

bool ProfileController::setBio(const std::string& bio) { return settingsService_.saveBio(bio); }

void ProfileController::setSocialLinks(const std::vector<common::SocialLink>& links) {
  settingsService_.setSocialLinks(links);
}

}  // namespace velkor::profile_section
