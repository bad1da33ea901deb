/*
 * Declares a state that overrides only the action rows, so its handling of card events is whatever
 * the base class provides.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// A card was inserted.
class MondrelInsertedMondrelState final : public StartupFlowState {
 public:
  MondrelInsertedMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelInsertedMondrel, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
