#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// The logic's handle on the keychain manager: its Qt object is the manager,
// so the manager's signals "success(QString)" and
// "error(QString,int,QString)" connect by signature (signalConnect) to the
// owner's slots. Every request authenticates the owner first; each answers
// once through one of the two signals, later, from the event loop. Owned by
// the keychain service; one per process.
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

  void readDataAsync(std::string_view key) const;
  void storeDataAsync(std::string_view key, std::string_view data) const;
  void deleteDataAsync(std::string_view key) const;

  // Hands the manager over for deletion from the event loop and forgets it;
  // a second call does nothing. Stands for `delete`.
  void dispose() noexcept;
};

}  // namespace velkor::qml
