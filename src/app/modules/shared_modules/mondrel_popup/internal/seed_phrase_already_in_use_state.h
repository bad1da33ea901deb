#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The key pair of the phrase or card is already known here (on a card or in
// the wallet): the flow has nothing more to do.
class SeedPhraseAlreadyInUseState final : public MondrelPopupState {
 public:
  SeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;

  bool verifiedSeedPhrase = false;
};

[[nodiscard]] MondrelPopupStatePtr newSeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType,
                                                                  MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
