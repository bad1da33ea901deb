#include "app/modules/main/profile_section/privacy/module.h"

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
  controller_ = std::make_unique<PrivacyController>(*this, events, settingsService, keychainService,
                                                    privacyService, generalService);
}

PrivacyModule::~PrivacyModule() { dispose(); }

void PrivacyModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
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

void PrivacyModule::setMessagesFromContactsOnly(bool value) {
  if (!controller_->setMessagesFromContactsOnly(value)) {
    kLog.error("an error occurred while saving messages from contacts only flag");
  }
}

std::int64_t PrivacyModule::getPasswordStrengthScore(const std::string& password) {
  return controller_->getPasswordStrengthScore(password,
                                               GlobalSingleton::userProfile().getUsername());
}

void PrivacyModule::onStoreToKeychainError(const std::string& errorDescription,
                                           const std::string& /*errorType*/) {
  view_->emitStoreToKeychainError(errorDescription);
}

void PrivacyModule::onStoreToKeychainSuccess(const std::string& /*data*/) {
  GlobalSingleton::localAccountSettings().setStoreToKeychainValue(
      keychainActivityReason_ == KeychainActivityReason::StoreTo ? "store" : "never");
  view_->emitStoreToKeychainSuccess();
}

void PrivacyModule::tryRemoveFromKeyChain() {
  keychainActivityReason_ = KeychainActivityReason::RemoveFrom;
  controller_->removeFromKeychain(GlobalSingleton::userProfile().getKeyUid());
}

void PrivacyModule::onUserAuthenticated(const std::string& pin, const std::string& password,
                                        const std::string& /*keyUid*/) {
  keychainActivityReason_ = KeychainActivityReason::StoreTo;
  controller_->storeToKeychain(!pin.empty() ? pin : password);
}

}  // namespace velkor::profile_section
