/*
 * A typing step that stores nothing itself and acts through its action rows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PUK is typed once.
class CreatePukState final : public MondrelPopupState {
 public:
  // The flow type is passed on unchecked; the rows decide which flow they serve.
  CreatePukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatePuk, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
