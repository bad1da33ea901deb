#pragma once

#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::browser_section {

using shared::unimplemented;

// The browser's current account module, as its view reaches it. GUI thread
// only.
class CurrentAccountInterface {
 public:
  CurrentAccountInterface() = default;
  CurrentAccountInterface(const CurrentAccountInterface&) = delete;
  CurrentAccountInterface& operator=(const CurrentAccountInterface&) = delete;
  virtual ~CurrentAccountInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void switchAccountByAddress(const std::string& /*address*/) { unimplemented(); }
  [[nodiscard]] virtual std::string findTokenSymbolByAddress(const std::string& /*address*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::browser_section
