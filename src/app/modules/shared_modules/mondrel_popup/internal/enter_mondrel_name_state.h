#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new card name is typed (into the key pair being processed).
class EnterMondrelNameState final : public MondrelPopupState {
 public:
  EnterMondrelNameState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::EnterMondrelName, std::move(backState)) {
  }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
