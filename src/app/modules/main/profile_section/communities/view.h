#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/communities/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// "communitiesModule" of the settings root for QML: invite, leave, mute.
// Created and owned by the page module; GUI thread only.
class CommunitiesSettingsView : public qml::Bridged<CommunitiesSettingsView> {
 public:
  [[nodiscard]] static const qml::BridgedType<CommunitiesSettingsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] CommunitiesSettingsInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<CommunitiesSettingsView> newView(
      CommunitiesSettingsInterface& delegate);

  explicit CommunitiesSettingsView(CommunitiesSettingsInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }

 private:
  CommunitiesSettingsInterface& delegate_;
};

}  // namespace velkor::profile_section
