#pragma once

#include <vector>

#include "codecs/devices/installation_dto.h"

namespace velkor::devices {

// What the decoded "messages.new" signal record carries for the devices
// service: the record derives from it next to its signal base, and the
// service finds the installations through it on the event bus.
struct InstallationsCarrier {
  virtual ~InstallationsCarrier() = default;
  std::vector<InstallationPtr> installations;
};

}  // namespace velkor::devices
