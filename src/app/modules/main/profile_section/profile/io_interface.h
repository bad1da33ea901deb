#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "codecs/messaging/social_links.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section {

using shared::unimplemented;

// The profile page's access interface, through which its view, its
// controller and the settings root reach the page module. GUI thread only.
class ProfileInterface {
 public:
  ProfileInterface() = default;
  ProfileInterface(const ProfileInterface&) = delete;
  ProfileInterface& operator=(const ProfileInterface&) = delete;
  virtual ~ProfileInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  // Both answer "" when done, else what went wrong, in words.
  virtual std::string storeIdentityImage(const std::string& /*imageUrl*/, std::int64_t /*aX*/,
                                         std::int64_t /*aY*/, std::int64_t /*bX*/,
                                         std::int64_t /*bY*/) {
    unimplemented();
  }
  virtual std::string deleteIdentityImage() { unimplemented(); }
  [[nodiscard]] virtual std::string getBio() const { unimplemented(); }
  virtual void setBio(const std::string& /*bio*/) { unimplemented(); }
  virtual void onBioChanged(const std::string& /*bio*/) { unimplemented(); }
  virtual void setDisplayName(const std::string& /*displayName*/) { unimplemented(); }
  // "" when the links were stored, else what went wrong, in words.
  virtual std::string saveSocialLinks() { unimplemented(); }
  virtual void onSocialLinksUpdated(const std::vector<common::SocialLink>& /*socialLinks*/,
                                    const std::string& /*error*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::profile_section
