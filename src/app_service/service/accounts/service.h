#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/accounts/accounts_events.h"
#include "app_service/service/accounts/accounts_service_config.h"
#include "app_service/service/accounts/dto/generated_account_dto.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "codecs/accounts/account_dto.h"
#include "codecs/accounts/zuvo_backed_up_profile_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::accounts {

using Json = nlohmann::ordered_json;

// The user's profiles and keys: the known profiles, login (with the deferred
// re-encryption of an old database password), onboarding key sets, profile
// creation, smart-card profiles and the conversion between the two kinds,
// and password checks. One per process, created by the app controller before
// the startup screens load; the startup module, the smart-card popup, the
// privacy service and the app controller call it. A bridged object only so
// that its background tasks can answer it; not shown to QML. GUI thread only;
// every backend call here blocks until the library answers, except the two
// background tasks and the re-encryption wait. Nothing raises out of it:
// failures are logged under "accounts-service" and become events, empty
// records, false or error texts.
class AccountsService : public qml::Bridged<AccountsService> {
 public:
  static constexpr std::int64_t kKdfIterations = 256000;
  static constexpr std::int64_t kReencryptionWaitMs = 1000;

  // Created in shared ownership and set up; the bus, the pool and the fleet
  // configuration must outlive it.
  [[nodiscard]] static std::shared_ptr<AccountsService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool,
      const core::FleetConfiguration& fleetConfiguration, AccountsServiceConfig config);

  AccountsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  const core::FleetConfiguration& fleetConfiguration, AccountsServiceConfig config);

  [[nodiscard]] static const qml::BridgedType<AccountsService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "accounts-service"; }

  // ---- known profiles and login -------------------------------------------

  // The profiles the backend knows (also kept for importMnemonic); empty and
  // logged when the backend cannot list them, and openedAccountsError() then
  // says why: an unreadable store is not a folder without profiles.
  [[nodiscard]] std::vector<AccountDto> openedAccounts();
  // Why the last openedAccounts() could not list the profiles; empty when it
  // could.
  [[nodiscard]] const std::string& openedAccountsError() const { return openedAccountsError_; }
  [[nodiscard]] bool openedAccountsContainsKeyUid(const std::string& keyUid);

  // Logs the profile in with its password in hashed form, on the pool: the
  // library derives the profile's keys from the password in every call of a
  // login. The outcome is "errorWhileLogin" or a new logged-in profile (the
  // backend's "node.login" signal comes too, possibly first); either way
  // "loginCallReturned" follows once the call has returned. A database still
  // keyed by the upper-case form of the hash is re-encrypted first, after a
  // one-second wait on the pool. A login asked for while one runs is
  // ignored.
  void login(const AccountDto& account, const std::string& hashedPassword);
  // The same with the password as typed, hashed into the backend's form.
  void loginWithPassword(const AccountDto& account, std::string_view password);
  // From the login's start until its "loginCallReturned".
  [[nodiscard]] bool isLoginRunning() const { return pendingLogin_.has_value(); }
  // Whether the hashed password opens the profile's database; false on any
  // failure or unclear reply.
  [[nodiscard]] bool verifyDatabasePassword(const std::string& keyUid,
                                            const std::string& hashedPassword);
  [[nodiscard]] static constexpr std::int64_t getKdfIterations() { return kKdfIterations; }

  [[nodiscard]] AccountDto getLoggedInAccount() const { return loggedInAccount_; }
  void updateLoggedInAccount(const std::string& displayName,
                             const std::vector<IdentityImage>& images);
  // Opens the per-profile local settings file named after the logged-in
  // profile (encoded as one safe file name) when that profile is valid.
  void setLocalAccountSettingsFile();
  // From now on a backed-up profile restored from the messaging network
  // replaces the logged-in profile's name and images.
  void connectToFetchingFromZuvoEvents();

  // ---- profile creation documents -----------------------------------------

  [[nodiscard]] Json prepareAccountJsonObject(const GeneratedAccountDto& account,
                                              const std::string& displayName) const;
  [[nodiscard]] Json prepareSubaccountJsonObject(const GeneratedAccountDto& account,
                                                 const std::string& displayName) const;
  [[nodiscard]] Json prepareAccountSettingsJsonObject(const GeneratedAccountDto& account,
                                                      const std::string& installationId,
                                                      const std::string& displayName) const;
  // The three documents of the generated or imported key set with this id;
  // nothing when no key set has it.
  [[nodiscard]] std::optional<Json> getAccountDataForAccountId(
      const std::string& accountId, const std::string& displayName) const;
  [[nodiscard]] std::optional<Json> getSubaccountDataForAccountId(
      const std::string& accountId, const std::string& displayName) const;
  [[nodiscard]] std::optional<Json> getAccountSettings(const std::string& accountId,
                                                       const std::string& installationId,
                                                       const std::string& displayName) const;
  // A new document on every call; carries provider tokens: never log it.
  [[nodiscard]] Json getDefaultNodeConfig(const std::string& installationId) const;
  // Switches to the profile's key-store folder and has the backend open it.
  // Throws when the backend cannot be called.
  void setKeyStoreDir(const std::string& keyUid);
  [[nodiscard]] const std::string& keyStoreDir() const { return keyStoreDir_; }

  // ---- onboarding key sets -------------------------------------------------

  // Asks for a new onboarding key set (once, at start). It is generated at
  // the first read of generatedAccounts, as its key derivation is the
  // costliest step of a start and the first screens do not show it.
  void init();
  [[nodiscard]] std::vector<GeneratedAccountDto> generatedAccounts() const;
  // "" on success; then getImportedAccount holds the key set with its five
  // keys and its name.
  [[nodiscard]] std::string importMnemonic(const std::string& mnemonic);
  [[nodiscard]] GeneratedAccountDto getImportedAccount() const { return importedAccount_; }
  // The flags add, in this order: encryption key, chat key, wallet root,
  // default wallet account, EIP-1581 root. Empty record on failure.
  [[nodiscard]] GeneratedAccountDto createAccountFromMnemonic(const std::string& mnemonic,
                                                              bool includeEncryption,
                                                              bool includeWhisper, bool includeRoot,
                                                              bool includeDefaultWallet,
                                                              bool includeEip1581) const;
  [[nodiscard]] GeneratedAccountDto createAccountFromMnemonic(
      const std::string& mnemonic, const std::vector<std::string>& paths) const;
  [[nodiscard]] GeneratedAccountDto createAccountFromPrivateKey(
      const std::string& privateKey) const;
  // "" when the backend accepts the phrase, else why not (also when the
  // check could not run).
  [[nodiscard]] std::string validateMnemonic(const std::string& mnemonic) const;
  // Answers later with "derivedAddressesFromNotImportedMnemonicFetched".
  void fetchAddressesFromNotImportedMnemonic(const std::string& mnemonic,
                                             const std::vector<std::string>& paths);
  void setDefaultWalletEmoji(const std::string& emoji) { defaultWalletEmoji_ = emoji; }
  // Forgets the onboarding key sets and the logged-in profile.
  void clear();

  // ---- profile setup -------------------------------------------------------

  // Stores the chosen key set under the password, creates the profile and
  // logs in; "" on success, else the error text.
  [[nodiscard]] std::string setupAccount(const std::string& accountId, const std::string& password,
                                         const std::string& displayName);
  // Throw when the backend refuses.
  GeneratedAccountDto storeAccount(const std::string& accountId, const std::string& hashedPassword);
  DerivedAccounts storeDerivedAccounts(const std::string& accountId,
                                       const std::string& hashedPassword,
                                       const std::vector<std::string>& paths);
  // The profile created, or an empty record.
  [[nodiscard]] AccountDto saveAccountAndLogin(const std::string& hashedPassword,
                                               const Json& account, const Json& subaccounts,
                                               const Json& settings, const Json& nodeConfig);

  // ---- smart-card profiles -------------------------------------------------

  // Creates and logs into a smart-card profile from the keys the card
  // exported, or from the imported key set when `fromImportedAccount` is set
  // (the event then serves only for the card's instance uid, when it has one).
  // Answers the error text, empty on success.
  std::string setupAccountMondrel(const mondrel::MondrelEvent& event,
                                  const std::string& displayName, bool fromImportedAccount);
  [[nodiscard]] AccountDto saveMondrelAccountAndLogin(const std::string& chatKey,
                                                      const std::string& password,
                                                      const Json& account, const Json& subaccounts,
                                                      const Json& settings, const Json& nodeConfig);
  // "" on success, else the error text.
  [[nodiscard]] std::string loginAccountMondrel(const AccountDto& account,
                                                const mondrel::MondrelEvent& event);
  // Copies the pairing of the card with this instance uid from the pairings
  // file into the settings and account data (either may be null). With an
  // empty uid the file's last card is taken. Throws when the file is missing
  // or is not a JSON object.
  void addMondrelDetails(Json* settings, Json* accountData, const std::string& instanceUid) const;

  // Moves the logged-in profile's keys onto the card; answers later with
  // "convertingProfileKeypair".
  void convertToMondrelAccount(const std::string& mondrelUid, const std::string& currentPassword,
                               const std::string& newPassword);
  // "" on success, else the error text.
  [[nodiscard]] std::string convertToRegularAccount(const std::string& mnemonic,
                                                    const std::string& currentPassword,
                                                    const std::string& newPassword);

  // ---- password checks -----------------------------------------------------

  [[nodiscard]] bool verifyPassword(const std::string& password);
  [[nodiscard]] bool verifyAccountPassword(const std::string& address, const std::string& password);

  // ---- slots (queued answers of the background work) ---------------------

  void onAddressesFromNotImportedMnemonicFetched(const std::string& jsonString);
  void onLoginAnswered(const std::string& response);
  void onWaitForReencryptionTimeout(const std::string& response);
  void onConvertToMondrelAccount(const std::string& response);

 private:
  [[nodiscard]] const GeneratedAccountDto* findKeySet(const std::string& accountId) const;
  // Generates the key set asked for by init, if it is still due.
  void makeDueKeySet() const;
  [[nodiscard]] std::string profileKeyStoreDir(const std::string& keyUid) const;
  [[nodiscard]] std::string relativeKeyStoreDir() const;
  [[nodiscard]] Json loginNodeConfig() const;
  // Starts the login's task for pendingLogin_: the first stage, or the
  // second one after the re-encryption wait.
  void startLoginTask(bool reencrypt);
  // The login ended (with the failure's text, or logged in).
  void endLoginCall(const std::optional<std::string>& error);
  void emitLoginError(const std::string& error);
  void applyBackedUpProfile(const ZuvoBackedUpProfileDto& profile);

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  const core::FleetConfiguration& fleetConfiguration_;
  AccountsServiceConfig config_;
  // Made at the first read after init (makeDueKeySet).
  mutable std::vector<GeneratedAccountDto> generatedAccounts_;
  mutable bool keySetDue_ = false;

  std::vector<AccountDto> accounts_;
  std::string openedAccountsError_;
  AccountDto loggedInAccount_;
  GeneratedAccountDto importedAccount_;
  std::string keyStoreDir_;
  std::string defaultWalletEmoji_;
  // The one login running, from its start until it has answered.
  struct PendingLogin {
    AccountDto account;
    std::string hashedPassword;
    std::string thumbnailImage;
    std::string largeImage;
    Json nodeConfig;
    bool moveKeyStore = false;
  };
  std::optional<PendingLogin> pendingLogin_;
  // Its database opens with the upper-case form: re-keyed after the wait.
  bool waitingForReencryption_ = false;
};

}  // namespace velkor::accounts
