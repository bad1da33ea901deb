/*
 * Shows QML a small add/edit-account view and drives it. A load call stores what the popup was
 * opened for and then reports to the section, which can fetch the variant and show it. A close
 * request from QML runs through the view's callback to the section, which owns the popup's end.
 */
#include "app/modules/main/wallet_section/least_account_popup.h"

namespace velkor::wallet_section {

const qml::BridgedType<AddAccountView>& AddAccountView::bridgedType() {
  using B = qml::BridgedType<AddAccountView>;
  using T = qml::QMetaType;
  using V = AddAccountView;
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("getWatchOnly", &V::getWatchOnly),
                       B::slot("getEditAddress", &V::getEditAddress),
                       B::slot("closeAddAccountPopup", &V::closeAddAccountPopup)},
                      {B::property("watchOnly", T::Bool, "getWatchOnly"),
                       B::property("editAddress", T::QString, "getEditAddress")}};
  return type;
}

AddAccountModule::AddAccountModule(WalletSectionInterface& delegate)
    : delegate_(delegate),
      view_(qml::makeBridged<AddAccountView>([this] { delegate_.destroyAddAccountPopup(); })),
      variant_(*view_) {}

AddAccountModule::~AddAccountModule() { dispose(); }

void AddAccountModule::loadForAddingAccount(bool addingWatchOnlyAccount) {
  // Stored before the report, so QML reading watchOnly during that call already gets it.
  view_->watchOnly_ = addingWatchOnlyAccount;
  delegate_.onAddAccountModuleLoaded();
}

void AddAccountModule::loadForEditingAccount(const std::string& address) {
  view_->editAddress_ = address;
  delegate_.onAddAccountModuleLoaded();
}

void AddAccountModule::dispose() noexcept {
  // The variant was built from the view, so it is released first. An explicit call is followed by
  // the destructor's, so this can run twice.
  variant_.dispose();
  if (view_ != nullptr) view_->dispose();
}

}  // namespace velkor::wallet_section
