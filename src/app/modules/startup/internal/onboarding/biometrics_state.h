#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The last onboarding screen: keep the password in the keychain (primary) or
// not (secondary); the answer creates or opens the profile.
class BiometricsState final : public StartupFlowState {
 public:
  BiometricsState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::Biometrics, std::move(backState)) {}

  void executePrimaryCommand(StartupController& controller) override;
  void executeSecondaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;

  [[nodiscard]] bool storeToKeychain() const { return storeToKeychain_; }

 private:
  void finish(StartupController& controller, bool storeToKeychain);

 private:
  bool storeToKeychain_ = false;
};

}  // namespace velkor::startup
