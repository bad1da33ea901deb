#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The user types a seed phrase: the phrase of the key pair to move onto a
// card, of a card to copy or unlock, or one to set a new card up with. It is
// checked on primary only.
class PopupEnterSeedPhraseState final : public MondrelPopupState {
 public:
  PopupEnterSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::EnterSeedPhrase, std::move(backState)) {}

  bool verifiedSeedPhrase = false;
  bool keyPairAlreadyMigrated = false;
  bool keyPairAlreadyAdded = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  // Checks the typed phrase against the flow's key pair; a matching one
  // goes to the card.
  void checkSeedPhrase(MondrelPopupController& controller);
};

}  // namespace velkor::mondrel_popup
