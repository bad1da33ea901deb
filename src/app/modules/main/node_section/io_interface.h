#pragma once

#include <cstdint>
#include <string>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/modules/shared/value_error.h"

namespace velkor::node_section {

using shared::unimplemented;

// The node console's access interface. GUI thread only.
class NodeSectionInterface {
 public:
  NodeSectionInterface() = default;
  NodeSectionInterface(const NodeSectionInterface&) = delete;
  NodeSectionInterface& operator=(const NodeSectionInterface&) = delete;
  virtual ~NodeSectionInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void setPeerSize(int /*count*/) { unimplemented(); }
  virtual void setLastMessage(const std::string& /*text*/) { unimplemented(); }
  virtual void setStats(const core::Stats& /*stats*/) { unimplemented(); }
  virtual void log(const std::string& /*line*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual std::string sendRPCMessageRaw(const std::string& /*inputJSON*/) {
    unimplemented();
  }
  virtual void setBloomFilterMode(bool /*enabled*/) { unimplemented(); }
  virtual void setBloomLevel(const std::string& /*level*/) { unimplemented(); }
  virtual void setV2LightMode(bool /*enabled*/) { unimplemented(); }
  [[nodiscard]] virtual bool getZuvoBloomFilterMode() { unimplemented(); }
  [[nodiscard]] virtual bool isV2LightMode() { unimplemented(); }
  [[nodiscard]] virtual bool isFullNode() { unimplemented(); }
  [[nodiscard]] virtual int getZuvoVersion() { unimplemented(); }
  [[nodiscard]] virtual std::string getBloomLevel() { unimplemented(); }
};

}  // namespace velkor::node_section
