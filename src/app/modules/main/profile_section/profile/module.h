#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/profile/controller.h"
#include "app/modules/main/profile_section/profile/io_interface.h"
#include "app/modules/main/profile_section/profile/view.h"

namespace velkor::profile_section {

// The profile page: picture, display name and bio go straight to the
// services; the social links are edited on a working copy and saved whole.
// Owned by the settings root; GUI thread only.
class ProfileModule final : public ProfileInterface {
 public:
  ProfileModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                profile::ProfileService& profileService,
                settings::SettingsService& settingsService);
  ~ProfileModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  std::string storeIdentityImage(const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
                                 std::int64_t bX, std::int64_t bY) override;
  std::string deleteIdentityImage() override;
  [[nodiscard]] std::string getBio() const override { return controller_->getBio(); }
  void setBio(const std::string& bio) override { (void)controller_->setBio(bio); }
  void onBioChanged(const std::string& bio) override;
  void setDisplayName(const std::string& displayName) override;
  std::string saveSocialLinks() override;
  void onSocialLinksUpdated(const std::vector<common::SocialLink>& socialLinks,
                            const std::string& error) override;
  void viewDidLoad() override;

  [[nodiscard]] ProfileView& view() const { return *view_; }

 private:
  void updateSocialLinks(const std::vector<common::SocialLink>& socialLinks);

  ProfileSectionInterface& delegate_;
  std::unique_ptr<ProfileController> controller_;
  std::shared_ptr<ProfileView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
  // While a save runs: the error of its answer, "" for a stored list.
  std::optional<std::string> saveAnswer_;
};

}  // namespace velkor::profile_section
