#pragma once

#include <string>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// Creating the accounts of a key pair that a new card holds: the card derives
// the accounts' addresses, the key pair joins the wallet, the card is
// recorded, then the card gets its name and paths. Each part starts once.
class CreatingAccountState : public MondrelPopupState {
 public:
  static constexpr const char* kPathPrefix = "m/44'/60'/0'/0/";

  struct Steps {
    MondrelPopupStateType working;
    MondrelPopupFlowType flow;
    MondrelPopupStateType success;
    MondrelPopupStateType failure;
  };

  CreatingAccountState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState, Steps steps);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

  std::vector<std::string> paths;
  std::vector<std::string> addresses;

 private:
  [[nodiscard]] bool inOwnFlow() const { return flowType() == steps_.flow; }
  void resolvePaths(MondrelPopupController& controller);
  [[nodiscard]] int findIndexForPath(const std::string& path) const;
  bool resolveAddresses(const mondrel::MondrelEvent& event, MondrelPopupController& controller);
  void doMigration(MondrelPopupController& controller);
  void runStoreMetadataFlow(MondrelPopupController& controller);

  Steps steps_;
  bool derivationStarted_ = false;
  bool accountsAdded_ = false;
  bool migrationRequested_ = false;
  bool recordingTaken_ = false;
  bool metadataStarted_ = false;
};

}  // namespace velkor::mondrel_popup
