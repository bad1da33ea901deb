#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card holds the key pair now: the move is recorded (the profile is
// converted, after the user proved the password, or the card and the
// accounts are recorded in the wallet), then the card gets its name and
// paths. Outcomes arrive as secondary actions; each is taken once.
class MigratingKeyPairState final : public MondrelPopupState {
 public:
  MigratingKeyPairState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MigratingKeyPair, std::move(backState)) {
  }

  bool authenticationDone = false;
  bool authenticationOk = false;
  bool addingMigratedKeypairDone = false;
  bool addingMigratedKeypairOk = false;
  bool profileConversionDone = false;
  bool profileConversionOk = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  // The next part of the move once the last one has answered: the
  // authentication and the profile's conversion, or the card's record.
  void continueMove(MondrelPopupController& controller);
  [[nodiscard]] bool moveFailed(const MondrelPopupController& controller) const;
  void doMigration(MondrelPopupController& controller);
  void doConversion(MondrelPopupController& controller);
  void runStoreMetadataFlow(MondrelPopupController& controller);

  bool started_ = false;
  bool metadataStarted_ = false;
};

}  // namespace velkor::mondrel_popup
