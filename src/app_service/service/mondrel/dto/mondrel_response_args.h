#pragma once

#include <string>

#include "app/core/eventemitter/args.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"

namespace velkor::mondrel {

// Payload of "mondrelResponse": one step of a smart-card flow. `flowType` is
// the library's response type text as received (response_types.h), not a
// MondrelFlowType.
struct MondrelResponseArgs : core::Args {
  std::string flowType;
  MondrelEvent flowEvent;
};

}  // namespace velkor::mondrel
