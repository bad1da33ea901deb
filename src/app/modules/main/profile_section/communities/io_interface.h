/*
 * Defines what the communities settings page offers to the settings root and to its own view. The
 * root loads and disposes the page and fetches its variant, the view reports back with
 * viewDidLoad, and invite, leave and mute come from QML through the slots. Every default body
 * calls unimplemented(), so a call that an implementer did not override does not pass silently.
 */
#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section {

using shared::unimplemented;

// The communities settings page's access interface. GUI thread only.
class CommunitiesSettingsInterface {
 public:
  CommunitiesSettingsInterface() = default;
  // The view and the controller refer to this object by reference, so copying and assignment are
  // ruled out.
  CommunitiesSettingsInterface(const CommunitiesSettingsInterface&) = delete;
  CommunitiesSettingsInterface& operator=(const CommunitiesSettingsInterface&) = delete;
  virtual ~CommunitiesSettingsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  // The only request here with a result; leaving and muting give the caller no answer.
  [[nodiscard]] virtual std::string inviteUsersToCommunity(const std::string& /*communityID*/,
                                                           const std::string& /*pubKeysJSON*/,
                                                           const std::string& /*inviteMessage*/) {
    unimplemented();
  }
  virtual void leaveCommunity(const std::string& /*communityID*/) { unimplemented(); }
  virtual void setCommunityMuted(const std::string& /*communityID*/, bool /*muted*/) {
    unimplemented();
  }
};

}  // namespace velkor::profile_section
