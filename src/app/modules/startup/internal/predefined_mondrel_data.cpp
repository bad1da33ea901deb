#include "app/modules/startup/internal/predefined_mondrel_data.h"

#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/controller.h"

namespace velkor::startup {

// One reading of the flag text for the startup screens and the popup.
std::string updatePredefinedMondrelData(const std::string& currentValue, std::uint64_t flag,
                                        bool add) {
  return mondrel_popup::updatePredefinedMondrelData(
      currentValue, static_cast<mondrel_popup::PredefinedMondrelData>(flag), add);
}

void setMondrelDataFlag(StartupController& controller, std::uint64_t flag, bool add) {
  controller.setMondrelData(updatePredefinedMondrelData(controller.getMondrelData(), flag, add));
}

}  // namespace velkor::startup
