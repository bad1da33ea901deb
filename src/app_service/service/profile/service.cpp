/*
 * Carries changes of the user's display name and pictures to the backend and mirrors the accepted
 * ones into the user profile through the doors in `userProfile_`. The two kinds take different
 * paths: pictures go straight from the backend's answer to their doors, while a name goes through
 * the settings service, whose event comes back to the handler that `init` connects. Without `init`
 * a new name is therefore saved but does not reach the profile. Exceptions derived from
 * std::exception end in the log.
 */
#include "app_service/service/profile/service.h"

#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/settings/service.h"
#include "backend/accounts/wallet_accounts.h"
#include "logging/logger.h"

namespace velkor::profile {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"profile-service"};
  return logger;
}

// Calling an empty std::function throws std::bad_function_call, so the door is tested first.
void call(const std::function<void(const std::string&)>& door, const std::string& value) {
  if (door) door(value);
}

}  // namespace

ProfileService::ProfileService(core::EventEmitter& events,
                               settings::SettingsService& settingsService,
                               UserProfileUpdates userProfile)
    : events_(events), settingsService_(settingsService), userProfile_(std::move(userProfile)) {}

ProfileService::~ProfileService() {
  if (subscription_) events_.disconnect(*subscription_);
}

void ProfileService::init() {
  if (subscription_) return;
  // The handler captures `this`, so its id is kept for the destructor to disconnect.
  subscription_ = events_.onWithUUID(settings::kEventDisplayNameUpdated,
                                     [this](const settings::SettingsTextValueArgs& value) {
                                       call(userProfile_.setDisplayName, value.value);
                                     });
}

void ProfileService::setDisplayName(const std::string& displayName) {
  try {
    (void)backend::accounts::setDisplayName(displayName);
    // No door is called here: a successful save emits the event that the handler from `init`
    // passes on.
    if (!settingsService_.saveDisplayName(displayName)) {
      log().error("could save display name to the settings");
    }
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "setDisplayName", e);
  }
}

std::vector<accounts::IdentityImage> ProfileService::storeIdentityImage(
    const std::string& keyUid, const std::string& imagePath, std::int64_t x1, std::int64_t y1,
    std::int64_t x2, std::int64_t y2) {
  std::vector<accounts::IdentityImage> images;
  try {
    const auto response = backend::accounts::storeIdentityImage(keyUid, imagePath, x1, y1, x2, y2);
    if (!response.result || !response.result->is_array()) {
      accounts::logError(log(), "storeIdentityImage", "response is not an array");
      return images;
    }
    if (response.result->empty()) {
      log().error("error: array of stored images is empty");
      return images;
    }
    for (const auto& element : *response.result) {
      // If an element throws, the images gathered before it are still returned and their doors
      // have already been called.
      images.push_back(accounts::toImage(element));
      const accounts::IdentityImage& image = images.back();
      // An image of another type is returned to the caller but mirrored nowhere.
      if (image.imgType == "large") {
        call(userProfile_.setLargeImage, image.uri);
      } else if (image.imgType == "thumbnail") {
        call(userProfile_.setThumbnailImage, image.uri);
      }
    }
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "storeIdentityImage", e);
  }
  return images;
}

bool ProfileService::deleteIdentityImage(const std::string& keyUid) {
  try {
    (void)backend::accounts::deleteIdentityImage(keyUid);
    // An exception from the backend call jumps past both doors, so they are emptied together or
    // not at all.
    call(userProfile_.setLargeImage, "");
    call(userProfile_.setThumbnailImage, "");
    return true;
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "deleteIdentityImage", e);
    return false;
  }
}

}  // namespace velkor::profile
