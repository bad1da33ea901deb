#pragma once

#include <string>

namespace velkor::startup {

// What the startup module (onboarding and login screens) offers its owner,
// the app controller: loading the screens, the signs that the main screens
// take over, and the secret the user logged in with. The controller owns the
// module and releases it once post-login loading is done.
class AccessInterface {
 public:
  virtual ~AccessInterface() = default;

  // Publishes "startupModule", builds the first startup state and, as its last
  // act, calls the delegate's startupDidLoad.
  virtual void load() = 0;
  // The startup view tells QML that the start-up screens are up.
  virtual void startUpUIRaised() = 0;
  // The startup view switches QML to the main application.
  virtual void moveToAppState() = 0;
  // The login password (empty after a smart-card login) and the smart-card
  // PIN (empty after a password login) kept from the login.
  [[nodiscard]] virtual std::string getPassword() const = 0;
  [[nodiscard]] virtual std::string getPin() const = 0;
  // Clears "startupModule" and releases the view and the controller; a second
  // call does nothing. Stands for `delete`.
  virtual void dispose() noexcept = 0;
};

// What the startup module calls on its delegate, the app controller.
class DelegateInterface {
 public:
  virtual ~DelegateInterface() = default;

  // At the end of the module's load: the QML entry file loads and the
  // start-up screens are raised.
  virtual void startupDidLoad() = 0;
  // After the backend login: starts the messenger and hands over a held deep
  // link. Empty on success, else the error text (the module then calls
  // logout and shows it).
  [[nodiscard]] virtual std::string userLoggedIn(bool recoverAccount) = 0;
  virtual void logout() = 0;
  // Initialises the remaining services, loads the main module and releases
  // the startup module.
  virtual void finishAppLoading() = 0;

  // Smart-card bookkeeping during login, applied once the main module loaded.
  virtual void storeDefaultKeyPairForNewMondrelUser() = 0;
  virtual void syncMondrelBasedOnAppWalletStateAfterLogin() = 0;
  virtual void addToMondrelUidPairsToCheckForAChangeAfterLogin(
      const std::string& oldMondrelUid, const std::string& newMondrelUid) = 0;
  virtual void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() = 0;
};

}  // namespace velkor::startup
