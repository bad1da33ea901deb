/*
 * Declares a state that fixes its type to MondrelEmptyMetadata; what the user can do with such a
 * card is decided per flow in its action rows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card carries no metadata.
class MondrelEmptyMetadataState final : public MondrelPopupState {
 public:
  MondrelEmptyMetadataState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelEmptyMetadata,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
