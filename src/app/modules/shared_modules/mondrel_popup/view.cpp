/*
 * Exposes the popup to QML: it holds the current state, the key pair items and the simple values
 * the screens read, and passes user input on to the delegate. setup creates the state wrapper and
 * connects its action signals to the slots here, so states can be stored only after it has run.
 * Action slots call the delegate, which may answer by installing a new state through
 * setCurrentState. After release the delegate is gone, and forwarding methods do nothing or return
 * an empty, false or zero value.
 */
#include "app/modules/shared_modules/mondrel_popup/view.h"

#include <utility>

#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_models/keypair_model.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/io_interface.h"

namespace velkor::mondrel_popup {

namespace {

// The names are matched as text at run time, so a slot here must agree with its entry in
// bridgedType, and the parentheses are part of the signature.
constexpr std::pair<const char*, const char*> kActionConnections[] = {
    {"backActionClicked()", "onBackActionClicked()"},
    {"cancelActionClicked()", "onCancelActionClicked()"},
    {"primaryActionClicked()", "onPrimaryActionClicked()"},
    {"secondaryActionClicked()", "onSecondaryActionClicked()"},
};

}  // namespace

// The description is built on first use and shared by all views. Properties name their accessors
// by text, so each getter or setter must also be listed as a slot. An empty setter name makes a
// property read-only to QML, as with disablePopup. currentState and the two key pair items have no
// change signal; their wrapped objects are filled in place instead of being replaced.
const qml::BridgedType<MondrelPopupView>& MondrelPopupView::bridgedType() {
  using B = qml::BridgedType<MondrelPopupView>;
  using V = MondrelPopupView;
  using T = qml::QMetaType;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kDiablePopupChanged), B::signal(kMondrelDataChanged),
       B::signal(kRemainingAttemptsChanged), B::signal(kKeyPairModelChanged)},
      {B::slot("getDisablePopup", &V::getDisablePopup),
       B::slot("getCurrentState", &V::getCurrentState),
       B::slot("setMondrelData", &V::setMondrelData, {"value"}),
       B::slot("getMondrelData", &V::getMondrelData),
       B::slot("getRemainingAttempts", &V::getRemainingAttempts),
       B::slot("onBackActionClicked", &V::onBackActionClicked),
       B::slot("onCancelActionClicked", &V::onCancelActionClicked),
       B::slot("onPrimaryActionClicked", &V::onPrimaryActionClicked),
       B::slot("onSecondaryActionClicked", &V::onSecondaryActionClicked),
       B::slot("getKeyPairModel", &V::getKeyPairModel),
       B::slot("setSelectedKeyPair", &V::setSelectedKeyPair, {"keyUid"}),
       B::slot("getKeyPairStoredOnMondrelIsKnown", &V::getKeyPairStoredOnMondrelIsKnown),
       B::slot("getKeyPairForProcessingAsVariant", &V::getKeyPairForProcessingAsVariant),
       B::slot("getKeyPairHelperAsVariant", &V::getKeyPairHelperAsVariant),
       B::slot("setPin", &V::setPin, {"value"}), B::slot("setPuk", &V::setPuk, {"value"}),
       B::slot("setPassword", &V::setPassword, {"value"}),
       B::slot("getNameFromMondrel", &V::getNameFromMondrel),
       B::slot("setPairingCode", &V::setPairingCode, {"value"}),
       B::slot("checkRepeatedMondrelPinWhileTyping", &V::checkRepeatedMondrelPinWhileTyping,
               {"pin"}),
       B::slot("checkRepeatedMondrelPukWhileTyping", &V::checkRepeatedMondrelPukWhileTyping,
               {"puk"}),
       B::slot("getMnemonic", &V::getMnemonic),
       B::slot("setSeedPhrase", &V::setSeedPhrase, {"value"}),
       B::slot("getSeedPhrase", &V::getSeedPhrase),
       B::slot("validSeedPhrase", &V::validSeedPhrase, {"value"}),
       B::slot("migratingProfileKeyPair", &V::migratingProfileKeyPair),
       B::slot("getSigningPhrase", &V::getSigningPhrase),
       // The word check lets a screen confirm the phrase it no longer shows.
       B::slot("checkSeedPhraseWord", &V::checkSeedPhraseWord, {"index", "word"}),
       B::slot("getSeedPhraseWordCount", &V::getSeedPhraseWordCount)},
      {B::property("disablePopup", T::Bool, "getDisablePopup", "", kDiablePopupChanged),
       B::property("currentState", T::QVariant, "getCurrentState"),
       B::property("mondrelData", T::QString, "getMondrelData", "setMondrelData",
                   kMondrelDataChanged),
       B::property("remainingAttempts", T::Int, "getRemainingAttempts", "",
                   kRemainingAttemptsChanged),
       B::property("keyPairModel", T::QVariant, "getKeyPairModel", "", kKeyPairModelChanged),
       B::property("keyPairStoredOnMondrelIsKnown", T::Bool, "getKeyPairStoredOnMondrelIsKnown"),
       B::property("keyPairForProcessing", T::QVariant, "getKeyPairForProcessingAsVariant"),
       B::property("keyPairHelper", T::QVariant, "getKeyPairHelperAsVariant")}};
  return type;
}

// The delegate is kept by address and not owned, so it must outlive the view or call release
// first.
MondrelPopupView::MondrelPopupView(MondrelPopupInterface& delegate) : delegate_(&delegate) {}

MondrelPopupView::~MondrelPopupView() { release(); }

std::shared_ptr<MondrelPopupView> MondrelPopupView::newView(MondrelPopupInterface& delegate) {
  return qml::makeBridged<MondrelPopupView>(delegate);
}

// A second call returns at once; otherwise the state wrapper would be replaced and the connections
// made again.
void MondrelPopupView::setup() {
  if (vptr() != nullptr) return;
  // The base setup comes first because the connections below need this object as their receiver.
  Bridged<MondrelPopupView>::setup();
  currentState_ = MondrelPopupStateWrapper::newStateWrapper();
  currentStateVariant_ = qml::QVariant(*currentState_);
  // Queued: a QML button returns before the popup reacts.
  for (const auto& [signal, slot] : kActionConnections) {
    qml::signalConnect(*currentState_, signal, *this, slot, qml::ConnectionType::Queued);
  }
}

// May be called more than once, and the destructor calls it again. A null currentState_ means that
// setup never ran or that the release is already done.
void MondrelPopupView::release() noexcept {
  // Cleared before anything else, so an action still waiting in the queue finds no delegate and
  // has no effect.
  delegate_ = nullptr;
  if (currentState_ == nullptr) return;
  currentStateVariant_.dispose();
  currentState_->dispose();
  currentState_.reset();
  // The models are created on demand and may still be null here, unlike the state wrapper, which
  // setup makes.
  if (keyPairModel_ != nullptr) keyPairModel_->dispose();
  keyPairModelVariant_.dispose();
  if (keyPairHelper_ != nullptr) keyPairHelper_->dispose();
  keyPairHelperVariant_.dispose();
  if (keyPairForProcessing_ != nullptr) keyPairForProcessing_->dispose();
  keyPairForProcessingVariant_.dispose();
  dispose();
}

// Null before setup, after release and while no state is stored; the keychain handlers take null
// to mean that no step has been reached.
MondrelPopupStatePtr MondrelPopupView::currentStateObj() const {
  return currentState_ != nullptr ? currentState_->getStateObj() : nullptr;
}

// Signals even when the value is unchanged, unlike the setters for the card data and the remaining
// attempts.
void MondrelPopupView::setDisablePopup(bool value) {
  disablePopup_ = value;
  emitSignal(kDiablePopupChanged);
}

// Each new state enables the popup again, and does so before the state changes, so a block set
// during the previous step does not carry over.
void MondrelPopupView::setCurrentState(MondrelPopupStatePtr state) {
  setDisablePopup(false);
  if (currentState_ != nullptr) currentState_->setStateObj(std::move(state));
}

// Skipping equal values avoids needless signals and keeps a QML binding that writes back what it
// reads from going round in circles.
void MondrelPopupView::setMondrelData(const std::string& value) {
  if (mondrelData_ == value) return;
  mondrelData_ = value;
  emitSignal(kMondrelDataChanged);
}

void MondrelPopupView::setRemainingAttempts(std::int64_t value) {
  if (remainingAttempts_ == value) return;
  remainingAttempts_ = value;
  emitSignal(kRemainingAttemptsChanged);
}

// The contents are copied into an item owned by the view, created on first use. QML thus keeps
// hold of the same object while the key pair changes, and the caller's item is not retained. A
// null item leaves the present contents.
void MondrelPopupView::setKeyPairForProcessing(const KeyPairItemPtr& item) {
  if (item == nullptr) return;
  if (keyPairForProcessing_ == nullptr) {
    keyPairForProcessing_ = shared_models::KeyPairItem::newKeyPairItem();
    keyPairForProcessingVariant_ = qml::QVariant(*keyPairForProcessing_);
  }
  keyPairForProcessing_->setItem(*item);
}

// Uses an object of its own, so filling the helper does not disturb the key pair being processed.
void MondrelPopupView::setKeyPairHelper(const KeyPairItemPtr& item) {
  if (item == nullptr) return;
  if (keyPairHelper_ == nullptr) {
    keyPairHelper_ = shared_models::KeyPairItem::newKeyPairItem();
    keyPairHelperVariant_ = qml::QVariant(*keyPairHelper_);
  }
  keyPairHelper_->setItem(*item);
}

// Has no effect until a key pair has been set, since there is no item to carry the flag.
void MondrelPopupView::setLockedPropForKeyPairForProcessing(bool locked) {
  if (keyPairForProcessing_ != nullptr) keyPairForProcessing_->setLocked(locked);
}

// The same model object is refilled on later calls. The signal follows setItems so that whoever
// reacts to it reads the new list.
void MondrelPopupView::createKeyPairModel(const std::vector<KeyPairItemPtr>& items) {
  if (keyPairModel_ == nullptr) {
    keyPairModel_ = shared_models::KeyPairModel::newKeyPairModel();
    keyPairModelVariant_ = qml::QVariant(*keyPairModel_);
  }
  keyPairModel_->setItems(items);
  emitSignal(kKeyPairModelChanged);
}

// Until createKeyPairModel has run, QML gets an empty variant instead of one wrapping a missing
// object; the two getters below do the same for their items.
qml::QVariant MondrelPopupView::getKeyPairModel() const {
  return keyPairModel_ != nullptr ? keyPairModelVariant_ : qml::QVariant();
}

qml::QVariant MondrelPopupView::getKeyPairForProcessingAsVariant() const {
  return keyPairForProcessing_ != nullptr ? keyPairForProcessingVariant_ : qml::QVariant();
}

qml::QVariant MondrelPopupView::getKeyPairHelperAsVariant() const {
  return keyPairHelper_ != nullptr ? keyPairHelperVariant_ : qml::QVariant();
}

// An action may end the flow, and the host then releases this view: the
// delegate call is the last thing these slots do.
void MondrelPopupView::onBackActionClicked() {
  if (delegate_ != nullptr) delegate_->onBackActionClicked();
}
void MondrelPopupView::onCancelActionClicked() {
  if (delegate_ != nullptr) delegate_->onCancelActionClicked();
}
void MondrelPopupView::onPrimaryActionClicked() {
  if (delegate_ != nullptr) delegate_->onPrimaryActionClicked();
}
void MondrelPopupView::onSecondaryActionClicked() {
  if (delegate_ != nullptr) delegate_->onSecondaryActionClicked();
}

// QML passes just the uid, and the item is looked up in the list the user chose from. A uid that
// is not in the model is ignored. The module reports the choice to the controller and then hands
// the item back through setKeyPairForProcessing.
void MondrelPopupView::setSelectedKeyPair(const std::string& keyUid) {
  if (delegate_ == nullptr || keyPairModel_ == nullptr) return;
  if (auto item = keyPairModel_->findItemByKeyUid(keyUid)) delegate_->setSelectedKeyPair(item);
}

// This and the other input setters keep no copy in the view; the value goes straight to the
// delegate, or is dropped after release.
void MondrelPopupView::setPin(const std::string& value) {
  if (delegate_ != nullptr) delegate_->setPin(value);
}
void MondrelPopupView::setPuk(const std::string& value) {
  if (delegate_ != nullptr) delegate_->setPuk(value);
}
void MondrelPopupView::setPassword(const std::string& value) {
  if (delegate_ != nullptr) delegate_->setPassword(value);
}
std::string MondrelPopupView::getNameFromMondrel() const {
  return delegate_ != nullptr ? delegate_->getNameFromMondrel() : std::string{};
}
void MondrelPopupView::setPairingCode(const std::string& value) {
  if (delegate_ != nullptr) delegate_->setPairingCode(value);
}
// Without a delegate the answer is false, so a repeated PIN cannot count as matching once the view
// is released.
bool MondrelPopupView::checkRepeatedMondrelPinWhileTyping(const std::string& pin) {
  return delegate_ != nullptr && delegate_->checkRepeatedMondrelPinWhileTyping(pin);
}
bool MondrelPopupView::checkRepeatedMondrelPukWhileTyping(const std::string& puk) {
  return delegate_ != nullptr && delegate_->checkRepeatedMondrelPukWhileTyping(puk);
}
std::string MondrelPopupView::getMnemonic() const {
  return delegate_ != nullptr ? delegate_->getMnemonic() : std::string{};
}
void MondrelPopupView::setSeedPhrase(const std::string& value) {
  if (delegate_ != nullptr) delegate_->setSeedPhrase(value);
}
std::string MondrelPopupView::getSeedPhrase() const {
  return delegate_ != nullptr ? delegate_->getSeedPhrase() : std::string{};
}
bool MondrelPopupView::validSeedPhrase(const std::string& value) const {
  return delegate_ != nullptr && delegate_->validSeedPhrase(value);
}
// The screen hands over a position and a word and gets back just a yes or no, so it need not hold
// the phrase to confirm it.
bool MondrelPopupView::checkSeedPhraseWord(std::int64_t index, const std::string& word) const {
  return delegate_ != nullptr && delegate_->checkSeedPhraseWord(index, word);
}
// Zero after release, so a screen looping over the words has nothing to go through.
std::int64_t MondrelPopupView::getSeedPhraseWordCount() const {
  return delegate_ != nullptr ? delegate_->getSeedPhraseWordCount() : 0;
}
bool MondrelPopupView::migratingProfileKeyPair() const {
  return delegate_ != nullptr && delegate_->migratingProfileKeyPair();
}
std::string MondrelPopupView::getSigningPhrase() const {
  return delegate_ != nullptr ? delegate_->getSigningPhrase() : std::string{};
}

}  // namespace velkor::mondrel_popup
