/*
 * Carries the privacy page's requests to the services and brings their answers back to the
 * delegate. Most methods simply forward, but authentication, password changes and keychain work
 * answer later through events, so `init` must run before the first two are requested. An
 * authentication request carries the requester's identifier, which the answer is matched against.
 * A keychain request yields a serial, and `connectKeychain` waits for the answer bearing it.
 */
#include "app/modules/main/profile_section/privacy/controller.h"

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/general/service.h"
#include "app_service/service/keychain/service.h"
#include "app_service/service/privacy/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::profile_section {

namespace {

using global::GlobalSingleton;

// `PrivacyModule` writes this same word once a store has succeeded, so the spelling must match
// there.
constexpr std::string_view kStore = "store";

}  // namespace

// `events_` and `keychainEvents_` wrap the same emitter separately, so ending a keychain wait
// leaves the subscriptions made in `init` alone.
PrivacyController::PrivacyController(PrivacyInterface& delegate, core::EventEmitter& events,
                                     settings::SettingsService& settingsService,
                                     keychain::KeychainService& keychainService,
                                     privacy::PrivacyService& privacyService,
                                     general::GeneralService& generalService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      keychainService_(keychainService),
      privacyService_(privacyService),
      generalService_(generalService),
      keychainEvents_(events) {}

void PrivacyController::init() {
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& value) {
               // The event is shared with other requesters; an answer with neither identifier is
               // ignored.
               if (value.uniqueIdentifier == kAuthenticationId) {
                 // Empty secrets are passed on as they are. The module hands them to
                 // `storeToKeychain`, which refuses empty data.
                 delegate_.onUserAuthenticated(value.pin, value.password, value.keyUid);
               } else if (value.uniqueIdentifier == kSeedPhraseAuthenticationId) {
                 // A cancelled or refused flow answers without a secret.
                 delegate_.onSeedPhraseAuthenticated(!value.pin.empty() || !value.password.empty());
               }
             });
  // The page learns of the removal from this event, not from the return of `removeMnemonic`.
  events_.on(settings::kEventMnemonicRemoved, [this] { delegate_.mnemonicBackedUp(); });
  events_.on(privacy::kPasswordChanged, [this](const privacy::PasswordChangedArgs& value) {
    delegate_.onPasswordChanged(value.success, value.errorMsg);
  });
}

// The handlers capture `this`, so both sets must be gone before the controller is destroyed.
void PrivacyController::dispose() {
  disconnectKeychain();
  events_.disconnect();
}

std::string PrivacyController::getLinkPreviewWhitelist() const {
  return privacyService_.getLinkPreviewWhitelist();
}
// Returns no outcome; success or failure arrives through the `kPasswordChanged` subscription.
void PrivacyController::changePassword(const std::string& password,
                                       const std::string& newPassword) {
  privacyService_.changePassword(password, newPassword);
}
bool PrivacyController::isMnemonicBackedUp() const { return privacyService_.isMnemonicBackedUp(); }
std::string PrivacyController::getMnemonic() const { return privacyService_.getMnemonic(); }
void PrivacyController::removeMnemonic() { privacyService_.removeMnemonic(); }
std::string PrivacyController::getMnemonicWordAtIndex(std::int64_t index) const {
  return privacyService_.getMnemonicWordAtIndex(index);
}
bool PrivacyController::getMessagesFromContactsOnly() const {
  return settingsService_.getMessagesFromContactsOnly();
}
bool PrivacyController::setMessagesFromContactsOnly(bool value) {
  return settingsService_.saveMessagesFromContactsOnly(value);
}
bool PrivacyController::validatePassword(const std::string& password) {
  return privacyService_.validatePassword(password);
}
std::int64_t PrivacyController::getPasswordStrengthScore(const std::string& password,
                                                         const std::string& userName) {
  return generalService_.getPasswordStrengthScore(password, userName);
}
std::int64_t PrivacyController::backupData() { return generalService_.backupData(); }

void PrivacyController::authenticateLoggedInUser(std::string_view requester) {
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  args->uniqueIdentifier = std::string(requester);
  const auto& profile = GlobalSingleton::userProfile();
  // Only a Mondrel user's request names a key; for others `keyUid` keeps its default.
  if (profile.getIsMondrelUser()) args->keyUid = profile.getKeyUid();
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
}

void PrivacyController::storeToKeychain(const std::string& data) {
  const std::string keyUid = GlobalSingleton::userProfile().getKeyUid();
  const std::string setting = GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
  // Refused without asking the keychain when there is nothing to store, no key to store it under,
  // or the setting already says "store". The delegate then gets an error with empty texts before
  // this method returns. With the setting at "never" and both strings filled, the request goes
  // out.
  if (data.empty() || setting == kStore || keyUid.empty()) {
    delegate_.onStoreToKeychainError("", "");
    return;
  }
  connectKeychain(keychainService_.storeData(keyUid, data));
}

void PrivacyController::removeFromKeychain(const std::string& key) {
  const std::string setting = GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
  // The reverse of the check in `storeToKeychain`: removal makes sense only while the setting says
  // "store".
  if (key.empty() || setting != kStore) {
    delegate_.onStoreToKeychainError("", "");
    return;
  }
  connectKeychain(keychainService_.tryToDeleteData(key));
}

void PrivacyController::connectKeychain(std::int64_t serial) {
  // A newer request of the page replaces the wait for an older one.
  disconnectKeychain();
  awaitedSerial_ = serial;
  keychainEvents_.on(keychain::kKeychainServiceSuccess,
                     [this](const keychain::KeychainServiceArgs& value) {
                       // With 7 awaited, an answer for 6 is dropped and the wait goes on.
                       if (value.serial != awaitedSerial_) return;
                       // The wait ends before the delegate is called. In the other order, a new
                       // keychain request started from that callback would have its fresh
                       // subscriptions removed.
                       disconnectKeychain();
                       delegate_.onStoreToKeychainSuccess(value.data);
                     });
  keychainEvents_.on(keychain::kKeychainServiceError,
                     [this](const keychain::KeychainServiceArgs& value) {
                       if (value.serial != awaitedSerial_) return;
                       disconnectKeychain();
                       delegate_.onStoreToKeychainError(value.errDescription, value.errType);
                     });
}

void PrivacyController::disconnectKeychain() {
  // Serial and subscriptions are cleared together, so `awaitingKeychain` tells whether handlers
  // are in place.
  awaitedSerial_.reset();
  keychainEvents_.disconnect();
}

}  // namespace velkor::profile_section
