// Smart-card profiles: creation, login, and the conversion between smart-card
// and regular profiles.
#include <chrono>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/accounts/async_tasks/convert_to_mondrel_account_task.h"
#include "app_service/service/accounts/derivation_paths.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/accounts/installation_id.h"
#include "app_service/service/accounts/new_profile_documents.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/accounts/utils.h"
#include "backend/accounts/login.h"
#include "backend/accounts/mondrel_conversion.h"
#include "backend/call_forms.h"
#include "backend/database_block.h"
#include "codecs/accounts/lenient_json.h"
#include "codecs/rpc_response.h"
#include "logging/logger.h"

namespace velkor::accounts {
namespace {

// The logger is built on the first call and shared afterwards; initialising a function's static is
// thread-safe in C++.
const logging::Logger& log() {
  static const logging::Logger logger{"accounts-service"};
  return logger;
}

// The keys a new smart-card profile is made of.
struct KeyMaterial {
  // Both builders below fill this struct by position. The fields are all strings, so a changed
  // order would still compile and put keys in the wrong places: change the struct and both lists
  // together.
  std::string keyUid;
  std::string masterAddress;
  // The one private key in this struct. It goes to the backend as the chat key when the profile is
  // saved.
  std::string whisperPrivateKey;
  std::string whisperPublicKey;
  std::string whisperAddress;
  std::string walletPublicKey;
  std::string walletAddress;
  std::string walletRootAddress;
  std::string eip1581Address;
  // Serves as the password when the profile is saved, and loginAccountMondrel passes the card's
  // encryption key in the same role.
  std::string encryptionPublicKey;
};

// Takes the keys exactly as the card event delivers them, without changing any prefix.
KeyMaterial fromCard(const mondrel::MondrelEvent& event) {
  return {event.keyUid,
          event.masterKey.address,
          event.whisperKey.privateKey,
          event.whisperKey.publicKey,
          event.whisperKey.address,
          event.walletKey.publicKey,
          event.walletKey.address,
          event.walletRootKey.address,
          event.eip1581Key.address,
          event.encryptionKey.publicKey};
}

// Makes the same material from the key set that importMnemonic left in importedAccount_, so the
// rest of the setup need not know where the keys came from.
KeyMaterial fromImported(const GeneratedAccountDto& account) {
  const DerivedAccounts& derived = account.derivedAccounts;
  std::string chatKey = derived.whisper.privateKey;
  // Drops one leading "0x" from the private key: "0x1a2b" becomes "1a2b", and "1a2b" stays as it
  // is. The public keys and addresses keep their form.
  if (chatKey.starts_with("0x")) chatKey.erase(0, 2);
  return {account.keyUid,
          account.address,
          std::move(chatKey),
          derived.whisper.publicKey,
          derived.whisper.address,
          derived.defaultWallet.publicKey,
          derived.defaultWallet.address,
          derived.walletRoot.address,
          derived.eip1581.address,
          derived.encryption.publicKey};
}

// Each failure is thrown with its own message, and the callers turn it into an error answer. A
// file holding {} is accepted and simply lists no cards, while an empty file counts as not JSON.
Json readPairingsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the smart-card pairings file");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, the parser returns a discarded value. Its own message could quote
  // the file, which holds pairing keys, and the message thrown here ends up in the log.
  Json pairings = Json::parse(text.str(), nullptr, false);
  if (pairings.is_discarded()) throw std::runtime_error("the smart-card pairings file is not JSON");
  // Iterating an array would yield "0", "1" and so on as if they were card ids, so only an object
  // is let through.
  if (!pairings.is_object())
    throw std::runtime_error("the smart-card pairings file is not a JSON object");
  return pairings;
}

// Whole seconds, with the fraction cut off: 1.9 seconds after the epoch gives 1.
std::int64_t secondsSinceEpoch() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Either document may be null and is then skipped; login passes no settings. With entries "aa" and
// "bb" and the id "bb", only the second is written. An empty id lets every entry through, each
// overwriting the one before, and an id with no entry leaves both documents unchanged.
void AccountsService::addMondrelDetails(Json* settings, Json* accountData,
                                        const std::string& instanceUid) const {
  const Json pairings = readPairingsFile(config_.pairingsFilePath);
  const std::int64_t pairedOn = secondsSinceEpoch();
  for (const auto& [uid, entry] : pairings.items()) {
    // With several cards paired, only the card in use belongs to the profile.
    if (!instanceUid.empty() && uid != instanceUid) continue;
    // A missing key, or one that is not a string, is stored as null, so a damaged entry does not
    // end the operation.
    const Json* key = lenient::member(entry, "key");
    const Json pairingKey = key != nullptr && key->is_string() ? *key : Json();
    if (settings != nullptr) {
      (*settings)["mondrel-instance-uid"] = uid;
      (*settings)["mondrel-paired-on"] = pairedOn;
      (*settings)["mondrel-pairing"] = pairingKey;
    }
    if (accountData != nullptr) (*accountData)["mondrel-pairing"] = pairingKey;
  }
}

// Gives an empty string on success and an error text otherwise; exceptions raised on the way are
// turned into that text. The documents are all complete before the save, which is the step that
// creates the profile and logs in.
std::string AccountsService::setupAccountMondrel(const mondrel::MondrelEvent& event,
                                                 const std::string& displayName,
                                                 bool fromImportedAccount) {
  try {
    // Only the keys depend on this choice. The id of the card still comes from the event in both
    // cases, so an imported key set also needs the event of the card in use.
    const KeyMaterial keys = fromImportedAccount ? fromImported(importedAccount_) : fromCard(event);
    // One id is used for both the node config and the settings, so the two agree on the
    // installation.
    const std::string installationId = newInstallationId();
    const std::string alias = utils::generateAliasFromPk(keys.whisperPublicKey);
    const std::string& name = displayName.empty() ? alias : displayName;

    Json accountData = Json::object();
    // The name falls back to the alias, while the display name is kept as given, so an empty one
    // remains recognisable.
    accountData["name"] = name;
    accountData["display-name"] = displayName;
    accountData["address"] = keys.masterAddress;
    accountData["key-uid"] = keys.keyUid;
    accountData["kdfIterations"] = kKdfIterations;

    // A key store that cannot be initialised throws here, before anything has been sent to be
    // saved.
    setKeyStoreDir(keys.keyUid);
    const Json nodeConfig = getDefaultNodeConfig(installationId);

    const NewProfileKeys profileKeys{.keyUid = keys.keyUid,
                                     .mnemonic = {},  // the card keeps the seed phrase
                                     .masterAddress = keys.masterAddress,
                                     .chatPublicKey = keys.whisperPublicKey,
                                     .chatAddress = keys.whisperAddress,
                                     .walletPublicKey = keys.walletPublicKey,
                                     .walletAddress = keys.walletAddress,
                                     .walletRootAddress = keys.walletRootAddress,
                                     .eip1581Address = keys.eip1581Address};
    const Json subaccounts = newProfileSubaccounts(profileKeys, name, defaultWalletEmoji_);
    Json settings =
        newProfileSettings(profileKeys, alias, displayName, installationId, ProfileKind::Card);

    // Reads the pairings file before the save, so an unreadable file ends the setup without
    // creating a profile that lacks its pairing.
    addMondrelDetails(&settings, &accountData, event.instanceUID);

    loggedInAccount_ = saveMondrelAccountAndLogin(keys.whisperPrivateKey, keys.encryptionPublicKey,
                                                  accountData, subaccounts, settings, nodeConfig);
    // The screen waits on the loading state: a failure must reach it.
    if (!loggedInAccount_.isValid()) return "Error saving account and logging in via mondrel";
    // Reached only when loggedInAccount_ is valid, that is, after the backend accepted the
    // profile.
    setLocalAccountSettingsFile();
    return {};
  } catch (const std::exception& failure) {
    logFailure(log(), "setupAccountMondrel", failure);
    return failure.what();
  }
}

// Does not throw for a backend failure: a refusal and an exception are both logged and answered
// with a default AccountDto, which the caller detects through isValid. On success the result is
// built from the account document that was sent, not from the reply.
AccountDto AccountsService::saveMondrelAccountAndLogin(const std::string& chatKey,
                                                       const std::string& password,
                                                       const Json& account, const Json& subaccounts,
                                                       const Json& settings,
                                                       const Json& nodeConfig) {
  try {
    const auto response = backend::accounts::saveAccountAndLoginWithMondrel(
        chatKey, password, account, subaccounts, settings, nodeConfig);
    // The backend can report a failure inside a reply that arrives normally, so the absence of an
    // exception is not yet success.
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, common::kResponseWithoutError);
    if (outcome.ok) {
      log().debug("Account saved succesfully");
      return toAccountDto(account);
    }
    logError(log(), "saveMondrelAccountAndLogin",
             "Error saving account and logging in via mondrel : " + outcome.error);
  } catch (const std::exception& failure) {
    logFailure(log(), "saveMondrelAccountAndLogin", failure);
  }
  return {};
}

// Gives an empty string on success, otherwise the error text. An account without a key uid skips
// the comparison with the card and is opened with whatever keys the card holds.
std::string AccountsService::loginAccountMondrel(const AccountDto& account,
                                                 const mondrel::MondrelEvent& event) {
  try {
    // The card decides which profile opens: it must be the one chosen.
    if (!account.keyUid.empty() && account.keyUid != event.keyUid) {
      // Refused before any state changes, so a wrong card leaves the key-store folder and the
      // logged-in account as they were.
      const std::string error = "the smart card holds the keys of another profile";
      logError(log(), "loginAccountMondrel", error);
      return error;
    }
    setKeyStoreDir(event.keyUid);
    Json accountData = Json::object();
    accountData["name"] = account.name;
    accountData["address"] = event.masterKey.address;
    accountData["key-uid"] = event.keyUid;
    accountData["kdfIterations"] = kKdfIterations;
    // Login sends no settings document, so only the pairing key is added, to the account data.
    addMondrelDetails(nullptr, &accountData, event.instanceUID);
    const auto response = backend::accounts::loginWithMondrel(
        event.whisperKey.privateKey, event.encryptionKey.publicKey, accountData);
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, common::kResponseWithoutError);
    if (!outcome.ok) return outcome.error;
    log().debug("Account logged in succesfully");
    // Set only after the backend has accepted the login. The chosen account is const and may lack
    // the pairing just read from the file, so the pairing is taken from the document that was
    // sent.
    loggedInAccount_ = account;
    loggedInAccount_.mondrelPairing = lenient::text(accountData, "mondrel-pairing");
    return {};
  } catch (const std::exception& failure) {
    logFailure(log(), "loginAccountMondrel", failure);
    return failure.what();
  }
}

// Returns before the conversion is done; the outcome comes as a kConvertingProfileKeypair event.
// Preparation, starting the task and the task's reply can each fail, and each of them leads to
// that event.
void AccountsService::convertToMondrelAccount(const std::string& mondrelUid,
                                              const std::string& currentPassword,
                                              const std::string& newPassword) {
  const auto answer = [this](bool success) {
    auto args = std::make_shared<ConversionResultArgs>();
    args->success = success;
    events_.emit(kConvertingProfileKeypair, std::move(args));
  };
  ConvertToMondrelAccountTaskArg arg;
  try {
    arg.accountDataJson = Json::object();
    // The profile converted is the one logged in, so loggedInAccount_ must be set before this
    // method is called.
    arg.accountDataJson["key-uid"] = loggedInAccount_.keyUid;
    arg.accountDataJson["kdfIterations"] = kKdfIterations;
    arg.settingsJson = Json::object();
    addMondrelDetails(&arg.settingsJson, &arg.accountDataJson, mondrelUid);
    // The profile's keys leave the app with this conversion, its mnemonic
    // in the same write: a conversion that fails keeps both.
    arg.settingsJson["mnemonic"] = "";
  } catch (const std::exception& failure) {
    // The popup waits for the answer: a conversion that cannot start ends too.
    logFailure(log(), "convertToMondrelAccount", failure);
    // The database has not been blocked yet at this point, so there is nothing to undo before
    // answering.
    answer(false);
    return;
  }
  arg.vptr = core::taskReceiver(*this);
  // The slot is given as text, which the compiler cannot check against the method: rename both
  // together or the reply is lost.
  arg.slot = "onConvertToMondrelAccount";
  arg.mondrelUid = mondrelUid;
  // Only the current password is hashed here; the new one is passed as given.
  // convertToRegularAccount does the reverse.
  arg.hashedCurrentPassword = backend::hashPassword(currentPassword);
  arg.newPassword = newPassword;
  // The database stays closed to every other call while it is re-keyed.
  backend::setDatabaseBlockedForMigration(true);
  try {
    threadpool_.start(std::move(arg), &convertToMondrelAccountTask);
  } catch (const std::exception& failure) {
    // No task is running, so the slot that normally lifts the block will not be called. Without
    // this line the database would stay closed.
    backend::setDatabaseBlockedForMigration(false);
    logFailure(log(), "convertToMondrelAccount", failure);
    answer(false);
  }
}

// Receives the task's reply and ends the conversion. The block is lifted here only after a
// failure; after a success this method leaves it in place.
void AccountsService::onConvertToMondrelAccount(const std::string& response) {
  // Starts as false, so an unreadable reply, or one with neither success nor an error member,
  // counts as a failure.
  bool success = false;
  try {
    const codecs::RpcResponse reply = codecs::readRpcResponse(response);
    const common::ErrorMember outcome =
        common::readErrorMember(reply.result, common::kResponseWithoutError);
    if (outcome.ok) {
      success = true;
    } else if (outcome.present) {
      logError(log(), "convertToMondrelAccount", outcome.error);
    }
  } catch (const std::exception& failure) {
    log().error("error handilng migrated keypair response", {{"errDesription", failure.what()}});
  }
  // A failed conversion leaves the profile as it was, usable again.
  if (!success) backend::setDatabaseBlockedForMigration(false);
  // Emitted after the block is lifted, so a listener reacting to a failure finds the database
  // open.
  auto args = std::make_shared<ConversionResultArgs>();
  args->success = success;
  events_.emit(kConvertingProfileKeypair, std::move(args));
}

// Unlike the opposite conversion, this one waits for the backend and returns the outcome itself:
// empty on success, otherwise an error text.
std::string AccountsService::convertToRegularAccount(const std::string& mnemonic,
                                                     const std::string& currentPassword,
                                                     const std::string& newPassword) {
  const std::string hashedNewPassword = backend::hashPassword(newPassword);
  try {
    const auto response =
        backend::accounts::convertToRegularAccount(mnemonic, currentPassword, hashedNewPassword);
    // The second argument is the text for a reply that states no error of its own; it includes
    // what was received, so the log shows what the backend answered.
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, std::string(common::kResponseWithoutError) + ": " +
                                                     common::receivedText(response.result));
    if (outcome.ok) return {};
    logError(log(), "convertToRegularAccount", outcome.error);
    return outcome.error;
  } catch (const std::exception& failure) {
    log().error("error converting to regular account: ", {{"message", failure.what()}});
    return failure.what();
  }
}

}  // namespace velkor::accounts
