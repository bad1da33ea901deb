#pragma once

#include <array>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The last onboarding screen: keep the password in the keychain (primary) or
// not (secondary); the answer creates or opens the profile.
class BiometricsState final : public StartupFlowState {
 public:
  BiometricsState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::Biometrics, std::move(backState)) {}

  [[nodiscard]] bool storeToKeychain() const { return storeToKeychain_; }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  template <bool store>
  static constexpr std::array<ActionRow, 6> finishRows(Action action);

  bool storeToKeychain_ = false;
};

}  // namespace velkor::startup
