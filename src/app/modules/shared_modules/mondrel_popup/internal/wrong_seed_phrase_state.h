#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The typed seed phrase was refused; the user types it again, as often as
// needed.
class WrongSeedPhraseState final : public MondrelPopupState {
 public:
  WrongSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::WrongSeedPhrase, std::move(backState)) {}

  bool verifiedSeedPhrase = false;
  // Only for a card set up with an old phrase: where the phrase was found.
  bool keyPairAlreadyMigrated = false;
  bool keyPairAlreadyAdded = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  // Checks the phrase typed again; a matching one goes to the card.
  void checkSeedPhrase(MondrelPopupController& controller);
};

}  // namespace velkor::mondrel_popup
