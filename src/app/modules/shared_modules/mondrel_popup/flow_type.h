#pragma once

#include <cstdint>

namespace velkor::mondrel_popup {

// The flows a host can open the shared smart-card popup with. Only the
// factory reset is built; the popup ends any other at once.
enum class MondrelPopupFlowType : std::int32_t {
  General = 0,
  FactoryReset = 1,
  Authentication = 6,
};

}  // namespace velkor::mondrel_popup
