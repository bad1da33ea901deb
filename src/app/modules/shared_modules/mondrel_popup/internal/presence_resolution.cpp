/*
 * Supplies the small guards and effects that card row tables refer to, then two entry points that
 * run an event through such a table. Guards only read the event, the controller or the user
 * profile; effects write to the controller, in several cases as flags in its mondrelData text. The
 * entry points share state_machine::answer and differ only in the table they pass, so outcomes are
 * changed in the rows and not here.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"

namespace velkor::mondrel_popup {

namespace state_helpers {

void keepPinAttempts(const Event& event, State&, C& controller) {
  controller.setRemainingAttempts(event.pinRetries);
}

void keepPukAttempts(const Event& event, State&, C& controller) {
  controller.setRemainingAttempts(event.pukRetries);
}

bool pukAttemptsLeft(const Event& event, const State&, C&) { return event.pukRetries > 0; }

bool carriesKeyUid(const Event& event, const State&, C&) { return !event.keyUid.empty(); }

// Kept apart from the source's uid, which sameCardAsSource still needs for its comparison.
void keepDestinationCard(const Event& event, State&, C& controller) {
  controller.setDestinationMondrelUid(event.instanceUID);
}

// True for 0 PIN and 3 PUK attempts, false for 0 and 0, where the PUK is used up too.
bool pinUsedUp(const Event& event, const State&, C&) {
  return event.pinRetries == 0 && event.pukRetries > 0;
}

bool pinUsedUpOnCopySource(const Event& event, const State& state, C& controller) {
  return copySourceNotRead(event, state, controller) && pinUsedUp(event, state, controller);
}

bool readingMetadata(const Event&, const State&, C& controller) {
  return controller.getCurrentMondrelServiceFlow() == mondrel::MondrelFlowType::GetMetadata;
}

bool copySourceRead(const Event&, const State&, C& controller) {
  return flagSet(controller, Flag::CopySourceRead);
}

bool copySourceNotRead(const Event&, const State&, C& controller) {
  return !flagSet(controller, Flag::CopySourceRead);
}

void clearConnectionError(const Event&, State&, C& controller) {
  clearFlag(controller, Flag::CardConnectionError);
}

void lockedWhenRead(const Event&, State&, C& controller) {
  setFlag(controller, Flag::CardLockedWhenRead);
}

// Both bits are added to what the text already holds; from an empty text the result is 64 + 32 =
// 96.
void lockedWithoutKeyPair(const Event&, State&, C& controller) {
  setFlag(controller, Flag::CardLockedWhenRead);
  setFlag(controller, Flag::UnlockWithoutKeyPair);
}

void cardDataAfterFlowError(const Event&, State&, C& controller) { controller.setMondrelData(""); }

// The reset has to come first: it drops the flags held so far, and setting CopySourceRead
// afterwards leaves 256 alone. In the reverse order the popup would forget that the source was
// read.
void copyDataAfterFlowError(const Event&, State&, C& controller) {
  controller.setMondrelData("");
  setFlag(controller, Flag::CopySourceRead);
}

// An event with an empty key uid counts as another card too, unless the uid being authenticated is
// also empty.
bool otherCardThanAuthenticated(const Event& event, const State&, C& controller) {
  return event.keyUid != controller.getKeyUidWhichIsBeingAuthenticating();
}

bool noBiometricLogin(const Event&, const State&, C&) {
  return !global::GlobalSingleton::userProfile().getUsingBiometricLogin();
}

bool sameCardAsSource(const Event& event, const State& state, C& controller) {
  const std::string kept = controller.getMondrelUid();
  // An empty kept uid is ruled out so that two empty uids do not pass for the same card.
  return copySourceRead(event, state, controller) && !kept.empty() && kept == event.instanceUID;
}

}  // namespace state_helpers

using namespace state_helpers;

MondrelPopupStatePtr ensureReaderAndCardPresence(MondrelPopupState& currentState,
                                                 const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 MondrelPopupController& controller) {
  return state_machine::answer<MondrelPopupState>(kPresence, responseType, event, currentState,
                                                  controller);
}

MondrelPopupStatePtr ensureReaderAndCardPresenceAndResolveNextState(
    MondrelPopupState& currentState, const std::string& responseType,
    const mondrel::MondrelEvent& event, MondrelPopupController& controller) {
  // The state goes in by mutable reference because row effects take a State& and may change it.
  return state_machine::answer<MondrelPopupState>(kResolution, responseType, event, currentState,
                                                  controller);
}

}  // namespace velkor::mondrel_popup
