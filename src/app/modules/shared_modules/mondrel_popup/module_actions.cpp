/*
 * Carries the user's clicks through the step machine and guards what the popup reveals of a seed
 * phrase. Back, primary and secondary share one path: set the popup's disabled state, run the
 * step's command, resolve the next step, install it, then run the old step's closing command.
 * Cancel leaves everything to the step. The phrase methods answer according to the step shown, and
 * the flow decides which phrase is meant.
 */
#include <algorithm>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/module_log.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"

namespace velkor::mondrel_popup {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

namespace {

// Log texts of one action. Back reports the new step under another property name than the other
// two, so the name is kept per action.
struct ActionText {
  const char* action;
  const char* setState;
  const char* stateProperty;
};

}  // namespace

// The step's command may end the flow and with it this module, so the alive flag is read after it,
// before any member is used. The local pointers keep the step and the controller usable until the
// return.
void MondrelPopupModule::runAction(Action action) {
  if (controller_ == nullptr) return;
  const auto alive = alive_;
  const auto controller = controller_;
  const auto& log = popupLog(controller->uniqueIdentifier());
  const MondrelPopupStatePtr current = view_ != nullptr ? view_->currentStateObj() : nullptr;
  if (current == nullptr) {
    log.error("sm_cannot resolve current state");
    return;
  }
  const ActionText text =
      action == Action::Back
          ? ActionText{"sm_back_action", "sm_back_action - set state", "newCurrState"}
      : action == Action::Primary
          ? ActionText{"sm_primary_action", "sm_primary_action - set state", "setCurrState"}
          : ActionText{"sm_secondary_action", "sm_secondary_action - set state", "setCurrState"};
  log.debug(text.action, {{"currFlow", toString(current->flowType())},
                          {"currState", toString(current->stateType())}});
  preActionActivities(current->flowType(), current->stateType());
  MondrelPopupStatePtr next;
  switch (action) {
    case Action::Back:
      current->executePreBackStateCommand(*controller);
      if (!*alive) return;
      next = current->getBackState();
      break;
    case Action::Primary:
      current->executePrePrimaryStateCommand(*controller);
      if (!*alive) return;
      next = current->getNextPrimaryState(*controller);
      break;
    case Action::Secondary:
      current->executePreSecondaryStateCommand(*controller);
      if (!*alive) return;
      next = current->getNextSecondaryState(*controller);
      break;
  }
  // Without a next step the shown one stays, and its closing command does not run.
  if (!*alive || next == nullptr) return;
  preStateActivities(next->flowType(), next->stateType());
  if (action != Action::Back) {
    reEvaluateKeyPairForProcessing(current->flowType(), current->stateType());
  }
  installState(next);
  // The closing command runs on the step just left, and only once its successor is installed. It
  // may end the flow as well, hence the test before the last log line.
  switch (action) {
    case Action::Back:
      current->executePostBackStateCommand(*controller);
      break;
    case Action::Primary:
      current->executePostPrimaryStateCommand(*controller);
      break;
    case Action::Secondary:
      current->executePostSecondaryStateCommand(*controller);
      break;
  }
  if (!*alive) return;
  log.debug(text.setState, {{"setCurrFlow", toString(next->flowType())},
                            {text.stateProperty, toString(next->stateType())}});
}

void MondrelPopupModule::onBackActionClicked() { runAction(Action::Back); }
void MondrelPopupModule::onPrimaryActionClicked() { runAction(Action::Primary); }
void MondrelPopupModule::onSecondaryActionClicked() { runAction(Action::Secondary); }

void MondrelPopupModule::onCancelActionClicked() {
  if (controller_ == nullptr) return;
  const auto alive = alive_;
  const auto controller = controller_;
  const auto& log = popupLog(controller->uniqueIdentifier());
  const MondrelPopupStatePtr current = view_ != nullptr ? view_->currentStateObj() : nullptr;
  if (current == nullptr) {
    log.error("sm_cannot resolve current state");
    return;
  }
  log.debug("sm_cancel_action", {{"currFlow", toString(current->flowType())},
                                 {"currState", toString(current->stateType())}});
  preActionActivities(current->flowType(), current->stateType());
  // The step's command does all the work and may release this module, so no member is used after
  // it.
  current->executeCancelCommand(*controller);
}

// Disables the popup while an action runs, except on steps where the user goes on typing or
// editing. A new step is disabled by default and needs its own case to stay usable.
void MondrelPopupModule::preActionActivities(MondrelPopupFlowType /*currFlowType*/,
                                             MondrelPopupStateType currStateType) {
  if (view_ == nullptr) return;
  switch (currStateType) {
    case T::CreatePin:
    case T::RepeatPin:
    case T::EnterPuk:
    case T::WrongPuk:
    case T::CreatePuk:
    case T::RepeatPuk:
    case T::ManageMondrelAccounts:
      view_->setDisablePopup(false);
      return;
    case T::EnterPin:
    case T::WrongPin:
      // Six characters count as a complete PIN: with four typed the popup stays enabled, with six
      // it is disabled.
      view_->setDisablePopup(controller_ != nullptr && controller_->getPin().size() == 6);
      return;
    default:
      view_->setDisablePopup(true);
      return;
  }
}

// Both arguments describe the step about to be shown, even the one named currFlowType. Runs before
// the install, so the lock state is already set when the step appears.
void MondrelPopupModule::preStateActivities(MondrelPopupFlowType currFlowType,
                                            MondrelPopupStateType nextStateType) {
  if (controller_ == nullptr) return;
  if (nextStateType == T::MaxPinRetriesReached || nextStateType == T::MaxPukRetriesReached ||
      nextStateType == T::MaxPairingSlotsReached || nextStateType == T::UnlockMondrelOptions) {
    const auto event = controller_->getLastReceivedMondrelData().second;
    controller_->setCurrentMondrelStateToLocked(event.keyUid, event.instanceUID);
  }
  // PUK unlocking is offered only while tries are left: 3 retries turn the flag on, 0 turns it
  // off.
  if (currFlowType == F::UnlockMondrel && nextStateType == T::UnlockMondrelOptions) {
    const auto event = controller_->getLastReceivedMondrelData().second;
    controller_->setMondrelData(updatePredefinedMondrelData(
        controller_->getMondrelData(), PredefinedMondrelData::PukUnlockAvailable,
        event.pukRetries > 0));
  } else if (currFlowType == F::Authentication && view_ != nullptr) {
    // Written on each step change of this flow, so the lock mark goes away again on any step but
    // MaxPinRetriesReached.
    view_->setLockedPropForKeyPairForProcessing(nextStateType == T::MaxPinRetriesReached);
  }
}

// Shown on its display step only: no other step, nor QML once the user has
// gone on, can read the phrase back.
std::string MondrelPopupModule::getMnemonic() {
  if (getCurrentStateType() != T::SeedPhraseDisplay) return {};
  return phraseToWriteDown();
}

// Walks the phrase from space to space, counting words from 0. In "alpha beta gamma", index 1
// compares the 4 characters from position 6 with `word`. For index 3 the start moves to 17, past
// the length of 16, and the answer is false.
bool MondrelPopupModule::checkSeedPhraseWord(std::int64_t index, const std::string& word) {
  // An empty word is refused here because it would equal the empty word found in an empty phrase.
  if (getCurrentStateType() != T::SeedPhraseEnterWords || index < 0 || word.empty()) return false;
  const std::string phrase = phraseToWriteDown();
  std::int64_t at = 0;
  std::size_t start = 0;
  while (start <= phrase.size()) {
    // The last word has no space after it; find then gives npos, which min cuts to the phrase's
    // length.
    const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
    if (at == index) return phrase.compare(start, end - start, word) == 0;
    ++at;
    start = end + 1;
  }
  return false;
}

std::int64_t MondrelPopupModule::getSeedPhraseWordCount() {
  const T type = getCurrentStateType();
  if (type != T::SeedPhraseDisplay && type != T::SeedPhraseEnterWords) return 0;
  const std::string phrase = phraseToWriteDown();
  // Without this test an empty phrase would count as one word, since the count is spaces plus one:
  // 11 spaces make 12 words.
  if (phrase.empty()) return 0;
  return static_cast<std::int64_t>(std::count(phrase.begin(), phrase.end(), ' ')) + 1;
}

// Checks the flow but not the step, so each caller must test the step first. A missing step is
// caught before getCurrentFlowType, which would log an error for it.
std::string MondrelPopupModule::phraseToWriteDown() {
  if (controller_ == nullptr || view_ == nullptr || view_->currentStateObj() == nullptr) {
    return {};
  }
  switch (getCurrentFlowType()) {
    case F::SetupNewMondrelNewSeedPhrase:
    case F::SetupNewMondrelOldSeedPhrase:
      return controller_->getSeedPhrase();
    case F::SetupNewMondrel:
      return controller_->getProfileMnemonic();
    default:
      return {};
  }
}

// Accepted at any step, unlike reading the phrase back; without a controller the value is dropped.
void MondrelPopupModule::setSeedPhrase(const std::string& value) {
  if (controller_) controller_->setSeedPhrase(value);
}
// The typed phrase is not read back by the screens; the phrase to write down
// shows through getMnemonic on its display step.
std::string MondrelPopupModule::getSeedPhrase() {
  if (controller_ == nullptr || getCurrentStateType() != T::SeedPhraseDisplay) return {};
  return controller_->getSeedPhrase();
}
bool MondrelPopupModule::validSeedPhrase(const std::string& value) {
  return controller_ && controller_->validSeedPhrase(value);
}
bool MondrelPopupModule::migratingProfileKeyPair() {
  return controller_ && controller_->getSelectedKeyPairIsProfile();
}
std::string MondrelPopupModule::getSigningPhrase() {
  return controller_ ? controller_->getSigningPhrase() : "";
}

}  // namespace velkor::mondrel_popup
