/*
 * Sets out the calls that the header module answers, with default bodies that report an operation
 * the derived class has not overridden.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The wallet header's access interface. GUI thread only.
class OverviewInterface {
 public:
  OverviewInterface() = default;
  // OverviewModule gives its view and controller references to itself, and a copy would not be the
  // object they refer to.
  OverviewInterface(const OverviewInterface&) = delete;
  OverviewInterface& operator=(const OverviewInterface&) = delete;
  virtual ~OverviewInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // Has no return statement, so it relies on unimplemented() not coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void filterChanged(const std::vector<std::string>& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/,
                             bool /*excludeWatchOnly*/, bool /*allAddresses*/) {
    unimplemented();
  }
};

}  // namespace velkor::wallet_section
