#include "app/modules/startup/internal/state_helpers.h"

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/modules/startup/controller.h"

namespace velkor::startup::states {

StatePtr outsideReading(State& state) {
  return findBackStateWhichDoesNotBelongToAnyOfReadingStates(state.shared_from_this());
}

bool pinBlocked(const Event& event, const State&, C&) { return pinBlocked(event); }
bool pinAttemptsLeft(const Event& event, const State&, C&) { return event.pinRetries > 0; }
bool pukAttemptsLeft(const Event& event, const State&, C&) { return event.pukRetries > 0; }
bool carriesKeyUid(const Event& event, const State&, C&) { return !event.keyUid.empty(); }
bool cardProfileSelected(const State&, C& controller) {
  return controller.isSelectedAccountAMondrelAccount();
}

bool loginProfileOnCard(const State&, C& controller) {
  return controller.isSelectedLoginAccountMondrelAccount();
}

void keepPinAttempts(const Event& event, State&, C& controller) {
  controller.setRemainingAttempts(event.pinRetries);
}
void keepPukAttempts(const Event& event, State&, C& controller) {
  controller.setRemainingAttempts(event.pukRetries);
}
void keepCardEvent(const Event& event, State&, C& controller) { controller.setMondrelEvent(event); }
void keepCardEventWithValidPuk(const Event& event, State&, C& controller) {
  controller.setMondrelEvent(event);
  controller.setPukValid(true);
}
void setMaxPukFlag(const Event&, State&, C& controller) {
  setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, true);
}
void setWronglyInsertedFlag(const Event&, State&, C& controller) {
  setMondrelDataFlag(controller, mondrel_data_flag::kWronglyInsertedCard, true);
}
void clearWronglyInsertedFlag(const Event&, State&, C& controller) {
  setMondrelDataFlag(controller, mondrel_data_flag::kWronglyInsertedCard, false);
}
void clearPin(State&, C& controller) { controller.setPin({}); }
void clearPinAndMatch(State&, C& controller) {
  controller.setPin({});
  controller.setPinMatch(false);
}
void clearSeedPhraseMismatch(State&, C& controller) {
  setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, false);
}
void recoverByPhrase(State&, C& controller) {
  controller.setRecoverUsingSeedPhraseWhileLogin(true);
}

StatePtr answerLastCardResponse(State& state, C& controller) {
  const auto [type, event] = controller.getLastReceivedMondrelData();
  return state.resolveMondrelNextState(type, event, controller);
}

void buildSeedPhrase(const Event& event, State&, C& controller) {
  controller.buildSeedPhrasesFromIndexes(event.seedPhraseIndexes);
}
void refreshCardKeyUid(const Event& event, State&, C& controller) {
  setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, false);
  controller.setKeyUid(event.keyUid);
}

std::string storeToKeychainValue() {
  return global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
}

void cancelFlowAndResumeLogin(State&, C& controller) {
  controller.cancelCurrentFlow();
  if (controller.isSelectedAccountAMondrelAccount()) controller.runLoginFlow();
}

void submitPuk(State&, C& controller) {
  const auto puk = controller.getPuk();
  if (puk.size() == kPukLength) controller.enterMondrelPuk(puk);
}

void submitLoginPin(State&, C& controller) {
  if (!controller.isSelectedLoginAccountMondrelAccount()) return;
  const auto pin = controller.getPin();
  if (pin.size() == kPinLength) controller.enterMondrelPin(pin);
}

StatePtr acceptLoginResult(std::string_view, const Event& event, State& state, C& controller) {
  if (!controller.keyUidMatchSelectedLoginAccount(event.keyUid)) {
    controller.setPin({});
    return createState(S::LoginMondrelWrongMondrel, state.flowType(), nullptr);
  }
  controller.setMondrelEvent(event);
  return createState(S::LoginMondrelPinVerified, state.flowType(), nullptr);
}

}  // namespace velkor::startup::states
