#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

namespace {

using F = StartupFlowType;
using S = StartupStateType;

// What a row asks of the event's error text.
enum class ErrorTest : std::uint8_t { Empty, Exact };
// What a row does before giving its state.
enum class RowAction : std::uint8_t { None, BuildSeedPhrase, SetMaxPukFlag };

// One row of a flow's response table; rows are tried in order.
struct Row {
  std::string_view responseType;
  ErrorTest errorTest;
  std::string_view error;                                   // for Exact
  bool pinBlocked = false;                                  // also pinRetries 0, pukRetries > 0
  std::optional<StartupStateType> onlyFrom = std::nullopt;  // the current state's type
  RowAction action = RowAction::None;
  StartupStateType next = S::NoState;
};

constexpr Row row(std::string_view type, std::string_view error, StartupStateType next,
                  RowAction action = RowAction::None) {
  return Row{type, ErrorTest::Exact, error, false, std::nullopt, action, next};
}
constexpr Row emptyRow(std::string_view type, StartupStateType next, bool pinBlocked = false) {
  return Row{type, ErrorTest::Empty, {}, pinBlocked, std::nullopt, RowAction::None, next};
}
constexpr Row fromRow(std::string_view type, std::string_view error, StartupStateType onlyFrom,
                      StartupStateType next) {
  return Row{type, ErrorTest::Exact, error, false, onlyFrom, RowAction::None, next};
}

constexpr std::array kNewMondrelKeysRows{
    row(rt::kEnterNewPin, err::kRequireInit, S::MondrelRecognizedMondrel),
    emptyRow(rt::kEnterPin, S::MondrelNotEmpty),
    emptyRow(rt::kEnterPuk, S::MondrelLocked, true),
    row(rt::kSwapCard, err::kNotAMondrel, S::MondrelNotMondrel),
    row(rt::kSwapCard, err::kFreePairingSlots, S::MondrelLocked),
    row(rt::kSwapCard, err::kPukRetries, S::MondrelLocked),
    row(rt::kSwapCard, err::kHasKeys, S::MondrelNotEmpty),
    row(rt::kEnterMnemonic, err::kLoadingKeys, S::MondrelPinSet, RowAction::BuildSeedPhrase),
};

// Also the table of the replacement card (its PIN screen takes a different back state).
constexpr std::array kImportIntoMondrelRows{
    fromRow(rt::kEnterNewPin, err::kRequireInit, S::UserProfileEnterSeedPhrase,
            S::MondrelCreatePin),
    row(rt::kEnterNewPin, err::kRequireInit, S::MondrelRecognizedMondrel),
    emptyRow(rt::kEnterPin, S::MondrelNotEmpty),
    row(rt::kSwapCard, err::kNotAMondrel, S::MondrelNotMondrel),
    row(rt::kSwapCard, err::kFreePairingSlots, S::MondrelLocked),
    row(rt::kSwapCard, err::kPukRetries, S::MondrelLocked),
    row(rt::kSwapCard, err::kHasKeys, S::MondrelNotEmpty),
};

constexpr std::array kOldUserMondrelImportRows{
    emptyRow(rt::kEnterPin, S::MondrelRecognizedMondrel),
    emptyRow(rt::kEnterPuk, S::MondrelMaxPinRetriesReached, true),
    row(rt::kSwapCard, err::kNoKeys, S::MondrelEmpty),
    row(rt::kSwapCard, err::kPukRetries, S::MondrelMaxPukRetriesReached, RowAction::SetMaxPukFlag),
    row(rt::kSwapCard, err::kFreePairingSlots, S::MondrelMaxPairingSlotsReached),
};

constexpr std::array kAppLoginRows{
    row(rt::kSwapCard, err::kPukRetries, S::MondrelMaxPukRetriesReached),
};

bool matches(const Row& r, const StatePtr& state, const std::string& type,
             const mondrel::MondrelEvent& event) {
  if (type != r.responseType) return false;
  if (r.errorTest == ErrorTest::Empty ? !event.error.empty() : event.error != r.error) return false;
  if (r.pinBlocked && !pinBlocked(event)) return false;
  return !r.onlyFrom || state->stateType() == *r.onlyFrom;
}

const Row* findRow(std::span<const Row> rows, const StatePtr& state, const std::string& type,
                   const mondrel::MondrelEvent& event) {
  const auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const Row& r) { return matches(r, state, type, event); });
  return it == rows.end() ? nullptr : &*it;
}

// The back state of the flow's new screens: the state's own back state,
// or the state itself when it is the screen the flow started from.
StatePtr flowBack(const StatePtr& state, StartupStateType startScreen) {
  return state->stateType() == startScreen ? state : state->getBackState();
}

}  // namespace

StatePtr ensureReaderAndCardPresenceOnboarding(const StatePtr& state,
                                               const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               StartupController& controller) {
  const auto back = [&] { return findBackStateWhichDoesNotBelongToAnyOfReadingStates(state); };
  if (responseType == rt::kFlowResult && !event.error.empty()) {
    if (event.error == err::kNoPcsc) return next(S::MondrelNoPCSCService, *state, back());
    if (event.error == err::kNoReaderFound) {
      controller.reRunCurrentFlowLater();
      if (isState(state, S::MondrelPluginReader)) return nullptr;
      return next(S::MondrelPluginReader, *state, back());
    }
  }
  if (responseType == rt::kInsertCard && event.error == err::kConnectionError) {
    controller.reRunCurrentFlowLater();
    if (isState(state, S::MondrelInsertMondrel)) return nullptr;
    return next(S::MondrelInsertMondrel, *state, back());
  }
  if (responseType == rt::kCardInserted) {
    setMondrelDataFlag(controller, mondrel_data_flag::kWronglyInsertedCard, false);
    return next(S::MondrelInsertedMondrel, *state, back());
  }
  return nullptr;
}

StatePtr ensureReaderAndCardPresenceAndResolveNextOnboardingState(
    const StatePtr& state, const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  if (auto presence =
          ensureReaderAndCardPresenceOnboarding(state, responseType, event, controller)) {
    return presence;
  }
  std::span<const Row> rows;
  StatePtr back;
  switch (state->flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      rows = kNewMondrelKeysRows;
      back = flowBack(state, S::WelcomeNewVelkorUser);
      break;
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      rows = kImportIntoMondrelRows;
      back = flowBack(state, S::UserProfileImportSeedPhrase);
      break;
    case F::FirstRunOldUserMondrelImport:
      // Every response that gets this far refreshes the card's key uid.
      setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, false);
      controller.setKeyUid(event.keyUid);
      rows = kOldUserMondrelImportRows;
      back = flowBack(state, S::RecoverOldUser);
      break;
    case F::AppLogin:
      rows = kAppLoginRows;
      back = state->getBackState();
      break;
    case F::LostMondrelReplacement:
      rows = kImportIntoMondrelRows;
      back = flowBack(state, S::LostMondrelOptions);
      break;
    default:
      return nullptr;
  }
  const Row* match = findRow(rows, state, responseType, event);
  if (match == nullptr) return nullptr;
  switch (match->action) {
    case RowAction::BuildSeedPhrase:
      controller.buildSeedPhrasesFromIndexes(event.seedPhraseIndexes);
      break;
    case RowAction::SetMaxPukFlag:
      setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, true);
      break;
    case RowAction::None:
      break;
  }
  // The replacement card's PIN screen returns to the seed-phrase screen itself.
  if (state->flowType() == F::LostMondrelReplacement && match->next == S::MondrelCreatePin) {
    back = state;
  }
  return next(match->next, *state, back);
}

}  // namespace velkor::startup
