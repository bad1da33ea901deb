#pragma once

#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::browser_section {

using shared::unimplemented;

// The browser section's access interface, through which its sub-modules and
// its view reach it. GUI thread only.
class BrowserSectionInterface {
 public:
  BrowserSectionInterface() = default;
  BrowserSectionInterface(const BrowserSectionInterface&) = delete;
  BrowserSectionInterface& operator=(const BrowserSectionInterface&) = delete;
  virtual ~BrowserSectionInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  virtual void onActivated() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void bookmarkDidLoad() { unimplemented(); }
  virtual void dappsDidLoad() { unimplemented(); }
  virtual void providerDidLoad() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void openUrl(const std::string& /*url*/) { unimplemented(); }
};

}  // namespace velkor::browser_section
