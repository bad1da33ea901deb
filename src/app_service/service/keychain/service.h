#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "qml_bridge/desktop/velkor_keychain_manager.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::keychain {

// One stored secret per profile (the login password or a card's PIN) in the
// desktop keychain under the profile's key uid, every access behind the
// user's authentication. A thin asynchronous relay: a request returns its
// serial at once and its answer comes later, on the GUI thread, as
// "keychainServiceSuccess" or "keychainServiceError" on the event bus, to
// whoever is subscribed then, naming the request's key and serial (each
// request has its own prompt, so answers may come in any order). No request
// is remembered. Created by the app controller; not shown to QML.
class KeychainService : public qml::Bridged<KeychainService> {
 public:
  static constexpr std::string_view kServiceName = "VelkorDesktop";
  static constexpr std::string_view kAuthenticationReason = "authenticate you";

  // Creates the bridged object and its keychain manager.
  [[nodiscard]] static std::shared_ptr<KeychainService> newService(core::EventEmitter& events);

  explicit KeychainService(core::EventEmitter& events);
  ~KeychainService() override;

  [[nodiscard]] static const qml::BridgedType<KeychainService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "keychain-service"; }

  // Connects the manager's answers to this service (queued); answers that
  // arrive before are not delivered.
  void init();

  // Each answers the request's serial, which its answer names.
  std::int64_t storeData(const std::string& key, const std::string& data);
  std::int64_t tryToObtainData(const std::string& key);
  std::int64_t tryToDeleteData(const std::string& key);

  // Frees the manager, then the bridged object; a second call does nothing.
  void dispose() noexcept;

  // The slots the manager's signals reach.
  void onKeychainManagerError(const std::string& key, std::int64_t serial,
                              const std::string& errorType, std::int64_t errorCode,
                              const std::string& errorDescription);
  void onKeychainManagerSuccess(const std::string& key, std::int64_t serial,
                                const std::string& data);

 private:
  core::EventEmitter& events_;
  std::shared_ptr<qml::VelkorKeychainManager> keychainManager_;
};

}  // namespace velkor::keychain
