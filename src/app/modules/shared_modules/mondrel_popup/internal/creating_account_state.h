#pragma once

#include <string>
#include <string_view>
#include <utility>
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

  CreatingAccountState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState, Steps steps)
      : MondrelPopupState(flowType, steps.working, std::move(backState)), steps_(steps) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  [[nodiscard]] bool inOwnFlow() const { return flowType() == steps_.flow; }
  [[nodiscard]] MondrelPopupStatePtr failure() { return make(steps_.failure, flowType(), nullptr); }
  void startDerivation(MondrelPopupController& controller);
  void takeRecording(MondrelPopupController& controller);
  // The card's answer to the derivation (the accounts join the wallet and
  // the card is recorded) or to the metadata write.
  [[nodiscard]] MondrelPopupStatePtr answerCard(std::string_view responseType,
                                                const mondrel::MondrelEvent& event,
                                                MondrelPopupController& controller);
  void resolvePaths(MondrelPopupController& controller);
  [[nodiscard]] int findIndexForPath(const std::string& path) const;
  bool resolveAddresses(const mondrel::MondrelEvent& event, MondrelPopupController& controller);
  void doMigration(MondrelPopupController& controller);
  void runStoreMetadataFlow(MondrelPopupController& controller);

  Steps steps_;
  std::vector<std::string> paths_;
  std::vector<std::string> addresses_;
  bool derivationStarted_ = false;
  bool accountsAdded_ = false;
  bool migrationRequested_ = false;
  bool recordingTaken_ = false;
  bool metadataStarted_ = false;
};

}  // namespace velkor::mondrel_popup
