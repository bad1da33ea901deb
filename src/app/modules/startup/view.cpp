#include "app/modules/startup/view.h"

#include <utility>

#include "app/modules/startup/io_interface.h"

namespace velkor::startup {

namespace {

using T = qml::QMetaType;

constexpr std::pair<const char*, const char*> kActionConnections[] = {
    {"backActionClicked()", "onBackActionClicked()"},
    {"primaryActionClicked()", "onPrimaryActionClicked()"},
    {"secondaryActionClicked()", "onSecondaryActionClicked()"},
    {"tertiaryActionClicked()", "onTertiaryActionClicked()"},
    {"quaternaryActionClicked()", "onQuaternaryActionClicked()"},
    {"quinaryActionClicked()", "onQuinaryActionClicked()"},
};

}  // namespace

const qml::BridgedType<View>& View::bridgedType() {
  using B = qml::BridgedType<View>;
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
       B::slot("getMondrelSharedModule", &View::getMondrelSharedModule),
       B::slot("onBackActionClicked", &View::onBackActionClicked),
       B::slot("onPrimaryActionClicked", &View::onPrimaryActionClicked),
       B::slot("onSecondaryActionClicked", &View::onSecondaryActionClicked),
       B::slot("onTertiaryActionClicked", &View::onTertiaryActionClicked),
       B::slot("onQuaternaryActionClicked", &View::onQuaternaryActionClicked),
       B::slot("onQuinaryActionClicked", &View::onQuinaryActionClicked),
       B::slot("showBeforeGetStartedPopup", &View::showBeforeGetStartedPopup),
       B::slot("beforeGetStartedPopupAccepted", &View::beforeGetStartedPopupAccepted),
       B::slot("getAppState", &View::getAppState),
       B::slot("getGeneratedAccountsModel", &View::getGeneratedAccountsModel),
       B::slot("getImportedAccountAlias", &View::getImportedAccountAlias),
       B::slot("getImportedAccountAddress", &View::getImportedAccountAddress),
       B::slot("getImportedAccountPubKey", &View::getImportedAccountPubKey),
       B::slot("generateImage", &View::generateImage, {"imageUrl", "aX", "aY", "bX", "bY"}),
       B::slot("getCroppedProfileImage", &View::getCroppedProfileImage),
       B::slot("setDisplayName", &View::setDisplayName, {"value"}),
       B::slot("getDisplayName", &View::getDisplayName),
       B::slot("setPassword", &View::setPassword, {"value"}),
       B::slot("setDefaultWalletEmoji", &View::setDefaultWalletEmoji, {"emoji"}),
       B::slot("getPassword", &View::getPassword),
       B::slot("setPin", &View::setPin, {"value"}),
       B::slot("getPin", &View::getPin),
       B::slot("setPuk", &View::setPuk, {"value"}),
       B::slot("getPasswordStrengthScore", &View::getPasswordStrengthScore,
               {"password", "userName"}),
       B::slot("validMnemonic", &View::validMnemonic, {"mnemonic"}),
       B::slot("getSelectedLoginAccount", &View::getSelectedLoginAccount),
       B::slot("setSelectedLoginAccountByIndex", &View::setSelectedLoginAccountByIndex, {"index"}),
       B::slot("getLoginAccountsModel", &View::getLoginAccountsModel),
       B::slot("checkRepeatedMondrelPinWhileTyping", &View::checkRepeatedMondrelPinWhileTyping,
               {"pin"}),
       B::slot("getSeedPhrase", &View::getSeedPhrase),
       B::slot("getMondrelData", &View::getMondrelData),
       B::slot("getProfilesError", &View::getProfilesError),
       B::slot("getRemainingAttempts", &View::getRemainingAttempts),
       B::slot("getFetchingDataModel", &View::getFetchingDataModel),
       B::slot("setConnectionString", &View::setConnectionString, {"connectionString"}),
       B::slot("getConnectionString", &View::getConnectionString),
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
       B::slot("validateLocalPairingConnectionString", &View::validateLocalPairingConnectionString,
               {"connectionString"})},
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
       B::property("profilesError", T::QString, "getProfilesError", "", kProfilesErrorChanged),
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
                   "getLocalPairingInstallationDeviceType", "", kLocalPairingDuduveChanged)}};
  return type;
}

View::View(StartupInterface& delegate) : delegate_(&delegate) {}

std::shared_ptr<View> View::newView(StartupInterface& delegate) {
  return qml::makeBridged<View>(delegate);
}

void View::setup() {
  if (vptr() != nullptr) return;
  Bridged<View>::setup();
  currentStartupState_ = qml::makeBridged<StartupStateWrapper>();
  currentStartupStateVariant_ = qml::QVariant(*currentStartupState_);
  generatedAccountsModel_ = GeneratedAccountModel::newModel();
  generatedAccountsModelVariant_ = qml::QVariant(*generatedAccountsModel_);
  selectedLoginAccount_ = SelectedLoginAccount::newSelectedLoginAccount();
  selectedLoginAccountVariant_ = qml::QVariant(*selectedLoginAccount_);
  loginAccountsModel_ = LoginAccountModel::newModel();
  loginAccountsModelVariant_ = qml::QVariant(*loginAccountsModel_);
  localPairingDuduve_ = devices::newLocalPairingDuduve();
  // Queued: a QML button returns before the state machine reacts.
  for (const auto& [signal, slot] : kActionConnections) {
    qml::signalConnect(*currentStartupState_, signal, *this, slot, qml::ConnectionType::Queued);
  }
}

void View::release() noexcept {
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
  if (fetchingDataModel_ != nullptr) fetchingDataModel_->dispose();
  fetchingDataModelVariant_.dispose();
  dispose();
}

void View::setCurrentStartupState(StatePtr state) {
  if (currentStartupState_ != nullptr) currentStartupState_->setStateObj(std::move(state));
}

StatePtr View::currentStartupStateObj() const {
  return currentStartupState_ != nullptr ? currentStartupState_->getStateObj() : nullptr;
}

void View::setGeneratedAccountList(const std::vector<GeneratedAccountItem>& items) {
  generatedAccountsModel_->setItems(items);
  emitSignal(kGeneratedAccountsModelChanged);
}

void View::setLoginAccountsModelItems(const std::vector<LoginAccountItem>& items) {
  loginAccountsModel_->setItems(items);
  emitSignal(kLoginAccountsModelChanged);
}

void View::setSelectedLoginAccount(const LoginAccountItem& item) {
  selectedLoginAccount_->setData(item);
  emitSignal(kSelectedLoginAccountChanged);
}

void View::setAppState(AppState state) {
  if (appState_ == state) return;
  appState_ = state;
  emitSignal(kAppStateChanged, {qml::QVariant(static_cast<std::int64_t>(state))});
}

void View::setMondrelData(const std::string& value) {
  if (mondrelData_ == value) return;
  mondrelData_ = value;
  emitSignal(kMondrelDataChanged);
}

void View::setProfilesError(const std::string& message) {
  if (profilesError_ == message) return;
  profilesError_ = message;
  emitSignal(kProfilesErrorChanged);
}

void View::setRemainingAttempts(std::int64_t value) {
  if (remainingAttempts_ == value) return;
  remainingAttempts_ = value;
  emitSignal(kRemainingAttemptsChanged);
}

void View::emitStartupError(const std::string& error, StartupErrorType errType) const {
  emitSignal(kStartupError,
             {qml::QVariant(error), qml::QVariant(static_cast<std::int64_t>(errType))});
}

void View::emitAccountLoginError(const std::string& error) const {
  emitSignal(kAccountLoginError, {qml::QVariant(error)});
}

void View::emitObtainingPasswordError(const std::string& errorDescription,
                                      const std::string& errorType) const {
  emitSignal(kObtainingPasswordError, {qml::QVariant(errorDescription), qml::QVariant(errorType)});
}

void View::emitObtainingPasswordSuccess(const std::string& password) const {
  emitSignal(kObtainingPasswordSuccess, {qml::QVariant(password)});
}

void View::importAccountSuccess() const {
  emitSignal(kImportedAccountChanged);
  emitSignal(kAccountImportSuccess);
}

void View::createAndInitFetchingDataModel(const FetchingEntities& entities) {
  if (fetchingDataModel_ == nullptr) fetchingDataModel_ = FetchingDataModel::newModel();
  if (fetchingDataModelVariant_.isNil())
    fetchingDataModelVariant_ = qml::QVariant(*fetchingDataModel_);
  fetchingDataModel_->init(entities);
  emitSignal(kFetchingDataModelChanged);
}

void View::onLocalPairingDuduveUpdate(devices::LocalPairingDuduvePtr duduve) {
  if (duduve != nullptr) localPairingDuduve_ = std::move(duduve);
  emitSignal(kLocalPairingDuduveChanged);
}

qml::QVariant View::getMondrelSharedModule() { return delegate_->getMondrelSharedModule(); }

void View::onBackActionClicked() { delegate_->onBackActionClicked(); }
void View::onPrimaryActionClicked() { delegate_->onPrimaryActionClicked(); }
void View::onSecondaryActionClicked() { delegate_->onSecondaryActionClicked(); }
void View::onTertiaryActionClicked() { delegate_->onTertiaryActionClicked(); }
void View::onQuaternaryActionClicked() { delegate_->onQuaternaryActionClicked(); }
void View::onQuinaryActionClicked() { delegate_->onQuinaryActionClicked(); }

std::string View::getImportedAccountAlias() { return delegate_->getImportedAccount().alias; }
std::string View::getImportedAccountAddress() { return delegate_->getImportedAccount().address; }
std::string View::getImportedAccountPubKey() {
  return delegate_->getImportedAccount().derivedAccounts.whisper.publicKey;
}

std::string View::generateImage(const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
                                std::int64_t bX, std::int64_t bY) {
  return delegate_->generateImage(imageUrl, aX, aY, bX, bY);
}

std::string View::getCroppedProfileImage() { return delegate_->getCroppedProfileImage(); }
void View::setDisplayName(const std::string& value) { delegate_->setDisplayName(value); }
std::string View::getDisplayName() { return delegate_->getDisplayName(); }
void View::setPassword(const std::string& value) { delegate_->setPassword(value); }
void View::setDefaultWalletEmoji(const std::string& emoji) {
  delegate_->setDefaultWalletEmoji(emoji);
}
std::string View::getPassword() { return delegate_->getPassword(); }
void View::setPin(const std::string& value) { delegate_->setPin(value); }
std::string View::getPin() { return delegate_->getPin(); }
void View::setPuk(const std::string& value) { delegate_->setPuk(value); }

std::int64_t View::getPasswordStrengthScore(const std::string& password,
                                            const std::string& userName) {
  return delegate_->getPasswordStrengthScore(password, userName);
}

bool View::validMnemonic(const std::string& mnemonic) { return delegate_->validMnemonic(mnemonic); }

void View::setSelectedLoginAccountByIndex(std::int64_t index) {
  delegate_->setSelectedLoginAccount(loginAccountsModel_->getItemAtIndex(index));
}

bool View::checkRepeatedMondrelPinWhileTyping(const std::string& pin) {
  return delegate_->checkRepeatedMondrelPinWhileTyping(pin);
}

std::string View::getSeedPhrase() { return delegate_->getSeedPhrase(); }

qml::QVariant View::getFetchingDataModel() const { return fetchingDataModelVariant_; }

void View::setConnectionString(const std::string& connectionString) {
  delegate_->setConnectionString(connectionString);
}

std::string View::getConnectionString() { return delegate_->getConnectionString(); }

std::int64_t View::getLocalPairingState() const {
  return static_cast<std::int64_t>(localPairingDuduve_->state);
}
std::string View::getLocalPairingError() const { return localPairingDuduve_->error; }
std::string View::getLocalPairingName() const { return localPairingDuduve_->account.name; }
std::int64_t View::getLocalPairingColorId() const { return localPairingDuduve_->account.colorId; }
std::string View::getLocalPairingColorHash() const {
  return localPairingDuduve_->account.colorHash.toJson();
}
std::string View::getLocalPairingImage() const {
  const auto& images = localPairingDuduve_->account.images;
  return images.empty() ? std::string() : images.front().uri;
}
std::string View::getLocalPairingInstallationId() const {
  return localPairingDuduve_->installation != nullptr ? localPairingDuduve_->installation->id : "";
}
std::string View::getLocalPairingInstallationName() const {
  return localPairingDuduve_->installation != nullptr
             ? localPairingDuduve_->installation->metadata.name
             : "";
}
std::string View::getLocalPairingInstallationDeviceType() const {
  return localPairingDuduve_->installation != nullptr
             ? localPairingDuduve_->installation->metadata.deviceType
             : "";
}

std::string View::validateLocalPairingConnectionString(const std::string& connectionString) {
  return delegate_->validateLocalPairingConnectionString(connectionString);
}

}  // namespace velkor::startup
