#pragma once

#include <array>
#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Repeats the new PIN, stores it on the card and follows the card until the
// PIN is set.
class MondrelRepeatPinState final : public StartupFlowState {
 public:
  MondrelRepeatPinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelRepeatPin, std::move(backState)) {}

  [[nodiscard]] std::string oldMondrelUid() const { return oldMondrelUid_; }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  // The card profile is restored (by seed phrase or PUK) during onboarding
  // or login: read the metadata, reload the card, write the metadata back.
  static constexpr std::array<CardRow, 14> recoveryRows();

  std::string oldMondrelUid_ = {};
};

}  // namespace velkor::startup
