/*
 * Publishes the selected login account to QML and holds the parts of the class that are not
 * inline. The type table links each property to a getter slot by name, so a property read in QML
 * ends in a getter that takes its value from the held row.
 */
#include "app/modules/startup/selected_login_account.h"

namespace velkor::startup {

const qml::BridgedType<SelectedLoginAccount>& SelectedLoginAccount::bridgedType() {
  using B = qml::BridgedType<SelectedLoginAccount>;
  using T = qml::QMetaType;
  // Built on the first call and shared by later ones. The signal list is empty and no property
  // names a change signal, so a new row is noticed only through the view's own signal.
  static const B type{
      "SelectedLoginAccount",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("getName", &SelectedLoginAccount::getName),
       B::slot("getKeyUid", &SelectedLoginAccount::getKeyUid),
       B::slot("getMondrelPairing", &SelectedLoginAccount::getMondrelPairing),
       B::slot("getMondrelCreatedAccount", &SelectedLoginAccount::getMondrelCreatedAccount),
       B::slot("getColorHash", &SelectedLoginAccount::getColorHash),
       B::slot("getColorId", &SelectedLoginAccount::getColorId),
       B::slot("getThumbnailImage", &SelectedLoginAccount::getThumbnailImage),
       B::slot("getLargeImage", &SelectedLoginAccount::getLargeImage)},
      {B::property("username", T::QString, "getName"),
       B::property("keyUid", T::QString, "getKeyUid"),
       B::property("mondrelPairing", T::QString, "getMondrelPairing"),
       B::property("mondrelCreatedAccount", T::Bool, "getMondrelCreatedAccount"),
       B::property("colorHash", T::QVariant, "getColorHash"),
       B::property("colorId", T::Int, "getColorId"),
       B::property("thumbnailImage", T::QString, "getThumbnailImage"),
       B::property("largeImage", T::QString, "getLargeImage")}};
  return type;
}

std::shared_ptr<SelectedLoginAccount> SelectedLoginAccount::newSelectedLoginAccount() {
  return qml::makeBridged<SelectedLoginAccount>();
}

// A null variant pointer becomes an empty QVariant, so QML gets a value in both cases.
qml::QVariant SelectedLoginAccount::getColorHash() const {
  const auto& variant = item_.getColorHashVariant();
  return variant != nullptr ? *variant : qml::QVariant();
}

}  // namespace velkor::startup
