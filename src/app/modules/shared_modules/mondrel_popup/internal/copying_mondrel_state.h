#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The second card is recorded in the wallet data, then the first card's
// metadata is written onto it. The screen raises the primary action when it
// shows the step; the wallet's answer raises the secondary one. Each part of
// the work starts once, however often its action comes. Cancel does nothing
// meanwhile.
class CopyingMondrelState final : public MondrelPopupState {
 public:
  CopyingMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CopyingMondrel, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  void buildKeypairAndAddToMigratedKeypairs(MondrelPopupController& controller);
  void runStoreMetadataFlow(MondrelPopupController& controller);

  bool recordingStarted_ = false;
  bool storingStarted_ = false;
};

}  // namespace velkor::mondrel_popup
