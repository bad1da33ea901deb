#include "app/modules/main/profile_section/about/controller.h"

#include "app_service/service/about/service.h"

namespace velkor::profile_section {

AboutController::AboutController(AboutInterface& delegate, core::EventEmitter& events,
                                 about::AboutService& aboutService)
    : delegate_(delegate), events_(events), aboutService_(aboutService) {}

void AboutController::init() {
  events_.on(about::kEventVersionFetched, [this](const about::VersionFetchedArgs& value) {
    delegate_.versionFetched(value.available, value.version, value.url);
  });
}

std::string AboutController::getAppVersion() const { return aboutService_.getAppVersion(); }
std::string AboutController::getNodeVersion() const { return aboutService_.getNodeVersion(); }
bool AboutController::checkForUpdates() { return aboutService_.checkForUpdates(); }

}  // namespace velkor::profile_section
