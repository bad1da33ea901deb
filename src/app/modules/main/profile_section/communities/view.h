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
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<CommunitiesSettingsView> newView(
      CommunitiesSettingsInterface& delegate);

  explicit CommunitiesSettingsView(CommunitiesSettingsInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }

  std::string inviteUsersToCommunity(const std::string& communityId, const std::string& pubKeysJson,
                                     const std::string& inviteMessage) {
    return delegate_.inviteUsersToCommunity(communityId, pubKeysJson, inviteMessage);
  }
  void leaveCommunity(const std::string& communityId) { delegate_.leaveCommunity(communityId); }
  void setCommunityMuted(const std::string& communityId, bool muted) {
    delegate_.setCommunityMuted(communityId, muted);
  }

 private:
  CommunitiesSettingsInterface& delegate_;
};

}  // namespace velkor::profile_section
