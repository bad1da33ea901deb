/*
 * Runs the profile page: it creates the controller and the view, fills the view once loaded, and
 * turns service results into sentences for the user. Saving links is a round trip: the view asks
 * for the save, the service's event comes back through onSocialLinksUpdated, and saveAnswer_
 * carries the outcome to the waiting call.
 */
#include "app/modules/main/profile_section/profile/module.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/global/utils_conversions.h"

namespace velkor::profile_section {

using global::GlobalSingleton;

// The controller and the view receive `*this` while it is still being built, so their constructors
// may only store the reference. The variant wraps the view and therefore has to be initialized
// after it.
ProfileModule::ProfileModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                             profile::ProfileService& profileService,
                             settings::SettingsService& settingsService)
    : delegate_(delegate),
      controller_(
          std::make_unique<ProfileController>(*this, events, profileService, settingsService)),
      view_(ProfileView::newView(*this)),
      viewVariant_(*view_) {}

ProfileModule::~ProfileModule() { dispose(); }

// Also runs from the destructor; the flag makes a second call do nothing.
void ProfileModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // No handler may reach the page once it is gone.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void ProfileModule::load() {
  // Must come before the view's load, which calls viewDidLoad and reads the links that init asked
  // the service to fetch.
  controller_->init();
  view_->load();
}

void ProfileModule::viewDidLoad() {
  updateSocialLinks(controller_->getSocialLinks());
  // Set before the delegate is told, so that isLoaded already answers true inside that callback.
  moduleLoaded_ = true;
  delegate_.profileModuleDidLoad();
}

void ProfileModule::updateSocialLinks(const std::vector<common::SocialLink>& socialLinks) {
  view_->socialLinksSaved(shared_models::toSocialLinkItems(socialLinks));
}

std::string ProfileModule::storeIdentityImage(const std::string& imageUrl, std::int64_t aX,
                                              std::int64_t aY, std::int64_t bX, std::int64_t bY) {
  const std::string keyUid = GlobalSingleton::userProfile().getKeyUid();
  const std::string path = global::utils::formatImagePath(imageUrl);
  if (!controller_->storeIdentityImage(keyUid, path, aX, aY, bX, bY)) {
    return "The picture could not be stored.";
  }
  return {};
}

std::string ProfileModule::deleteIdentityImage() {
  if (!controller_->deleteIdentityImage(GlobalSingleton::userProfile().getKeyUid())) {
    return "The picture could not be removed.";
  }
  return {};
}

// The new text is not passed on: the signal makes QML read the property again, and getBio fetches
// it from the settings service.
void ProfileModule::onBioChanged(const std::string& /*bio*/) { view_->emitBioChangedSignal(); }

void ProfileModule::setDisplayName(const std::string& displayName) {
  controller_->setDisplayName(displayName);
}

std::string ProfileModule::saveSocialLinks() {
  std::vector<common::SocialLink> links;
  for (const auto& item : view_->temporarySocialLinksModel().items()) {
    links.push_back(common::SocialLink{item.text, item.url, item.icon});
  }
  // Starts as the answer for a save that brings no event. An event arriving before setSocialLinks
  // returns replaces it with "" or the general failure text.
  saveAnswer_.emplace("A link is not a valid address.");
  controller_->setSocialLinks(links);
  std::string error = std::move(*saveAnswer_);
  // Cleared so that a later update from elsewhere is not taken for the answer to a save.
  saveAnswer_.reset();
  return error;
}

void ProfileModule::onSocialLinksUpdated(const std::vector<common::SocialLink>& socialLinks,
                                         const std::string& error) {
  if (saveAnswer_) *saveAnswer_ = error.empty() ? std::string() : "The links could not be saved.";
  // On failure both lists in the view stay as they are, so the user's edits are kept for another
  // try.
  if (!error.empty()) return;
  updateSocialLinks(socialLinks);
}

}  // namespace velkor::profile_section
