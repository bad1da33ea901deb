#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The second card is recorded in the wallet data, then the first card's
// metadata is written onto it. The screen raises the primary action when it
// shows the step; the wallet's answer raises the secondary one. Each part of
// the work starts once, however often its action comes. Cancel does nothing
// meanwhile.
class CopyingMondrelState final : public MondrelPopupState {
 public:
  CopyingMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

 private:
  void buildKeypairAndAddToMigratedKeypairs(MondrelPopupController& controller);
  void runStoreMetadataFlow(MondrelPopupController& controller);

  bool recordingStarted_ = false;
  bool storingStarted_ = false;
};

[[nodiscard]] MondrelPopupStatePtr newCopyingMondrelState(MondrelPopupFlowType flowType,
                                                          MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
