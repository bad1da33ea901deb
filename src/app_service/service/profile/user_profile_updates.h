#pragma once

#include <functional>
#include <string>

namespace velkor::profile {

// The doors into the process-wide user profile that the screens bind to
// (the entry's GlobalSingleton::userProfile): the profile service mirrors
// every accepted change through them. The user profile itself announces a
// change only when the value differs. An unset door is skipped.
struct UserProfileUpdates {
  std::function<void(const std::string& name)> setDisplayName;
  std::function<void(const std::string& uri)> setLargeImage;
  std::function<void(const std::string& uri)> setThumbnailImage;
};

}  // namespace velkor::profile
