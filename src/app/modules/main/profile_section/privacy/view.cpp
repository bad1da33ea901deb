/*
 * Builds the table that exposes the privacy page to QML and sends the page's signals. A slot
 * called from QML is looked up by name in that table and goes through delegate() straight to the
 * page module. The contacts-only setter is the exception: it passes through the view, which
 * announces the change. The outcome of a password change travels the other way, from the module
 * into an emit method here.
 */
#include "app/modules/main/profile_section/privacy/view.h"

namespace velkor::profile_section {

const qml::BridgedType<PrivacyView>& PrivacyView::bridgedType() {
  using B = qml::BridgedType<PrivacyView>;
  using T = qml::QMetaType;
  using V = PrivacyView;
  // Built once, on the first call, and shared by later ones. A property names its getter and
  // setter as text, so "isMnemonicShown" must match a slot name in the same table; rename both
  // together.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kPasswordChanged, {{"success", T::Bool}, {"errorMsg", T::QString}}),
       B::signal(kMnemonicBackedUpChanged), B::signal(kMnemonicShownChanged),
       B::signal(kMessagesFromContactsOnlyChanged),
       B::signal(kStoreToKeychainError, {{"errorDescription", T::QString}}),
       B::signal(kStoreToKeychainSuccess)},
      {B::slot("getLinkPreviewWhitelist", &PrivacyInterface::getLinkPreviewWhitelist),
       B::slot("changePassword", &PrivacyInterface::changePassword, {"password", "newPassword"}),
       B::slot("isMnemonicBackedUp", &PrivacyInterface::isMnemonicBackedUp),
       B::slot("getMnemonic", &PrivacyInterface::getMnemonic),
       B::slot("removeMnemonic", &PrivacyInterface::removeMnemonic),
       B::slot("getMnemonicWordAtIndex", &PrivacyInterface::getMnemonicWordAtIndex, {"index"}),
       B::slot("authenticateToShowMnemonic", &PrivacyInterface::authenticateToShowMnemonic),
       B::slot("hideMnemonic", &PrivacyInterface::hideMnemonic),
       B::slot("isMnemonicShown", &PrivacyInterface::isMnemonicShown),
       B::slot("checkMnemonicWord", &PrivacyInterface::checkMnemonicWord, {"index", "word"}),
       B::slot("getMessagesFromContactsOnly", &PrivacyInterface::getMessagesFromContactsOnly),
       B::slot("setMessagesFromContactsOnly", &V::setMessagesFromContactsOnly, {"value"}),
       B::slot("validatePassword", &PrivacyInterface::validatePassword, {"password"}),
       B::slot("getPasswordStrengthScore", &PrivacyInterface::getPasswordStrengthScore,
               {"password"}),
       B::slot("tryStoreToKeyChain", &PrivacyInterface::tryStoreToKeyChain),
       B::slot("tryRemoveFromKeyChain", &PrivacyInterface::tryRemoveFromKeyChain),
       B::slot("backupData", &PrivacyInterface::backupData)},
      {B::property("mnemonicBackedUp", T::Bool, "isMnemonicBackedUp", {}, kMnemonicBackedUpChanged),
       B::property("mnemonicShown", T::Bool, "isMnemonicShown", {}, kMnemonicShownChanged),
       B::property("messagesFromContactsOnly", T::Bool, "getMessagesFromContactsOnly",
                   "setMessagesFromContactsOnly", kMessagesFromContactsOnlyChanged)}};
  return type;
}

// The view stores a reference to the delegate, so the delegate must outlive it.
std::shared_ptr<PrivacyView> PrivacyView::newView(PrivacyInterface& delegate) {
  return qml::makeBridged<PrivacyView>(delegate);
}

// The values follow the order and types that bridgedType declares for this signal: the flag first,
// then the text.
void PrivacyView::emitPasswordChangedSignal(bool success, const std::string& errorMsg) {
  emitSignal(kPasswordChanged, {qml::QVariant(success), qml::QVariant(errorMsg)});
}

void PrivacyView::emitStoreToKeychainError(const std::string& errorDescription) {
  emitSignal(kStoreToKeychainError, {qml::QVariant(errorDescription)});
}

void PrivacyView::setMessagesFromContactsOnly(bool value) {
  // Written before the signal, because QML answers the signal by reading the property again
  // through the module. The signal also goes out when the value is the same as before.
  delegate_.setMessagesFromContactsOnly(value);
  emitSignal(kMessagesFromContactsOnlyChanged);
}

}  // namespace velkor::profile_section
