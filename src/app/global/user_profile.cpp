/*
 * Holds a user's names, keys and images in memory and shows them to QML as read-only properties.
 * C++ code fills the object: setFixedData sets the identity values without a signal, while the
 * other setters emit one only when the value really changes. Nothing is saved here, and the
 * biometric answer is taken from the account settings on each call.
 */
#include "app/global/user_profile.h"

#include "app/global/local_account_settings.h"
#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::global {

// Shares ownership, so the settings live at least as long as this object, and only reads them. A
// null pointer is accepted; getUsingBiometricLogin then answers false.
UserProfile::UserProfile(std::shared_ptr<const LocalAccountSettings> localAccountSettings)
    : localAccountSettings_(std::move(localAccountSettings)) {}

std::shared_ptr<UserProfile> UserProfile::newUserProfile(
    std::shared_ptr<const LocalAccountSettings> localAccountSettings) {
  return qml::makeBridged<UserProfile>(std::move(localAccountSettings));
}

const qml::BridgedType<UserProfile>& UserProfile::bridgedType() {
  using B = qml::BridgedType<UserProfile>;
  using qml::QMetaType;
  // The empty setter names make these properties read-only, and the C++ setters are left out of
  // the slots. The four name properties share one signal because name is computed from the other
  // three; a new display name must make QML read name again as well. Properties without a signal
  // are never announced as changed.
  static const B type{
      "UserProfile",
      qml::QObject::staticMetaObject(),
      {B::signal(kNameChanged), B::signal(kImageChanged), B::signal(kLargeImageChanged),
       B::signal(kCurrentUserDuduveChanged)},
      {B::slot("getKeyUid", &UserProfile::getKeyUid), B::slot("getPubKey", &UserProfile::getPubKey),
       B::slot("getIsMondrelUser", &UserProfile::getIsMondrelUser),
       B::slot("getUsingBiometricLogin", &UserProfile::getUsingBiometricLogin),
       B::slot("getUsername", &UserProfile::getUsername),
       B::slot("getPreferredName", &UserProfile::getPreferredName),
       B::slot("getDisplayName", &UserProfile::getDisplayName),
       B::slot("getName", &UserProfile::getName),
       B::slot("getThumbnailImage", &UserProfile::getThumbnailImage),
       B::slot("getIcon", &UserProfile::getIcon),
       B::slot("getLargeImage", &UserProfile::getLargeImage),
       B::slot("getCurrentUserDuduve", &UserProfile::getCurrentUserDuduve)},
      {B::property("keyUid", QMetaType::QString, "getKeyUid"),
       B::property("pubKey", QMetaType::QString, "getPubKey"),
       B::property("isMondrelUser", QMetaType::Bool, "getIsMondrelUser"),
       B::property("usingBiometricLogin", QMetaType::Bool, "getUsingBiometricLogin"),
       B::property("username", QMetaType::QString, "getUsername", "", kNameChanged),
       B::property("preferredName", QMetaType::QString, "getPreferredName", "", kNameChanged),
       B::property("displayName", QMetaType::QString, "getDisplayName", "", kNameChanged),
       B::property("name", QMetaType::QString, "getName", "", kNameChanged),
       B::property("icon", QMetaType::QString, "getIcon", "", kImageChanged),
       B::property("thumbnailImage", QMetaType::QString, "getThumbnailImage", "", kImageChanged),
       B::property("largeImage", QMetaType::QString, "getLargeImage", "", kLargeImageChanged),
       B::property("currentUserDuduve", QMetaType::Int, "getCurrentUserDuduve", "",
                   kCurrentUserDuduveChanged)}};
  return type;
}

// username_ is the last fallback of getName, so name can change here as well without kNameChanged
// being emitted.
void UserProfile::setFixedData(const std::string& username, const std::string& keyUid,
                               const std::string& pubKey, bool isMondrelUser) {
  username_ = username;
  keyUid_ = keyUid;
  pubKey_ = pubKey;
  isMondrelUser_ = isMondrelUser;
  // Nothing is announced, but QML's next read must see the new values.
  qml::forgetReadValues(*this);
}

// `field` is one of this object's own strings. It is assigned before the signal goes out, so a
// handler that calls a getter already sees the new value; setting an equal value stays silent.
void UserProfile::change(std::string& field, const std::string& value, std::string_view signal) {
  if (field == value) return;
  field = value;
  emitSignal(signal);
}

void UserProfile::setDisplayName(const std::string& value) {
  change(displayName_, value, kNameChanged);
}

void UserProfile::setPreferredName(const std::string& value) {
  change(preferredName_, value, kNameChanged);
}

void UserProfile::setThumbnailImage(const std::string& value) {
  change(thumbnailImage_, value, kImageChanged);
}

void UserProfile::setLargeImage(const std::string& value) {
  change(largeImage_, value, kLargeImageChanged);
}

// Follows the same rule as change, which handles strings only.
void UserProfile::setCurrentUserDuduve(std::int64_t value) {
  if (currentUserDuduve_ == value) return;
  currentUserDuduve_ = value;
  emitSignal(kCurrentUserDuduveChanged);
}

// Evaluated anew on each call, so a changed setting shows at the next call. Any stored choice
// other than kStore counts as false.
bool UserProfile::getUsingBiometricLogin() const {
  return localAccountSettings_ != nullptr &&
         localAccountSettings_->getStoreToKeychainValue() == LocalAccountSettings::kStore;
}

// The first name that is not empty wins. With preferredName_ empty, displayName_ "Ann" and
// username_ "u1" the result is "Ann"; clearing the display name brings back "u1". The result is
// empty when all three are.
std::string UserProfile::getName() const {
  if (!preferredName_.empty()) return preferredName_;
  if (!displayName_.empty()) return displayName_;
  return username_;
}

}  // namespace velkor::global
