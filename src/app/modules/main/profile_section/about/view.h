#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/about/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// "aboutModule" for QML: the application's and the node's versions and the
// update check, `fetching` while one runs. Created and owned by the page
// module; GUI thread only.
class AboutView : public qml::Bridged<AboutView> {
 public:
  static constexpr std::string_view kAppVersionFetched = "appVersionFetched";
  static constexpr std::string_view kFetchingChanged = "fetchingChanged";
  static constexpr std::string_view kUpdateCheckFailed = "updateCheckFailed";

  [[nodiscard]] static const qml::BridgedType<AboutView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] AboutInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<AboutView> newView(AboutInterface& delegate);

  explicit AboutView(AboutInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }
  void versionFetched(bool available, const std::string& version, const std::string& url);
  // The check could not be sent: the wait ends without an answer.
  void updateCheckFailed();
  void checkForUpdates();
  [[nodiscard]] bool getFetching() const { return fetching_; }

 private:
  void setFetching(bool value);

  AboutInterface& delegate_;
  bool fetching_ = false;
};

}  // namespace velkor::profile_section
