#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The user types a seed phrase: the phrase of the key pair to move onto a
// card, of a card to copy or unlock, or one to set a new card up with. It is
// checked on primary only.
class PopupEnterSeedPhraseState final : public MondrelPopupState {
 public:
  PopupEnterSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

  bool verifiedSeedPhrase = false;
  bool keyPairAlreadyMigrated = false;
  bool keyPairAlreadyAdded = false;
};

[[nodiscard]] MondrelPopupStatePtr newEnterSeedPhraseState(MondrelPopupFlowType flowType,
                                                           MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
