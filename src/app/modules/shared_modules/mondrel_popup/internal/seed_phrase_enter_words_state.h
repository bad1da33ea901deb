#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The user proves having written the shown phrase down (the screen checks
// the words); then the phrase goes onto the card.
class SeedPhraseEnterWordsState final : public MondrelPopupState {
 public:
  SeedPhraseEnterWordsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newSeedPhraseEnterWordsState(MondrelPopupFlowType flowType,
                                                                MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
