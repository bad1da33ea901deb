/*
 * Runs the privacy page between its view and its controller, guarding the seed phrase and
 * remembering what a keychain request was for. `mnemonicShown_` is the gate: a successful
 * authentication opens it, and reading the phrase, checking a word and removing the phrase all
 * depend on it. `keychainActivityReason_` is set before each keychain request, because the success
 * answer doesn't say whether it stored or removed.
 */
#include "app/modules/main/profile_section/privacy/module.h"

#include <algorithm>
#include <cctype>

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "logging/logger.h"

namespace velkor::profile_section {

namespace {

using global::GlobalSingleton;

const logging::Logger kLog{""};

}  // namespace

PrivacyModule::PrivacyModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                             settings::SettingsService& settingsService,
                             keychain::KeychainService& keychainService,
                             privacy::PrivacyService& privacyService,
                             general::GeneralService& generalService)
    : delegate_(delegate), view_(PrivacyView::newView(*this)), viewVariant_(*view_) {
  // Created in the body, when the other members are ready for calls through `*this`.
  controller_ = std::make_unique<PrivacyController>(*this, events, settingsService, keychainService,
                                                    privacyService, generalService);
}

PrivacyModule::~PrivacyModule() { dispose(); }

void PrivacyModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Ends the subscriptions first, so no event can signal through a view already disposed.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void PrivacyModule::load() {
  controller_->init();
  view_->load();
}

void PrivacyModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.privacyModuleDidLoad();
}

std::string PrivacyModule::getMnemonic() {
  // While the phrase is hidden the caller gets an empty string, not an error.
  return mnemonicShown_ ? controller_->getMnemonic() : std::string();
}

std::string PrivacyModule::getMnemonicWordAtIndex(std::int64_t index) {
  return mnemonicShown_ ? controller_->getMnemonicWordAtIndex(index) : std::string();
}

// The page asks for three of the words first and once more after; here only
// the authentication is enforced.
void PrivacyModule::removeMnemonic() {
  if (!mnemonicShown_) {
    kLog.warn("the seed phrase is removed only while it is shown");
    return;
  }
  controller_->removeMnemonic();
}

// Runs when the phrase's removal is announced. The gate closes first, so a listener to the second
// signal that asks for the words gets empty strings.
void PrivacyModule::mnemonicBackedUp() {
  setMnemonicShown(false);
  view_->emitMnemonicBackedUpSignal();
}

void PrivacyModule::authenticateToShowMnemonic() {
  // No prompt appears when the phrase is already shown or has been backed up.
  if (mnemonicShown_ || controller_->isMnemonicBackedUp()) return;
  controller_->authenticateLoggedInUser(PrivacyController::kSeedPhraseAuthenticationId);
}

void PrivacyModule::onSeedPhraseAuthenticated(bool authenticated) {
  // The backup state is asked again because it may have changed while the user was authenticating.
  // A failed attempt does not hide a phrase already shown.
  if (authenticated && !controller_->isMnemonicBackedUp()) setMnemonicShown(true);
}

// Compares as typed, less surrounding blanks and capitals; the word itself
// goes nowhere.
bool PrivacyModule::checkMnemonicWord(std::int64_t index, const std::string& word) {
  if (!mnemonicShown_) return false;
  const auto first = word.find_first_not_of(" \t\n");
  if (first == std::string::npos) return false;
  // For "  Apple\n" the first kept position is 2 and the last 6, so 5 characters remain. Input of
  // blanks alone has already returned false.
  std::string typed = word.substr(first, word.find_last_not_of(" \t\n") - first + 1);
  // Going through `unsigned char` matters because `std::tolower` is undefined for negative values.
  // Only the typed word is lowered; the stored one is compared as it is.
  std::transform(typed.begin(), typed.end(), typed.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return typed == controller_->getMnemonicWordAtIndex(index);
}

void PrivacyModule::setMnemonicShown(bool shown) {
  // An unchanged state sends no signal.
  if (mnemonicShown_ == shown) return;
  mnemonicShown_ = shown;
  view_->emitMnemonicShownSignal();
}

void PrivacyModule::setMessagesFromContactsOnly(bool value) {
  if (!controller_->setMessagesFromContactsOnly(value)) {
    kLog.error("an error occurred while saving messages from contacts only flag");
  }
}

std::int64_t PrivacyModule::getPasswordStrengthScore(const std::string& password) {
  return controller_->getPasswordStrengthScore(password,
                                               GlobalSingleton::userProfile().getUsername());
}

// The type is dropped. Requests the controller refuses by itself arrive here with an empty
// description.
void PrivacyModule::onStoreToKeychainError(const std::string& errorDescription,
                                           const std::string& /*errorType*/) {
  view_->emitStoreToKeychainError(errorDescription);
}

void PrivacyModule::onStoreToKeychainSuccess(const std::string& /*data*/) {
  // Written only after the keychain has answered, so a failed request leaves the setting as it
  // was. The controller's checks read this value before the next request.
  GlobalSingleton::localAccountSettings().setStoreToKeychainValue(
      keychainActivityReason_ == KeychainActivityReason::StoreTo ? "store" : "never");
  view_->emitStoreToKeychainSuccess();
}

void PrivacyModule::tryRemoveFromKeyChain() {
  // Must precede the request, as the success handler reads it to choose "never".
  keychainActivityReason_ = KeychainActivityReason::RemoveFrom;
  controller_->removeFromKeychain(GlobalSingleton::userProfile().getKeyUid());
}

void PrivacyModule::onUserAuthenticated(const std::string& pin, const std::string& password,
                                        const std::string& /*keyUid*/) {
  keychainActivityReason_ = KeychainActivityReason::StoreTo;
  // The PIN wins if both are given; with an empty PIN the password is stored. If both are empty,
  // the controller answers with an error.
  controller_->storeToKeychain(!pin.empty() ? pin : password);
}

}  // namespace velkor::profile_section
