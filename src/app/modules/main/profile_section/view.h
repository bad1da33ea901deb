#pragma once

#include <memory>
#include <string_view>

#include "app/modules/main/profile_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// "profileSectionModule" for QML: one read-only property per settings page,
// each answered by the settings root at the moment of the read. Holds
// nothing of its own. Created and owned by the root; GUI thread only.
class ProfileSectionView : public qml::Bridged<ProfileSectionView> {
 public:
  [[nodiscard]] static const qml::BridgedType<ProfileSectionView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ProfileSectionInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<ProfileSectionView> newView(
      ProfileSectionInterface& delegate);

  explicit ProfileSectionView(ProfileSectionInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }

 private:
  ProfileSectionInterface& delegate_;
};

}  // namespace velkor::profile_section
