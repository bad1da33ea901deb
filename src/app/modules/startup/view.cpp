/*
 * Connects the startup screens to the startup module. setup() builds the state wrapper and the
 * models and links the wrapper's button signals to slots; after that the module pushes data in
 * through the setters, which store it and emit a change signal, and QML answers by reading the
 * matching getter. Slots bound to StartupInterface run on the module, the others on the view
 * itself. release() takes the objects down again, and the models are only usable between those two
 * calls.
 */
#include "app/modules/startup/view.h"

#include <utility>

#include "app/modules/startup/io_interface.h"

namespace velkor::startup {

namespace {

using T = qml::QMetaType;

// Pairs a signal of the state wrapper with a slot of this view; setup() connects them in a loop.
// Both sides are matched by text, so the slot names must stay equal to those in bridgedType(), and
// the compiler does not catch a misspelling.
constexpr std::pair<const char*, const char*> kActionConnections[] = {
    {"backActionClicked()", "onBackActionClicked()"},
    {"primaryActionClicked()", "onPrimaryActionClicked()"},
    {"secondaryActionClicked()", "onSecondaryActionClicked()"},
    {"tertiaryActionClicked()", "onTertiaryActionClicked()"},
    {"quaternaryActionClicked()", "onQuaternaryActionClicked()"},
    {"quinaryActionClicked()", "onQuinaryActionClicked()"},
};

}  // namespace

// Slots given as &StartupInterface::... are called on the object that delegate() returns, so the
// module's methods appear to QML as the view's own. A property finds its getter by the slot's
// name, so renaming a slot means changing both lists.
const qml::BridgedType<View>& View::bridgedType() {
  using B = qml::BridgedType<View>;
  // Two properties name no change signal: currentStartupState and mondrelSharedModule. For the
  // first, QML keeps one wrapper object for the life of the view, and the state is swapped inside
  // it.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kStartUpUIRaised), B::signal(kAppStateChanged, {{"state", T::Int}}),
       B::signal(kLogOut), B::signal(kGeneratedAccountsModelChanged),
       B::signal(kImportedAccountChanged),
       B::signal(kStartupError, {{"error", T::QString}, {"errType", T::Int}}),
       B::signal(kAccountImportSuccess), B::signal(kSelectedLoginAccountChanged),
       B::signal(kLoginAccountsModelChanged),
       B::signal(kAccountLoginError, {{"error", T::QString}}),
       B::signal(kObtainingPasswordError,
                 {{"errorDescription", T::QString}, {"errorType", T::QString}}),
       B::signal(kObtainingPasswordSuccess, {{"password", T::QString}}),
       B::signal(kMondrelDataChanged), B::signal(kRemainingAttemptsChanged),
       B::signal(kDisplayMondrelSharedModuleFlow), B::signal(kDestroyMondrelSharedModuleFlow),
       B::signal(kFetchingDataModelChanged), B::signal(kLocalPairingDuduveChanged),
       B::signal(kProfilesErrorChanged)},
      {B::slot("getCurrentStartupState", &View::getCurrentStartupState),
       B::slot("getMondrelSharedModule", &StartupInterface::getMondrelSharedModule),
       B::slot("onBackActionClicked", &StartupInterface::onBackActionClicked),
       B::slot("onPrimaryActionClicked", &StartupInterface::onPrimaryActionClicked),
       B::slot("onSecondaryActionClicked", &StartupInterface::onSecondaryActionClicked),
       B::slot("onTertiaryActionClicked", &StartupInterface::onTertiaryActionClicked),
       B::slot("onQuaternaryActionClicked", &StartupInterface::onQuaternaryActionClicked),
       B::slot("onQuinaryActionClicked", &StartupInterface::onQuinaryActionClicked),
       B::slot("showBeforeGetStartedPopup", &View::showBeforeGetStartedPopup),
       B::slot("beforeGetStartedPopupAccepted", &View::beforeGetStartedPopupAccepted),
       B::slot("getAppState", &View::getAppState),
       B::slot("getGeneratedAccountsModel", &View::getGeneratedAccountsModel),
       B::slot("getImportedAccountAlias", &View::getImportedAccountAlias),
       B::slot("getImportedAccountAddress", &View::getImportedAccountAddress),
       B::slot("getImportedAccountPubKey", &View::getImportedAccountPubKey),
       B::slot("generateImage", &StartupInterface::generateImage,
               {"imageUrl", "aX", "aY", "bX", "bY"}),
       B::slot("getCroppedProfileImage", &StartupInterface::getCroppedProfileImage),
       B::slot("setDisplayName", &StartupInterface::setDisplayName, {"value"}),
       B::slot("getDisplayName", &StartupInterface::getDisplayName),
       B::slot("setPassword", &StartupInterface::setPassword, {"value"}),
       B::slot("setDefaultWalletEmoji", &StartupInterface::setDefaultWalletEmoji, {"emoji"}),
       B::slot("getPassword", &StartupInterface::getPassword),
       B::slot("setPin", &StartupInterface::setPin, {"value"}),
       B::slot("getPin", &StartupInterface::getPin),
       B::slot("setPuk", &StartupInterface::setPuk, {"value"}),
       B::slot("getPasswordStrengthScore", &StartupInterface::getPasswordStrengthScore,
               {"password", "userName"}),
       B::slot("validMnemonic", &StartupInterface::validMnemonic, {"mnemonic"}),
       B::slot("getSelectedLoginAccount", &View::getSelectedLoginAccount),
       B::slot("setSelectedLoginAccountByIndex", &View::setSelectedLoginAccountByIndex, {"index"}),
       B::slot("getLoginAccountsModel", &View::getLoginAccountsModel),
       B::slot("checkRepeatedMondrelPinWhileTyping",
               &StartupInterface::checkRepeatedMondrelPinWhileTyping, {"pin"}),
       B::slot("getSeedPhrase", &StartupInterface::getSeedPhrase),
       B::slot("getMondrelData", &View::getMondrelData),
       B::slot("getRemainingAttempts", &View::getRemainingAttempts),
       B::slot("getFetchingDataModel", &View::getFetchingDataModel),
       B::slot("setConnectionString", &StartupInterface::setConnectionString, {"connectionString"}),
       B::slot("getConnectionString", &StartupInterface::getConnectionString),
       B::slot("getLocalPairingState", &View::getLocalPairingState),
       B::slot("getLocalPairingError", &View::getLocalPairingError),
       B::slot("getLocalPairingName", &View::getLocalPairingName),
       B::slot("getLocalPairingColorId", &View::getLocalPairingColorId),
       B::slot("getLocalPairingColorHash", &View::getLocalPairingColorHash),
       B::slot("getLocalPairingImage", &View::getLocalPairingImage),
       B::slot("getLocalPairingInstallationId", &View::getLocalPairingInstallationId),
       B::slot("getLocalPairingInstallationName", &View::getLocalPairingInstallationName),
       B::slot("getLocalPairingInstallationDeviceType",
               &View::getLocalPairingInstallationDeviceType),
       B::slot("validateLocalPairingConnectionString",
               &StartupInterface::validateLocalPairingConnectionString, {"connectionString"}),
       // Added after the screens' own contract, which keeps its order.
       B::slot("getProfilesError", &View::getProfilesError)},
      {B::property("currentStartupState", T::QVariant, "getCurrentStartupState"),
       B::property("mondrelSharedModule", T::QVariant, "getMondrelSharedModule"),
       B::property("appState", T::Int, "getAppState", "", kAppStateChanged),
       B::property("generatedAccountsModel", T::QVariant, "getGeneratedAccountsModel", "",
                   kGeneratedAccountsModelChanged),
       B::property("importedAccountAlias", T::QString, "getImportedAccountAlias", "",
                   kImportedAccountChanged),
       B::property("importedAccountAddress", T::QString, "getImportedAccountAddress", "",
                   kImportedAccountChanged),
       B::property("importedAccountPubKey", T::QString, "getImportedAccountPubKey", "",
                   kImportedAccountChanged),
       B::property("selectedLoginAccount", T::QVariant, "getSelectedLoginAccount", "",
                   kSelectedLoginAccountChanged),
       B::property("loginAccountsModel", T::QVariant, "getLoginAccountsModel", "",
                   kLoginAccountsModelChanged),
       B::property("mondrelData", T::QString, "getMondrelData", "", kMondrelDataChanged),
       B::property("remainingAttempts", T::Int, "getRemainingAttempts", "",
                   kRemainingAttemptsChanged),
       B::property("fetchingDataModel", T::QVariant, "getFetchingDataModel", "",
                   kFetchingDataModelChanged),
       B::property("localPairingState", T::Int, "getLocalPairingState", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingError", T::QString, "getLocalPairingError", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingName", T::QString, "getLocalPairingName", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingColorId", T::Int, "getLocalPairingColorId", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingColorHash", T::QString, "getLocalPairingColorHash", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingImage", T::QString, "getLocalPairingImage", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingInstallationId", T::QString, "getLocalPairingInstallationId", "",
                   kLocalPairingDuduveChanged),
       B::property("localPairingInstallationName", T::QString, "getLocalPairingInstallationName",
                   "", kLocalPairingDuduveChanged),
       B::property("localPairingInstallationDeviceType", T::QString,
                   "getLocalPairingInstallationDeviceType", "", kLocalPairingDuduveChanged),
       B::property("profilesError", T::QString, "getProfilesError", "", kProfilesErrorChanged)}};
  return type;
}

// Keeps only the address of the delegate, which must therefore outlive the view. The models do not
// exist yet; setup() makes them.
View::View(StartupInterface& delegate) : delegate_(&delegate) {}

std::shared_ptr<View> View::newView(StartupInterface& delegate) {
  return qml::makeBridged<View>(delegate);
}

// Runs once: when the Qt side already exists it returns before anything is built, so a repeated
// call neither replaces the models QML holds nor connects the buttons twice.
void View::setup() {
  if (vptr() != nullptr) return;
  // Comes first because the connections at the end use this view as the receiver, which needs its
  // Qt side.
  Bridged<View>::setup();
  currentStartupState_ = qml::makeBridged<StartupStateWrapper>();
  // The variant is made once from the wrapper and handed out on each read. The same pairing of
  // object and variant is used for the models below.
  currentStartupStateVariant_ = qml::QVariant(*currentStartupState_);
  generatedAccountsModel_ = GeneratedAccountModel::newModel();
  generatedAccountsModelVariant_ = qml::QVariant(*generatedAccountsModel_);
  selectedLoginAccount_ = SelectedLoginAccount::newSelectedLoginAccount();
  selectedLoginAccountVariant_ = qml::QVariant(*selectedLoginAccount_);
  loginAccountsModel_ = LoginAccountModel::newModel();
  loginAccountsModelVariant_ = qml::QVariant(*loginAccountsModel_);
  // The local pairing getters dereference this pointer without a check, so it needs a value before
  // QML first reads them, even if no transfer has started.
  localPairingDuduve_ = devices::newLocalPairingDuduve();
  // Queued: a QML button returns before the state machine reacts.
  for (const auto& [signal, slot] : kActionConnections) {
    qml::signalConnect(*currentStartupState_, signal, *this, slot, qml::ConnectionType::Queued);
  }
}

void View::release() noexcept {
  // The wrapper pointer doubles as the mark that setup() has run and release() has not. It is the
  // one pointer reset here, which is what makes a second call, or a call before setup(), return at
  // once.
  if (currentStartupState_ == nullptr) return;
  currentStartupStateVariant_.dispose();
  currentStartupState_->dispose();
  currentStartupState_.reset();
  generatedAccountsModel_->dispose();
  generatedAccountsModelVariant_.dispose();
  selectedLoginAccount_->dispose();
  selectedLoginAccountVariant_.dispose();
  loginAccountsModel_->dispose();
  loginAccountsModelVariant_.dispose();
  // This model exists only if createAndInitFetchingDataModel() was called, so it alone needs a
  // null check.
  if (fetchingDataModel_ != nullptr) fetchingDataModel_->dispose();
  fetchingDataModelVariant_.dispose();
  // The view's own Qt side goes last, after the objects that QML reached through it.
  dispose();
}

// The state is dropped without notice when there is no wrapper, that is before setup() and after
// release().
void View::setCurrentStartupState(StatePtr state) {
  if (currentStartupState_ != nullptr) currentStartupState_->setStateObj(std::move(state));
}

// Returns null before setup() and after release(), so callers must check the result.
StatePtr View::currentStartupStateObj() const {
  return currentStartupState_ != nullptr ? currentStartupState_->getStateObj() : nullptr;
}

// Items go in before the signal, so a reader that reacts to it finds the new rows. The signal is
// sent even if the list is the same as before, since nothing is compared here. Needs setup() to
// have run.
void View::setGeneratedAccountList(const std::vector<GeneratedAccountItem>& items) {
  generatedAccountsModel_->setItems(items);
  emitSignal(kGeneratedAccountsModelChanged);
}

// These rows are also what setSelectedLoginAccountByIndex() looks up, so they must be in place
// before QML picks one by index.
void View::setLoginAccountsModelItems(const std::vector<LoginAccountItem>& items) {
  loginAccountsModel_->setItems(items);
  emitSignal(kLoginAccountsModelChanged);
}

// setData() is silent, so the signal here is what makes QML read the row again. The object QML
// holds stays the same; only its contents change.
void View::setSelectedLoginAccount(const LoginAccountItem& item) {
  selectedLoginAccount_->setData(item);
  emitSignal(kSelectedLoginAccountChanged);
}

// Emits only on a real change, with the new stage as an integer. From StartupState, a call with
// AppLoadingState emits appStateChanged(1), and a second such call emits nothing.
void View::setAppState(AppState state) {
  if (appState_ == state) return;
  appState_ = state;
  // The field is already updated at this point, so a handler that reads appState gets the same
  // value as the signal's argument.
  emitSignal(kAppStateChanged, {qml::QVariant(static_cast<std::int64_t>(state))});
}

// The signal carries no value; QML fetches the text through getMondrelData(), so the field has to
// be set first.
void View::setMondrelData(const std::string& value) {
  if (mondrelData_ == value) return;
  mondrelData_ = value;
  emitSignal(kMondrelDataChanged);
}

// An empty message clears the error. As the field starts out empty, clearing it before an error
// was ever set emits nothing.
void View::setProfilesError(const std::string& message) {
  if (profilesError_ == message) return;
  profilesError_ = message;
  emitSignal(kProfilesErrorChanged);
}

// The field starts at -1, so a first call with 3 emits, a second with 3 does not, and a later one
// with 2 emits again.
void View::setRemainingAttempts(std::int64_t value) {
  if (remainingAttempts_ == value) return;
  remainingAttempts_ = value;
  emitSignal(kRemainingAttemptsChanged);
}

// The arguments follow the order declared in the type table, text first and then the number.
// SetupAccountError, for example, reaches QML as errType 2. Nothing is stored, so a screen that is
// not listening misses the error.
void View::emitStartupError(const std::string& error, StartupErrorType errType) const {
  emitSignal(kStartupError,
             {qml::QVariant(error), qml::QVariant(static_cast<std::int64_t>(errType))});
}

void View::emitAccountLoginError(const std::string& error) const {
  emitSignal(kAccountLoginError, {qml::QVariant(error)});
}

// Both arguments are strings, so a swap would compile; the declared order is description, then
// type.
void View::emitObtainingPasswordError(const std::string& errorDescription,
                                      const std::string& errorType) const {
  emitSignal(kObtainingPasswordError, {qml::QVariant(errorDescription), qml::QVariant(errorType)});
}

// The password travels only as the signal's argument; the view keeps no copy in a field.
void View::emitObtainingPasswordSuccess(const std::string& password) const {
  emitSignal(kObtainingPasswordSuccess, {qml::QVariant(password)});
}

// The change signal goes first, so the alias, address and public key properties are announced as
// changed before the screens hear of the success and move on.
void View::importAccountSuccess() const {
  emitSignal(kImportedAccountChanged);
  emitSignal(kAccountImportSuccess);
}

// The model is made on the first call and reused later, when init() is simply given the new
// entities. QML therefore keeps one object, and the signal follows init() so that it reads filled
// data.
void View::createAndInitFetchingDataModel(const FetchingEntities& entities) {
  if (fetchingDataModel_ == nullptr) fetchingDataModel_ = FetchingDataModel::newModel();
  // Checked apart from the model because the variant can only be made once the model exists, and
  // must not be made again on later calls.
  if (fetchingDataModelVariant_.isNil())
    fetchingDataModelVariant_ = qml::QVariant(*fetchingDataModel_);
  fetchingDataModel_->init(entities);
  emitSignal(kFetchingDataModelChanged);
}

// A null update keeps the previous data, so the pointer never turns null here and the getters
// below can go on dereferencing it. The signal is sent in either case and makes QML read all nine
// local pairing properties again.
void View::onLocalPairingDuduveUpdate(devices::LocalPairingDuduvePtr duduve) {
  if (duduve != nullptr) localPairingDuduve_ = std::move(duduve);
  emitSignal(kLocalPairingDuduveChanged);
}

// The imported account is read from the module on each call and not cached here, so QML sees a new
// one only after importedAccountChanged is emitted.
std::string View::getImportedAccountAlias() { return delegate_->getImportedAccount().alias; }
std::string View::getImportedAccountAddress() { return delegate_->getImportedAccount().address; }
// Takes the public key of the derived whisper account, not a key of the imported account itself.
std::string View::getImportedAccountPubKey() {
  return delegate_->getImportedAccount().derivedAccounts.whisper.publicKey;
}

// Looks the row up in the view's model and passes it to the module. The selected account shown to
// QML is not touched here; it changes when setSelectedLoginAccount() is called on the view.
void View::setSelectedLoginAccountByIndex(std::int64_t index) {
  delegate_->setSelectedLoginAccount(loginAccountsModel_->getItemAtIndex(index));
}

// The variant is nil until createAndInitFetchingDataModel() has run.
qml::QVariant View::getFetchingDataModel() const { return fetchingDataModelVariant_; }

// Cast to an integer because the property is declared as Int; QML sees the numeric value of the
// state.
std::int64_t View::getLocalPairingState() const {
  return static_cast<std::int64_t>(localPairingDuduve_->state);
}
std::string View::getLocalPairingError() const { return localPairingDuduve_->error; }
std::string View::getLocalPairingName() const { return localPairingDuduve_->account.name; }
std::int64_t View::getLocalPairingColorId() const { return localPairingDuduve_->account.colorId; }
// Sent as JSON text because this property is a QString, unlike colorHash of the selected login
// account, which is a QVariant.
std::string View::getLocalPairingColorHash() const {
  return localPairingDuduve_->account.colorHash.toJson();
}
// Gives the first image's uri and ignores the rest: with two images, the uri of the first is
// returned. The empty check is needed because front() on an empty vector is undefined.
std::string View::getLocalPairingImage() const {
  const auto& images = localPairingDuduve_->account.images;
  return images.empty() ? std::string() : images.front().uri;
}
// The installation may be absent, and the text is then empty instead of a null pointer being
// followed. The two getters below keep the same rule.
std::string View::getLocalPairingInstallationId() const {
  return localPairingDuduve_->installation != nullptr ? localPairingDuduve_->installation->id : "";
}
// The name comes from the installation's metadata, whereas the id above is held by the
// installation directly.
std::string View::getLocalPairingInstallationName() const {
  return localPairingDuduve_->installation != nullptr
             ? localPairingDuduve_->installation->metadata.name
             : "";
}
// The device type is passed on as the text found in the metadata, with no mapping to a fixed set
// of values.
std::string View::getLocalPairingInstallationDeviceType() const {
  return localPairingDuduve_->installation != nullptr
             ? localPairingDuduve_->installation->metadata.deviceType
             : "";
}

}  // namespace velkor::startup
