#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"
#include "app_service/service/mondrel/dto/response_types.h"

// Small helpers shared by the popup's steps.
namespace velkor::mondrel_popup::state_helpers {

namespace rt = mondrel::response_type;
namespace rc = mondrel::result_code;
using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;
using Flag = PredefinedMondrelData;

[[nodiscard]] inline bool isOneOf(F flow, std::initializer_list<F> flows) {
  for (const F f : flows) {
    if (f == flow) return true;
  }
  return false;
}

[[nodiscard]] inline bool isSetupFlow(F flow) {
  return isOneOf(
      flow, {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase});
}

inline void setFlag(MondrelPopupController& controller, Flag flag) {
  controller.setMondrelData(updatePredefinedMondrelData(controller.getMondrelData(), flag, true));
}

inline void clearFlag(MondrelPopupController& controller, Flag flag) {
  controller.setMondrelData(updatePredefinedMondrelData(controller.getMondrelData(), flag, false));
}

[[nodiscard]] inline bool flagSet(const MondrelPopupController& controller, Flag flag) {
  return isPredefinedMondrelDataFlagSet(controller.getMondrelData(), flag);
}

[[nodiscard]] inline MondrelPopupStatePtr make(T type, F flow,
                                               MondrelPopupStatePtr back = nullptr) {
  return createState(type, flow, std::move(back));
}

// The host hears the flow's end inside this call and may release the popup:
// callers return right after it.
inline void endFlow(MondrelPopupController& controller, bool completed) {
  controller.terminateCurrentFlow(completed);
}

[[nodiscard]] inline bool is(const std::string& value, std::string_view text) {
  return value == text;
}

// A PIN goes to the card only when complete.
[[nodiscard]] inline bool completePin(const std::string& pin) { return pin.size() == 6; }

[[nodiscard]] inline std::string keyPairKeyUid(const MondrelPopupController& controller) {
  const auto item = controller.getKeyPairForProcessing();
  return item != nullptr ? item->getKeyUid() : std::string{};
}

}  // namespace velkor::mondrel_popup::state_helpers
