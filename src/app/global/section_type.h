#pragma once

#include <cstdint>

namespace velkor::global {

// The kinds of section the application's navigation offers. Crosses to QML
// as its plain integer value.
enum class SectionType : std::int32_t {
  LoadingSection = -1,
  Chat = 0,
  Community = 1,
  Wallet = 2,
  Browser = 3,
  ProfileSettings = 4,
  NodeManagement = 5,
  CommunitiesPortal = 6,
};

}  // namespace velkor::global
