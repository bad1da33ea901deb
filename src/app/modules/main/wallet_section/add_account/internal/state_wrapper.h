/*
 * Turns button presses in QML into signals and carries the current state for QML to read. A press
 * travels from a do...Action() slot to the signal of the same button, and whoever listens works
 * out the next state and hands it back through the wrapper. The names are shared constants, so the
 * registered signal and the emitted one cannot drift apart.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/wallet_section/add_account/internal/state.h"
#include "app/modules/shared/state_machine/state_wrapper.h"

namespace velkor::add_account {

// What QML reads of the dialog's current screen, with its six buttons. Owned
// by the dialog's view, which hears the buttons' signals queued. GUI thread
// only.
class AddAccountStateWrapper final
    : public state_machine::StateWrapper<AddAccountStateWrapper, AddAccountState> {
 public:
  static constexpr std::string_view kBackActionClicked = "backActionClicked";
  static constexpr std::string_view kCancelActionClicked = "cancelActionClicked";
  static constexpr std::string_view kPrimaryActionClicked = "primaryActionClicked";
  static constexpr std::string_view kSecondaryActionClicked = "secondaryActionClicked";
  static constexpr std::string_view kTertiaryActionClicked = "tertiaryActionClicked";
  static constexpr std::string_view kQuaternaryActionClicked = "quaternaryActionClicked";
  // The states of this dialog are built on NoFlow, so there is no flow to show.
  static constexpr bool kShowsFlow = false;
  // Pairs each slot with the signal it emits. The slot names are written again in bridgedType(),
  // so a renamed slot must change in both places.
  static constexpr std::array<state_machine::WrapperAction, 6> kActions{{
      {"doBackAction", kBackActionClicked},
      {"doCancelAction", kCancelActionClicked},
      {"doPrimaryAction", kPrimaryActionClicked},
      {"doSecondaryAction", kSecondaryActionClicked},
      {"doTertiaryAction", kTertiaryActionClicked},
      {"doQuaternaryAction", kQuaternaryActionClicked},
  }};

  [[nodiscard]] static std::shared_ptr<AddAccountStateWrapper> newStateWrapper() {
    return qml::makeBridged<AddAccountStateWrapper>();
  }
  [[nodiscard]] static std::string nameOf(AddAccountStateType type) { return stateTypeName(type); }
  // The qualified name is needed: a plain dispose() in here would call this function again without
  // end.
  void dispose() noexcept { qml::QObject::dispose(); }

  // Emits and nothing more; the state held here is the same when the slot returns.
  void doBackAction() const { emitSignal(kBackActionClicked); }
  void doCancelAction() const { emitSignal(kCancelActionClicked); }
  void doPrimaryAction() const { emitSignal(kPrimaryActionClicked); }
  void doSecondaryAction() const { emitSignal(kSecondaryActionClicked); }
  void doTertiaryAction() const { emitSignal(kTertiaryActionClicked); }
  void doQuaternaryAction() const { emitSignal(kQuaternaryActionClicked); }
};

using AddAccountStateWrapperPtr = std::shared_ptr<AddAccountStateWrapper>;

}  // namespace velkor::add_account
