/*
 * Holds what the dialog shows and exposes it to QML as properties, slots and signals. The module
 * writes through the setters, which store a value and in most cases emit its change signal, while
 * QML reads through the getters named in the bridge table. Button presses travel from the state
 * wrapper over queued connections to the action slots. The items and models are created once with
 * the view and afterwards only updated, so the variants made for them in the constructor remain
 * valid until dispose.
 */
#include "app/modules/main/wallet_section/add_account/view.h"

#include <utility>

namespace velkor::add_account {

// Describes the view to QML. Slots given as AddAccountInterface members are the dialog's
// operations; those given as AddAccountView members work on the view's own data. Properties name
// their getter and setter as text, so renaming a slot means changing its property entry as well.
const qml::BridgedType<AddAccountView>& AddAccountView::bridgedType() {
  using B = qml::BridgedType<AddAccountView>;
  using V = AddAccountView;
  using T = qml::QMetaType;
  // Built on the first call and shared by later ones; C++ guarantees that the initialisation of a
  // local static runs once. Properties without a setter name, such as editMode and disablePopup,
  // can only be read from QML. The derivationPath property sets just the text, while the
  // changeDerivationPath slot can also start a derivation. The currentState, selectedOrigin and
  // derivedAddressModel properties have no change signal, as their objects stay the same and
  // change inside.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kEditModeChanged), B::signal(kDisablePopupChanged), B::signal(kOriginModelChanged),
       B::signal(kSelectedDerivedAddressChanged), B::signal(kWatchOnlyAccAddressChanged),
       B::signal(kPrivateKeyAccAddressChanged), B::signal(kActionAuthenticatedChanged),
       B::signal(kScanningForActivityChanged), B::signal(kAccountNameChanged),
       B::signal(kNewKeyPairNameChanged), B::signal(kSelectedEmojiChanged),
       B::signal(kSelectedColorIdChanged), B::signal(kDerivationPathChanged),
       B::signal(kSuggestedDerivationPathChanged),
       B::signal(kAccountStoreFailed, {{"message", T::QString}})},
      {B::slot("getCurrentState", &V::getCurrentState),
       B::slot("getEditMode", &V::getEditMode),
       B::slot("getDisablePopup", &V::getDisablePopup),
       B::slot("getSeedPhrase", &AddAccountInterface::getSeedPhrase),
       B::slot("onBackActionClicked", &AddAccountInterface::onBackActionClicked),
       B::slot("onCancelActionClicked", &AddAccountInterface::onCancelActionClicked),
       B::slot("onPrimaryActionClicked", &AddAccountInterface::onPrimaryActionClicked),
       B::slot("onSecondaryActionClicked", &AddAccountInterface::onSecondaryActionClicked),
       B::slot("onTertiaryActionClicked", &AddAccountInterface::onTertiaryActionClicked),
       B::slot("onQuaternaryActionClicked", &AddAccountInterface::onQuaternaryActionClicked),
       B::slot("getOriginModel", &V::getOriginModel),
       B::slot("getSelectedOriginAsVariant", &V::getSelectedOriginAsVariant),
       B::slot("getDerivedAddressModel", &V::getDerivedAddressModel),
       B::slot("getSelectedDerivedAddressVariant", &V::getSelectedDerivedAddressVariant),
       B::slot("getWatchOnlyAccAddressVariant", &V::getWatchOnlyAccAddressVariant),
       B::slot("getPrivateKeyAccAddressVariant", &V::getPrivateKeyAccAddressVariant),
       B::slot("getActionAuthenticated", &V::getActionAuthenticated),
       B::slot("setActionAuthenticated", &V::setActionAuthenticated, {"value"}),
       B::slot("getScanningForActivityIsOngoing", &V::getScanningForActivityIsOngoing),
       B::slot("setScanningForActivityIsOngoing", &V::setScanningForActivityIsOngoing, {"value"}),
       B::slot("setAccountName", &V::setAccountName, {"value"}),
       B::slot("getAccountName", &V::getAccountName),
       B::slot("setNewKeyPairName", &V::setNewKeyPairName, {"value"}),
       B::slot("getNewKeyPairName", &V::getNewKeyPairName),
       B::slot("setSelectedEmoji", &V::setSelectedEmoji, {"value"}),
       B::slot("getSelectedEmoji", &V::getSelectedEmoji),
       B::slot("setSelectedColorId", &V::setSelectedColorId, {"value"}),
       B::slot("getSelectedColorId", &V::getSelectedColorId),
       B::slot("getStoredAccountName", &V::getStoredAccountName),
       B::slot("getStoredSelectedEmoji", &V::getStoredSelectedEmoji),
       B::slot("getStoredSelectedColorId", &V::getStoredSelectedColorId),
       B::slot("getDerivationPath", &V::getDerivationPath),
       B::slot("setDerivationPath", &V::setDerivationPath, {"value"}),
       B::slot("getSuggestedDerivationPath", &V::getSuggestedDerivationPath),
       B::slot("changeSelectedOrigin", &AddAccountInterface::changeSelectedOrigin, {"keyUid"}),
       B::slot("changeDerivationPath", &AddAccountInterface::changeDerivationPath, {"path"}),
       B::slot("changeSelectedDerivedAddress", &AddAccountInterface::changeSelectedDerivedAddress,
               {"address"}),
       B::slot("changeWatchOnlyAccountAddress", &AddAccountInterface::changeWatchOnlyAccountAddress,
               {"address"}),
       B::slot("changePrivateKey", &AddAccountInterface::changePrivateKey, {"privateKey"}),
       B::slot("changeSeedPhrase", &AddAccountInterface::changeSeedPhrase, {"seedPhrase"}),
       B::slot("validSeedPhrase", &AddAccountInterface::validSeedPhrase, {"seedPhrase"}),
       B::slot("resetDerivationPath", &AddAccountInterface::resetDerivationPath),
       B::slot("authenticateForEditingDerivationPath",
               &AddAccountInterface::authenticateForEditingDerivationPath),
       B::slot("startScanningForActivity", &AddAccountInterface::startScanningForActivity)},
      {B::property("currentState", T::QVariant, "getCurrentState"),
       B::property("editMode", T::Bool, "getEditMode", {}, kEditModeChanged),
       B::property("disablePopup", T::Bool, "getDisablePopup", {}, kDisablePopupChanged),
       B::property("originModel", T::QVariant, "getOriginModel", {}, kOriginModelChanged),
       B::property("selectedOrigin", T::QVariant, "getSelectedOriginAsVariant"),
       B::property("derivedAddressModel", T::QVariant, "getDerivedAddressModel"),
       B::property("selectedDerivedAddress", T::QVariant, "getSelectedDerivedAddressVariant", {},
                   kSelectedDerivedAddressChanged),
       B::property("watchOnlyAccAddress", T::QVariant, "getWatchOnlyAccAddressVariant", {},
                   kWatchOnlyAccAddressChanged),
       B::property("privateKeyAccAddress", T::QVariant, "getPrivateKeyAccAddressVariant", {},
                   kPrivateKeyAccAddressChanged),
       B::property("actionAuthenticated", T::Bool, "getActionAuthenticated",
                   "setActionAuthenticated", kActionAuthenticatedChanged),
       B::property("scanningForActivityIsOngoing", T::Bool, "getScanningForActivityIsOngoing",
                   "setScanningForActivityIsOngoing", kScanningForActivityChanged),
       B::property("accountName", T::QString, "getAccountName", "setAccountName",
                   kAccountNameChanged),
       B::property("newKeyPairName", T::QString, "getNewKeyPairName", "setNewKeyPairName",
                   kNewKeyPairNameChanged),
       B::property("selectedEmoji", T::QString, "getSelectedEmoji", "setSelectedEmoji",
                   kSelectedEmojiChanged),
       B::property("selectedColorId", T::QString, "getSelectedColorId", "setSelectedColorId",
                   kSelectedColorIdChanged),
       B::property("derivationPath", T::QString, "getDerivationPath", "setDerivationPath",
                   kDerivationPathChanged),
       B::property("suggestedDerivationPath", T::QString, "getSuggestedDerivationPath", {},
                   kSuggestedDerivationPathChanged)}};
  return type;
}

// Each variant is built from the object named just before it. Members are initialised in the order
// of their declaration and not of this list, so each object has to be declared ahead of its
// variant. The items start empty, so the getters have something to return before anything is
// chosen.
AddAccountView::AddAccountView(AddAccountInterface& delegate)
    : delegate_(delegate),
      currentState_(AddAccountStateWrapper::newStateWrapper()),
      currentStateVariant_(*currentState_),
      originModel_(shared_models::KeyPairModel::newKeyPairModel()),
      originModelVariant_(*originModel_),
      selectedOrigin_(shared_models::KeyPairItem::newKeyPairItem()),
      selectedOriginVariant_(*selectedOrigin_),
      derivedAddressModel_(DerivedAddressModel::newDerivedAddressModel()),
      derivedAddressModelVariant_(*derivedAddressModel_),
      selectedDerivedAddress_(DerivedAddressItem::newDerivedAddressItem()),
      selectedDerivedAddressVariant_(*selectedDerivedAddress_),
      watchOnlyAccAddress_(DerivedAddressItem::newDerivedAddressItem()),
      watchOnlyAccAddressVariant_(*watchOnlyAccAddress_),
      privateKeyAccAddress_(DerivedAddressItem::newDerivedAddressItem()),
      privateKeyAccAddressVariant_(*privateKeyAccAddress_) {}

// Creates the view and then connects the wrapper's signals. The connections name the finished view
// as receiver, so they are made here and not in the constructor.
std::shared_ptr<AddAccountView> AddAccountView::newView(AddAccountInterface& delegate) {
  auto view = qml::makeBridged<AddAccountView>(delegate);
  // Queued: a press QML reports through the wrapper is handled after the
  // QML handler that made it has returned.
  using W = AddAccountStateWrapper;
  // The slot texts have to match names in the bridge table, with the parentheses of a call without
  // arguments. A new action needs an entry in both places.
  const std::pair<std::string_view, std::string_view> connections[] = {
      {W::kBackActionClicked, "onBackActionClicked()"},
      {W::kCancelActionClicked, "onCancelActionClicked()"},
      {W::kPrimaryActionClicked, "onPrimaryActionClicked()"},
      {W::kSecondaryActionClicked, "onSecondaryActionClicked()"},
      {W::kTertiaryActionClicked, "onTertiaryActionClicked()"},
      {W::kQuaternaryActionClicked, "onQuaternaryActionClicked()"}};
  for (const auto& [signal, slot] : connections) {
    // The signal constants are bare names, so the parentheses are added here, while the slot texts
    // above already have them. Queued delivery also matters because an action may close the dialog
    // and release the wrapper, which must not happen while the wrapper is still emitting.
    qml::signalConnect(*view->currentState_, std::string(signal) + "()", *view, slot,
                       qml::ConnectionType::Queued);
  }
  return view;
}

// Releases the wrapped objects and their variants first and the base object last. The pointers are
// tested before use, so an empty one is skipped.
void AddAccountView::dispose() noexcept {
  currentStateVariant_.dispose();
  if (currentState_) currentState_->dispose();
  if (originModel_) originModel_->dispose();
  originModelVariant_.dispose();
  if (selectedOrigin_) selectedOrigin_->dispose();
  selectedOriginVariant_.dispose();
  if (derivedAddressModel_) derivedAddressModel_->dispose();
  derivedAddressModelVariant_.dispose();
  // The pairs hold the addresses of the members, so the loop works on the members themselves and
  // not on copies of the pointers or variants.
  for (auto [item, variant] : {std::pair{&selectedDerivedAddress_, &selectedDerivedAddressVariant_},
                               std::pair{&watchOnlyAccAddress_, &watchOnlyAccAddressVariant_},
                               std::pair{&privateKeyAccAddress_, &privateKeyAccAddressVariant_}}) {
    if (*item) (*item)->dispose();
    variant->dispose();
  }
  qml::QObject::dispose();
}

// Emits even when the value is unchanged, as do the other flag setters here. The module turns it
// on after an authentication for editing the path.
void AddAccountView::setActionAuthenticated(bool value) {
  actionAuthenticated_ = value;
  emitSignal(kActionAuthenticatedChanged);
}

// More than a display flag: while it is off the module ignores incoming address details. QML can
// write it too, through the property.
void AddAccountView::setScanningForActivityIsOngoing(bool value) {
  scanningForActivityIsOngoing_ = value;
  emitSignal(kScanningForActivityChanged);
}

// Decides in finalizeAction whether the account is updated or added.
void AddAccountView::setEditMode(bool value) {
  editMode_ = value;
  emitSignal(kEditModeChanged);
}

// The module also reads this flag back as the sign that a store is under way, so turning it on or
// off affects whether derived addresses lead to doAddAccount.
void AddAccountView::setDisablePopup(bool value) {
  disablePopup_ = value;
  emitSignal(kDisablePopupChanged);
}

// Shared by the text setters. An equal value ends here without a signal, which keeps a two-way QML
// binding from echoing the same text back and forth. The field is assigned before the signal, so a
// handler that reads the property gets the new text.
void AddAccountView::setText(std::string& field, const std::string& value,
                             std::string_view signal) {
  if (field == value) return;
  field = value;
  emitSignal(signal);
}

void AddAccountView::setAccountName(const std::string& value) {
  setText(accountName_, value, kAccountNameChanged);
}

void AddAccountView::setNewKeyPairName(const std::string& value) {
  setText(newKeyPairName_, value, kNewKeyPairNameChanged);
}

void AddAccountView::setSelectedEmoji(const std::string& value) {
  setText(selectedEmoji_, value, kSelectedEmojiChanged);
}

void AddAccountView::setSelectedColorId(const std::string& value) {
  setText(selectedColorId_, value, kSelectedColorIdChanged);
}

// Starts no derivation, so the module can bring the text in line with a chosen row.
void AddAccountView::setDerivationPath(const std::string& value) {
  setText(derivationPath_, value, kDerivationPathChanged);
}

// Unlike the text setters above it emits each time, even for the same path.
void AddAccountView::setSuggestedDerivationPath(const std::string& value) {
  suggestedDerivationPath_ = value;
  emitSignal(kSuggestedDerivationPathChanged);
}

// The model object stays in place and gets new items; the signal follows, so QML reads the model
// after it is filled.
void AddAccountView::setOriginModelItems(const std::vector<shared_models::KeyPairItemPtr>& items) {
  originModel_->setItems(items);
  emitSignal(kOriginModelChanged);
}

// Emits no signal of the view: the selectedOrigin property keeps the same item, and only its
// contents change.
void AddAccountView::setSelectedOrigin(const shared_models::KeyPairItem& item) {
  selectedOrigin_->setItem(item);
}

// Fills the view's own item, since callers may pass a temporary that does not outlive the call.
// The variant handed to QML therefore keeps referring to the same object.
void AddAccountView::setSelectedDerivedAddress(const DerivedAddressItem& item) {
  selectedDerivedAddress_->setItem(item);
  emitSignal(kSelectedDerivedAddressChanged);
}

// Called for the typed text and again when its details arrive, so the signal can come twice for
// one address.
void AddAccountView::setWatchOnlyAccAddress(const DerivedAddressItem& item) {
  watchOnlyAccAddress_->setItem(item);
  emitSignal(kWatchOnlyAccAddressChanged);
}

// An empty item passed here clears the address, which is how changePrivateKey begins.
void AddAccountView::setPrivateKeyAccAddress(const DerivedAddressItem& item) {
  privateKeyAccAddress_->setItem(item);
  emitSignal(kPrivateKeyAccAddressChanged);
}

// The message is not stored in the view, so only a handler connected at this moment receives it.
// The single argument has to agree with the message parameter declared for this signal in the
// bridge table.
void AddAccountView::emitAccountStoreFailed(const std::string& message) const {
  emitSignal(kAccountStoreFailed, {qml::QVariant(message)});
}

}  // namespace velkor::add_account
