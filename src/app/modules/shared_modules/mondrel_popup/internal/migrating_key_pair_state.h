#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class MigratingKeyPairState final : public MondrelPopupState {
 public:
  MigratingKeyPairState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MigratingKeyPair, std::move(backState)) {}

  bool authenticationDone = false;
  bool authenticationOk = false;
  bool addingMigratedKeypairDone = false;
  bool addingMigratedKeypairOk = false;
  bool profileConversionDone = false;
  bool profileConversionOk = false;
};

[[nodiscard]] inline MondrelPopupStatePtr newMigratingKeyPairState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<MigratingKeyPairState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
