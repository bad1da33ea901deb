/*
 * Passes keychain requests to a manager object and its answers on to the event bus. The
 * constructor creates the manager, and init connects its two signals to the slots here, which pack
 * the values into KeychainServiceArgs and emit them. The manager pointer doubles as the state:
 * once dispose has reset it, init and the requests do nothing.
 */
#include "app_service/service/keychain/service.h"

#include <memory>

#include "logging/logger.h"

namespace velkor::keychain {
namespace {

// Built on the first call, so it does not depend on the initialization order of globals in other
// source files.
const logging::Logger& log() {
  static const logging::Logger logger{"keychain-service"};
  return logger;
}

}  // namespace

// The returned service is not connected yet; init must run before a request whose answer matters.
std::shared_ptr<KeychainService> KeychainService::newService(core::EventEmitter& events) {
  return qml::makeBridged<KeychainService>(events);
}

KeychainService::KeychainService(core::EventEmitter& events)
    : events_(events),
      keychainManager_(qml::VelkorKeychainManager::newVelkorKeychainManager(
          kServiceName, kAuthenticationReason)) {}

// Covers an owner that never called dispose; after an explicit call the manager is already gone.
KeychainService::~KeychainService() { dispose(); }

// The argument names follow the order of the slot parameters, which is also the order in the
// signatures that init connects.
const qml::BridgedType<KeychainService>& KeychainService::bridgedType() {
  using B = qml::BridgedType<KeychainService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("onKeychainManagerError", &KeychainService::onKeychainManagerError,
               {"key", "serial", "errorType", "errorCode", "errorDescription"}),
       B::slot("onKeychainManagerSuccess", &KeychainService::onKeychainManagerSuccess,
               {"key", "serial", "data"})},
      {}};
  return type;
}

// The signal and slot signatures are plain text, so the compiler can't check them: a renamed slot
// or changed parameter must be updated here and in bridgedType.
void KeychainService::init() {
  if (!keychainManager_) return;
  // The forms that name their request: an answer must reach the request it
  // belongs to, whatever order the prompts are answered in.
  qml::signalConnect(*keychainManager_, "requestSucceeded(QString,int,QString)", *this,
                     "onKeychainManagerSuccess(QString,int,QString)", qml::ConnectionType::Queued);
  qml::signalConnect(*keychainManager_, "requestFailed(QString,int,QString,int,QString)", *this,
                     "onKeychainManagerError(QString,int,QString,int,QString)",
                     qml::ConnectionType::Queued);
}

// Returns 0 when there is no manager; then no request was made and no answer will follow. The read
// and delete calls below do the same.
std::int64_t KeychainService::storeData(const std::string& key, const std::string& data) {
  return keychainManager_ ? keychainManager_->storeDataAsync(key, data) : 0;
}

std::int64_t KeychainService::tryToObtainData(const std::string& key) {
  return keychainManager_ ? keychainManager_->readDataAsync(key) : 0;
}

std::int64_t KeychainService::tryToDeleteData(const std::string& key) {
  return keychainManager_ ? keychainManager_->deleteDataAsync(key) : 0;
}

// The manager is disposed of and released before the base object that receives its signals. The
// reset makes a repeated call, such as the one from the destructor, skip the manager.
void KeychainService::dispose() noexcept {
  if (keychainManager_) {
    keychainManager_->dispose();
    keychainManager_.reset();
  }
  qml::QObject::dispose();
}

void KeychainService::onKeychainManagerError(const std::string& key, std::int64_t serial,
                                             const std::string& errorType, std::int64_t errorCode,
                                             const std::string& errorDescription) {
  // Logs the error details only; the key and serial reach subscribers through the event but are
  // left out of the log.
  log().info("KeychainManager stopped: ",
             {{"errCode", errorCode}, {"errType", errorType}, {"errDesc", errorDescription}});
  auto args = std::make_shared<KeychainServiceArgs>();
  args->key = key;
  args->serial = serial;
  args->errCode = errorCode;
  args->errType = errorType;
  args->errDescription = errorDescription;
  events_.emit(kKeychainServiceError, std::move(args));
}

// Writes nothing to the log, since `data` may be the secret that was read. The error fields keep
// their zero and empty defaults.
void KeychainService::onKeychainManagerSuccess(const std::string& key, std::int64_t serial,
                                               const std::string& data) {
  auto args = std::make_shared<KeychainServiceArgs>();
  args->key = key;
  args->serial = serial;
  args->data = data;
  events_.emit(kKeychainServiceSuccess, std::move(args));
}

}  // namespace velkor::keychain
