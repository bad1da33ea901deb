#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card's key pair, whose accounts the user has set up, joins the wallet
// and the card is recorded. The card already holds its metadata. The work
// starts once, on the first primary action.
class ImportingFromMondrelState final : public MondrelPopupState {
 public:
  ImportingFromMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ImportingFromMondrel,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;

 private:
  // Adds the card's key pair to the wallet and records the card; false when
  // the wallet refused the key pair.
  [[nodiscard]] bool importKeyPair(MondrelPopupController& controller);

  std::vector<std::string> addresses_;
  bool started_ = false;
  bool migrationRequested_ = false;
};

}  // namespace velkor::mondrel_popup
