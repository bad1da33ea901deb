#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The typed seed phrase was refused; the user types it again, as often as
// needed.
class WrongSeedPhraseState final : public MondrelPopupState {
 public:
  WrongSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

  bool verifiedSeedPhrase = false;
  // Only for a card set up with an old phrase: where the phrase was found.
  bool keyPairAlreadyMigrated = false;
  bool keyPairAlreadyAdded = false;
};

[[nodiscard]] MondrelPopupStatePtr newWrongSeedPhraseState(MondrelPopupFlowType flowType,
                                                           MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
