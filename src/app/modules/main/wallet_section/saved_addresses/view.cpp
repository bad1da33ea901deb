/*
 * Connects the address book's view to QML. Lookups are slots on the view and end in its model; the
 * two write slots are bound to SavedAddressesInterface and run on the delegate, where virtual
 * dispatch takes them to the module's overrides.
 */
#include "app/modules/main/wallet_section/saved_addresses/view.h"

namespace velkor::wallet_section {

const qml::BridgedType<SavedAddressesView>& SavedAddressesView::bridgedType() {
  using B = qml::BridgedType<SavedAddressesView>;
  using T = qml::QMetaType;
  using V = SavedAddressesView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged)},
      {B::slot("getModel", &V::getModel),
       B::slot("createOrUpdateSavedAddress", &SavedAddressesInterface::createOrUpdateSavedAddress,
               {"name", "address", "favourite", "chainShortNames", "ens"}),
       B::slot("deleteSavedAddress", &SavedAddressesInterface::deleteSavedAddress,
               {"address", "ens"}),
       B::slot("getNameByAddress", &V::getNameByAddress, {"address"}),
       B::slot("getChainShortNamesForAddress", &V::getChainShortNamesForAddress, {"address"}),
       B::slot("getEnsForAddress", &V::getEnsForAddress, {"address"})},
      {B::property("model", T::QVariant, "getModel", {}, kModelChanged)}};
  return type;
}

std::shared_ptr<SavedAddressesView> SavedAddressesView::newView(SavedAddressesInterface& delegate) {
  return qml::makeBridged<SavedAddressesView>(delegate);
}

// Fields are initialised in the order they are declared, so model_ exists when modelVariant_
// dereferences it; swapping the two declarations would break that.
SavedAddressesView::SavedAddressesView(SavedAddressesInterface& delegate)
    : delegate_(delegate), model_(SavedAddressesModel::newModel()), modelVariant_(*model_) {}

// model_ keeps its pointer, so model() still has an object to refer to afterwards.
void SavedAddressesView::dispose() noexcept {
  model_->dispose();
  modelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::wallet_section
