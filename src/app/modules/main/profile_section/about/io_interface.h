#pragma once

#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::profile_section {

using shared::unimplemented;

// The about page's access interface. GUI thread only.
class AboutInterface {
 public:
  AboutInterface() = default;
  AboutInterface(const AboutInterface&) = delete;
  AboutInterface& operator=(const AboutInterface&) = delete;
  virtual ~AboutInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual std::string getAppVersion() { unimplemented(); }
  [[nodiscard]] virtual std::string getNodeVersion() { unimplemented(); }
  virtual void versionFetched(bool /*available*/, const std::string& /*version*/,
                              const std::string& /*url*/) {
    unimplemented();
  }
  virtual void checkForUpdates() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::profile_section
