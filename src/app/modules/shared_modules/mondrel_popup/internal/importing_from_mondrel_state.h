#pragma once

#include <string>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card's key pair, whose accounts the user has set up, joins the wallet
// and the card is recorded. The card already holds its metadata. The work
// starts once, on the first primary action.
class ImportingFromMondrelState final : public MondrelPopupState {
 public:
  ImportingFromMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;

  std::vector<std::string> paths;
  std::vector<std::string> addresses;

 private:
  bool addAccountsToWallet(MondrelPopupController& controller);
  void doMigration(MondrelPopupController& controller);

  bool started_ = false;
  bool migrationRequested_ = false;
};

[[nodiscard]] MondrelPopupStatePtr newImportingFromMondrelState(MondrelPopupFlowType flowType,
                                                                MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
