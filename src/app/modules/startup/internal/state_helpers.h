#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/mondrel/dto/response_types.h"

// Small shared pieces of the state classes: flow tests, building the next
// state, and the card response and error texts they compare.
namespace velkor::startup::states {

namespace rt = mondrel::response_type;

// Error texts of card responses the screens tell apart.
namespace err {
inline constexpr std::string_view kNoPcsc = "no-pcsc";
inline constexpr std::string_view kNoReaderFound = "no-reader-found";
inline constexpr std::string_view kConnectionError = "connection-error";
inline constexpr std::string_view kRequireInit = "require-init";
inline constexpr std::string_view kUnblocking = "unblocking";
inline constexpr std::string_view kPin = "pin";
inline constexpr std::string_view kPuk = "puk";
inline constexpr std::string_view kLoadingKeys = "loading-keys";
inline constexpr std::string_view kNotAMondrel = "not-a-mondrel";
inline constexpr std::string_view kNoKeys = "no-keys";
inline constexpr std::string_view kHasKeys = "has-keys";
inline constexpr std::string_view kFreePairingSlots = "free-pairing-slots";
inline constexpr std::string_view kPukRetries = "puk-retries";
}  // namespace err

inline constexpr std::size_t kPinLength = 6;
inline constexpr std::size_t kPukLength = 12;

[[nodiscard]] inline bool inFlow(const StartupFlowState& state,
                                 std::initializer_list<StartupFlowType> flows) {
  for (const auto flow : flows) {
    if (state.flowType() == flow) return true;
  }
  return false;
}

[[nodiscard]] inline bool isState(const StatePtr& state, StartupStateType type) {
  return state != nullptr && state->stateType() == type;
}

// A new state in the flow of `from`.
[[nodiscard]] inline StatePtr next(StartupStateType type, const StartupFlowState& from,
                                   StatePtr backState) {
  return createState(type, from.flowType(), std::move(backState));
}

// The PIN was entered, the PUK is blocked: the card asks for the PUK.
[[nodiscard]] inline bool pinBlocked(const mondrel::MondrelEvent& event) {
  return event.error.empty() && event.pinRetries == 0 && event.pukRetries > 0;
}

// The per-profile keychain choice ("store", "never", "notNow" or empty).
[[nodiscard]] std::string storeToKeychainValue();

// Back from the welcome screens: stop the card flow, and restart the login
// flow when the login screen behind shows a smart-card profile.
void cancelFlowAndResumeLogin(StartupController& controller);
// Back from a reader or card screen of the four card flows stops the flow.
void cancelFlowInCardFlows(const StartupFlowState& state, StartupController& controller);
// Sends the kept PUK (12 characters) to the card in the recovery flows.
void submitPuk(const StartupFlowState& state, StartupController& controller);
// Sends the kept PIN (6 characters) for a smart-card profile on the login screens.
void submitLoginPin(StartupController& controller);
// The login screens' choices (new user, old user, lost card): stop the card
// flow and show `target` with the login screen as back state.
[[nodiscard]] StatePtr loginChoice(StartupFlowState& state, StartupController& controller,
                                   StartupStateType target);
// A card's successful login result: kept for the login when it holds the
// selected profile; a result of another profile's card (a late one, say)
// leads to the wrong-card screen instead.
[[nodiscard]] StatePtr acceptLoginResult(const StartupFlowState& state,
                                         const mondrel::MondrelEvent& event,
                                         StartupController& controller);

}  // namespace velkor::startup::states
