#include <string_view>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

namespace {

using S = StartupStateType;

struct SwapCardScreen {
  std::string_view error;
  StartupStateType next;
};

constexpr SwapCardScreen kSwapCardScreens[]{
    {err::kNoKeys, S::LoginMondrelEmpty},
    {err::kNotAMondrel, S::LoginNotMondrel},
    {err::kPukRetries, S::LoginMondrelMaxPukRetriesReached},
    {err::kFreePairingSlots, S::LoginMondrelMaxPairingSlotsReached},
};

}  // namespace

StatePtr ensureReaderAndCardPresenceLogin(const StatePtr& state, const std::string& responseType,
                                          const mondrel::MondrelEvent& event,
                                          StartupController& controller) {
  if (responseType == rt::kFlowResult && !event.error.empty()) {
    if (event.error == err::kNoPcsc) return next(S::LoginNoPCSCService, *state, nullptr);
    if (event.error == err::kNoReaderFound) {
      controller.reRunCurrentFlowLater();
      if (isState(state, S::LoginPlugin)) return nullptr;
      return next(S::LoginPlugin, *state, nullptr);
    }
    return nullptr;
  }
  if (responseType == rt::kInsertCard && event.error == err::kConnectionError) {
    controller.reRunCurrentFlowLater();
    if (isState(state, S::LoginMondrelInsertMondrel)) {
      setMondrelDataFlag(controller, mondrel_data_flag::kWronglyInsertedCard, true);
      return nullptr;
    }
    return next(S::LoginMondrelInsertMondrel, *state, nullptr);
  }
  if (responseType == rt::kCardInserted) {
    setMondrelDataFlag(controller, mondrel_data_flag::kWronglyInsertedCard, false);
    return next(S::LoginMondrelInsertedMondrel, *state, nullptr);
  }
  return nullptr;
}

StatePtr ensureReaderAndCardPresenceAndResolveNextLoginState(const StatePtr& state,
                                                             const std::string& responseType,
                                                             const mondrel::MondrelEvent& event,
                                                             StartupController& controller) {
  if (auto presence = ensureReaderAndCardPresenceLogin(state, responseType, event, controller)) {
    return presence;
  }
  if (state->flowType() != StartupFlowType::AppLogin) return nullptr;
  if (responseType == rt::kFlowResult && event.error.empty()) {
    return acceptLoginResult(*state, event, controller);
  }
  if (responseType == rt::kEnterPin) {
    if (event.error.empty()) {
      if (controller.keyUidMatchSelectedLoginAccount(event.keyUid)) {
        return next(S::LoginMondrelRecognizedMondrel, *state, nullptr);
      }
      controller.setPin({});
      return next(S::LoginMondrelWrongMondrel, *state, nullptr);
    }
    if (event.error == err::kPin) {
      controller.setRemainingAttempts(event.pinRetries);
      return next(
          event.pinRetries > 0 ? S::LoginMondrelWrongPin : S::LoginMondrelMaxPinRetriesReached,
          *state, nullptr);
    }
  }
  if (responseType == rt::kEnterPuk && pinBlocked(event)) {
    return next(S::LoginMondrelMaxPinRetriesReached, *state, nullptr);
  }
  if (responseType == rt::kSwapCard && !event.error.empty()) {
    for (const auto& screen : kSwapCardScreens) {
      if (event.error == screen.error) return next(screen.next, *state, nullptr);
    }
  }
  return nullptr;
}

}  // namespace velkor::startup
