#pragma once

#include <cstdint>
#include <string>

#include "app/core/eventemitter/args.h"

namespace velkor::core {

// What a deep link asks for.
enum class VelkorUrlAction : std::uint8_t {
  OpenLinkInBrowser = 0,
  DisplayUserProfile = 1,
  OpenCommunity = 2,
  OpenCommunityChannel = 3,
};

// The payload of "velkorUrlRequested": the action and the one id it needs
// (the other texts stay empty). Emitted by the deep-link manager, handled by
// the main module.
struct VelkorUrlArgs : Args {
  VelkorUrlAction action = VelkorUrlAction::OpenLinkInBrowser;
  std::string communityId;
  std::string chatId;
  std::string url;
  std::string userId;
};

}  // namespace velkor::core
