#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card holds the key pair now: the move is recorded (the profile is
// converted, after the user proved the password, or the card and the
// accounts are recorded in the wallet), then the card gets its name and
// paths. Outcomes arrive as secondary actions; each is taken once.
class MigratingKeyPairState final : public MondrelPopupState {
 public:
  MigratingKeyPairState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

  bool authenticationDone = false;
  bool authenticationOk = false;
  bool addingMigratedKeypairDone = false;
  bool addingMigratedKeypairOk = false;
  bool profileConversionDone = false;
  bool profileConversionOk = false;

 private:
  void doMigration(MondrelPopupController& controller);
  void doConversion(MondrelPopupController& controller);
  void runStoreMetadataFlow(MondrelPopupController& controller);

  bool started_ = false;
  bool metadataStarted_ = false;
};

[[nodiscard]] MondrelPopupStatePtr newMigratingKeyPairState(MondrelPopupFlowType flowType,
                                                            MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
