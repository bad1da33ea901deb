#pragma once

#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/about/io_interface.h"

namespace velkor::about {
class AboutService;
}

namespace velkor::profile_section {

// The about page's road to the about service and its subscription to
// "versionFetched", which `dispose` drops.
class AboutController {
 public:
  AboutController(AboutInterface& delegate, core::EventEmitter& events,
                  about::AboutService& aboutService);

  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::string getAppVersion() const;
  [[nodiscard]] std::string getNodeVersion() const;
  // False when the check could not be sent.
  bool checkForUpdates();

 private:
  AboutInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  about::AboutService& aboutService_;
};

}  // namespace velkor::profile_section
