#include "app/modules/main/profile_section/privacy/view.h"

namespace velkor::profile_section {

const qml::BridgedType<PrivacyView>& PrivacyView::bridgedType() {
  using B = qml::BridgedType<PrivacyView>;
  using T = qml::QMetaType;
  using V = PrivacyView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kPasswordChanged, {{"success", T::Bool}, {"errorMsg", T::QString}}),
       B::signal(kMnemonicBackedUpChanged), B::signal(kMessagesFromContactsOnlyChanged),
       B::signal(kStoreToKeychainError, {{"errorDescription", T::QString}}),
       B::signal(kStoreToKeychainSuccess)},
      {B::slot("getLinkPreviewWhitelist", &V::getLinkPreviewWhitelist),
       B::slot("changePassword", &V::changePassword, {"password", "newPassword"}),
       B::slot("isMnemonicBackedUp", &V::isMnemonicBackedUp),
       B::slot("getMnemonic", &V::getMnemonic), B::slot("removeMnemonic", &V::removeMnemonic),
       B::slot("getMnemonicWordAtIndex", &V::getMnemonicWordAtIndex, {"index"}),
       B::slot("getMessagesFromContactsOnly", &V::getMessagesFromContactsOnly),
       B::slot("setMessagesFromContactsOnly", &V::setMessagesFromContactsOnly, {"value"}),
       B::slot("validatePassword", &V::validatePassword, {"password"}),
       B::slot("getPasswordStrengthScore", &V::getPasswordStrengthScore, {"password"}),
       B::slot("tryStoreToKeyChain", &V::tryStoreToKeyChain),
       B::slot("tryRemoveFromKeyChain", &V::tryRemoveFromKeyChain),
       B::slot("backupData", &V::backupData)},
      {B::property("mnemonicBackedUp", T::Bool, "isMnemonicBackedUp", {}, kMnemonicBackedUpChanged),
       B::property("messagesFromContactsOnly", T::Bool, "getMessagesFromContactsOnly",
                   "setMessagesFromContactsOnly", kMessagesFromContactsOnlyChanged)}};
  return type;
}

std::shared_ptr<PrivacyView> PrivacyView::newView(PrivacyInterface& delegate) {
  return qml::makeBridged<PrivacyView>(delegate);
}

void PrivacyView::emitPasswordChangedSignal(bool success, const std::string& errorMsg) {
  emitSignal(kPasswordChanged, {qml::QVariant(success), qml::QVariant(errorMsg)});
}

void PrivacyView::emitStoreToKeychainError(const std::string& errorDescription) {
  emitSignal(kStoreToKeychainError, {qml::QVariant(errorDescription)});
}

void PrivacyView::setMessagesFromContactsOnly(bool value) {
  delegate_.setMessagesFromContactsOnly(value);
  emitSignal(kMessagesFromContactsOnlyChanged);
}

}  // namespace velkor::profile_section
