#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::sync {

using shared::unimplemented;

// The history-node page's access interface. GUI thread only.
class SyncInterface {
 public:
  SyncInterface() = default;
  SyncInterface(const SyncInterface&) = delete;
  SyncInterface& operator=(const SyncInterface&) = delete;
  virtual ~SyncInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  virtual void onActiveMailserverChanged(const std::string& /*nodeAddress*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual bool isAutomaticSelection() { unimplemented(); }
  [[nodiscard]] virtual std::string getMailserverNameForNodeAddress(
      const std::string& /*nodeAddress*/) {
    unimplemented();
  }
  virtual void setActiveMailserver(const std::string& /*mailserverID*/) { unimplemented(); }
  // "" when the node was stored, else what was wrong, in words.
  [[nodiscard]] virtual std::string saveNewMailserver(const std::string& /*name*/,
                                                      const std::string& /*address*/) {
    unimplemented();
  }
  virtual void enableAutomaticSelection(bool /*value*/) { unimplemented(); }
  [[nodiscard]] virtual bool getUseMailservers() { unimplemented(); }
  virtual void setUseMailservers(bool /*value*/) { unimplemented(); }
};

}  // namespace velkor::profile_section::sync
