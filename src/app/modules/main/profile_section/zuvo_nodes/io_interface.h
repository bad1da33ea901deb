#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::zuvo_nodes {

using shared::unimplemented;

// The messaging-node page's access interface. GUI thread only.
class ZuvoNodesInterface {
 public:
  ZuvoNodesInterface() = default;
  ZuvoNodesInterface(const ZuvoNodesInterface&) = delete;
  ZuvoNodesInterface& operator=(const ZuvoNodesInterface&) = delete;
  virtual ~ZuvoNodesInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  // "" when the node was stored, else what was wrong, in words.
  [[nodiscard]] virtual std::string saveNewZuvoNode(const std::string& /*address*/) {
    unimplemented();
  }
};

}  // namespace velkor::profile_section::zuvo_nodes
