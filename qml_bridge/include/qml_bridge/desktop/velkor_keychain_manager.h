#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// The logic's handle on the keychain manager: its Qt object is the manager,
// so the manager's signals "success(QString)" and
// "error(QString,int,QString)", and the same answers naming their request,
// "requestSucceeded(QString,int,QString)" (key, serial, data) and
// "requestFailed(QString,int,QString,int,QString)" (key, serial, type, code,
// text), connect by signature (signalConnect) to the owner's slots. Every
// request authenticates the owner first (its own prompt); each answers once,
// later, from the event loop, not necessarily in the order of the requests.
// Owned by the keychain service; one per process.
class VelkorKeychainManager : public QObject {
 public:
  VelkorKeychainManager() = default;
  ~VelkorKeychainManager() override;

  [[nodiscard]] static std::shared_ptr<VelkorKeychainManager> newVelkorKeychainManager(
      std::string_view service, std::string_view authenticationReason);

  // Creates the manager; a second call does nothing.
  void setup(std::string_view service, std::string_view authenticationReason);
  // The manager needs its service and reason: the plain form creates nothing.
  void setup() override {}

  // Each answers the serial its answer will name (0 without a manager).
  std::int64_t readDataAsync(std::string_view key) const;
  std::int64_t storeDataAsync(std::string_view key, std::string_view data) const;
  std::int64_t deleteDataAsync(std::string_view key) const;

  // Hands the manager over for deletion from the event loop and forgets it;
  // a second call does nothing. Stands for `delete`.
  void dispose() noexcept;
};

}  // namespace velkor::qml
