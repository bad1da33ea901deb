#include "app/modules/shared_modules/mondrel_popup/internal/reading_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

const logging::Logger& stateLog() {
  static const logging::Logger logger{"startup-module-state-factory"};
  return logger;
}

// The flows that read a card they know by its key pair.
bool knownCard(const Event&, const State& state, C& controller) {
  return Flows{F::UnlockMondrel, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
               F::ChangePairingCode}
             .contains(state.flowType()) ||
         (state.flowType() == F::CreateCopyOfAMondrel &&
          !flagSet(controller, Flag::CopySourceRead));
}

// A known card is the one the flow is for: an answer of another card leads
// to the wrong-card step, and the right card's uid is kept.
MondrelPopupStatePtr checkKnownCard(std::string_view responseType, const Event& event, State& state,
                                    C& controller) {
  auto common =
      state_machine::answer<MondrelPopupState>(kResolution, responseType, event, state, controller);
  if (common != nullptr &&
      (common->stateType() == T::MondrelEmpty || common->stateType() == T::NotMondrel ||
       common->stateType() == T::MondrelEmptyMetadata)) {
    return common;
  }
  const std::string keyUid = keyPairKeyUid(controller);
  if (!keyUid.empty()) {
    if (keyUid != event.keyUid) return make(T::WrongMondrel, state.flowType());
    controller.setMondrelUid(event.instanceUID);
  }
  return common;
}

}  // namespace

MondrelPopupState::ActionRows ReadingMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary, .to = answerLastCardResponse},
       {.action = A::Cancel,
        .run = [](State&, C&) { stateLog().error("reading state must not be canceled"); }},
       {.action = A::PreBack, .run = cancelSetupReading}});
  return kRows;
}

MondrelPopupState::CardRows ReadingMondrelState::cardRows() const {
  static constexpr auto kRows = join(
      std::to_array<CardRow>({
          // The presence check runs once per answer: run twice it would
          // ask the card service for two restarts of the flow.
          {.when = knownCard,
           .to =
               [](std::string_view responseType, const Event& event, State& state, C& controller) {
                 return state_machine::answer<MondrelPopupState>(kPresence, responseType, event,
                                                                 state, controller);
               },
           .passOn = true},
          {.when = knownCard, .to = checkKnownCard},
      }),
      kResolution);
  return kRows;
}

}  // namespace velkor::mondrel_popup
