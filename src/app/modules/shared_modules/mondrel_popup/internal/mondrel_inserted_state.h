/*
 * Declares a short-lived step between insertion and reading; it fixes its type to MondrelInserted
 * and adds only action rows, with no data of its own.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A card has just been inserted.
class MondrelInsertedState final : public MondrelPopupState {
 public:
  MondrelInsertedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelInserted, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
