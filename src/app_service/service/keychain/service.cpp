#include "app_service/service/keychain/service.h"

#include <memory>

#include "logging/logger.h"

namespace velkor::keychain {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"keychain-service"};
  return logger;
}

}  // namespace

std::shared_ptr<KeychainService> KeychainService::newService(core::EventEmitter& events) {
  return qml::makeBridged<KeychainService>(events);
}

KeychainService::KeychainService(core::EventEmitter& events)
    : events_(events),
      keychainManager_(qml::VelkorKeychainManager::newVelkorKeychainManager(
          kServiceName, kAuthenticationReason)) {}

KeychainService::~KeychainService() { dispose(); }

const qml::BridgedType<KeychainService>& KeychainService::bridgedType() {
  using B = qml::BridgedType<KeychainService>;
  using qml::ParameterDefinition;
  using qml::QMetaType;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(qml::SlotDefinition{"onKeychainManagerError",
                                   QMetaType::Void,
                                   {ParameterDefinition{"errorType", QMetaType::QString},
                                    ParameterDefinition{"errorCode", QMetaType::Int},
                                    ParameterDefinition{"errorDescription", QMetaType::QString}}},
               [](KeychainService& service, std::span<qml::QVariant> arguments) {
                 service.onKeychainManagerError(arguments[1].stringVal(), arguments[2].intVal(),
                                                arguments[3].stringVal());
               }),
       B::slot(qml::SlotDefinition{"onKeychainManagerSuccess",
                                   QMetaType::Void,
                                   {ParameterDefinition{"data", QMetaType::QString}}},
               [](KeychainService& service, std::span<qml::QVariant> arguments) {
                 service.onKeychainManagerSuccess(arguments[1].stringVal());
               })},
      {}};
  return type;
}

void KeychainService::init() {
  if (!keychainManager_) return;
  qml::signalConnect(*keychainManager_, "success(QString)", *this,
                     "onKeychainManagerSuccess(QString)", qml::ConnectionType::Queued);
  qml::signalConnect(*keychainManager_, "error(QString,int,QString)", *this,
                     "onKeychainManagerError(QString,int,QString)", qml::ConnectionType::Queued);
}

void KeychainService::storeData(const std::string& key, const std::string& data) {
  if (keychainManager_) keychainManager_->storeDataAsync(key, data);
}

void KeychainService::tryToObtainData(const std::string& key) {
  if (keychainManager_) keychainManager_->readDataAsync(key);
}

void KeychainService::tryToDeleteData(const std::string& key) {
  if (keychainManager_) keychainManager_->deleteDataAsync(key);
}

void KeychainService::dispose() noexcept {
  if (keychainManager_) {
    keychainManager_->dispose();
    keychainManager_.reset();
  }
  qml::QObject::dispose();
}

void KeychainService::onKeychainManagerError(const std::string& errorType, std::int64_t errorCode,
                                             const std::string& errorDescription) {
  log().info("KeychainManager stopped: ",
             {{"errCode", errorCode}, {"errType", errorType}, {"errDesc", errorDescription}});
  auto args = std::make_shared<KeychainServiceArgs>();
  args->errCode = errorCode;
  args->errType = errorType;
  args->errDescription = errorDescription;
  events_.emit(kKeychainServiceError, std::move(args));
}

void KeychainService::onKeychainManagerSuccess(const std::string& data) {
  auto args = std::make_shared<KeychainServiceArgs>();
  args->data = data;
  events_.emit(kKeychainServiceSuccess, std::move(args));
}

}  // namespace velkor::keychain
