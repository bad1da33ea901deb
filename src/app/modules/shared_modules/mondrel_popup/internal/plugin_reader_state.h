#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// No reader is plugged in.
class PluginReaderState final : public MondrelPopupState {
 public:
  PluginReaderState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newPluginReaderState(MondrelPopupFlowType flowType,
                                                        MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
