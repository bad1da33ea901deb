#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/about/controller.h"
#include "app/modules/main/profile_section/about/io_interface.h"
#include "app/modules/main/profile_section/about/view.h"
#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section {

// The about page: versions and the update check. Its view is the root
// context property "aboutModule", set at construction. Owned by the
// settings root; GUI thread only.
class AboutModule final : public AboutInterface {
 public:
  AboutModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
              about::AboutService& aboutService);
  ~AboutModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] std::string getAppVersion() override { return controller_->getAppVersion(); }
  [[nodiscard]] std::string getNodeVersion() override { return controller_->getNodeVersion(); }
  void versionFetched(bool available, const std::string& version, const std::string& url) override;
  void checkForUpdates() override;
  void viewDidLoad() override;

  [[nodiscard]] AboutView& view() const { return *view_; }

 private:
  ProfileSectionInterface& delegate_;
  std::unique_ptr<AboutController> controller_;
  std::shared_ptr<AboutView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section
