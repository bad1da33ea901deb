#pragma once

#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class ImportingFromMondrelState final : public MondrelPopupState {
 public:
  ImportingFromMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ImportingFromMondrel, std::move(backState)) {}

  std::vector<std::string> paths;
  std::vector<std::string> addresses;
};

[[nodiscard]] inline MondrelPopupStatePtr newImportingFromMondrelState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<ImportingFromMondrelState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
