// Onboarding key sets: the generated one, the imported one, key sets made
// without keeping them, seed-phrase validation and background derivation.
#include <exception>
#include <memory>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/accounts/async_tasks/fetch_addresses_task.h"
#include "app_service/service/accounts/derivation_paths.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/accounts/key_manager_reply.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/accounts/utils.h"
#include "backend/accounts/account_generation.h"
#include "backend/general/general.h"
#include "logging/logger.h"

namespace velkor::accounts {
namespace {

// Built once on first use, under the same logger name as the smart-card code.
const logging::Logger& log() {
  static const logging::Logger logger{"accounts-service"};
  return logger;
}

// What a phrase check that could not reach a verdict answers: the phrase
// counts as invalid.
constexpr std::string_view kUnclearValidation = "the seed phrase could not be validated";

}  // namespace

// Makes no backend call. It drops the old key sets and marks new ones as due; the first getter or
// lookup that needs them has them generated. Calling it again leads to a fresh set.
void AccountsService::init() {
  generatedAccounts_.clear();
  keySetDue_ = true;
}

// Runs at most one generation per init. It is const so that const getters can trigger it, yet it
// changes the flag and the list. Failures are logged, not thrown, so callers must expect an empty
// list.
void AccountsService::makeDueKeySet() const {
  if (!keySetDue_) return;
  // Cleared before the call, so a failed generation is not repeated on each later lookup; only
  // another init asks for a new attempt.
  keySetDue_ = false;
  try {
    const auto response = backend::accounts::generateAddresses(defaultPathList());
    const Json result = keyManagerResult(response);
    generatedAccounts_.clear();
    if (result.is_array()) {
      for (const auto& element : result)
        generatedAccounts_.push_back(toGeneratedAccountDto(element));
    }
    // The alias is computed here from the chat public key, and the profile documents use it as the
    // name when no display name is given.
    for (auto& account : generatedAccounts_) {
      account.alias = utils::generateAliasFromPk(account.derivedAccounts.whisper.publicKey);
    }
  } catch (const std::exception& failure) {
    logFailure(log(), "init", failure);
  }
}

// Returns a copy, which stays usable after a later init or clear.
std::vector<GeneratedAccountDto> AccountsService::generatedAccounts() const {
  makeDueKeySet();
  if (generatedAccounts_.empty()) log().error("There was some issue initiating account service");
  return generatedAccounts_;
}

// Gives an empty string on success. importedAccount_ is filled in stages, so it may hold a partial
// result after an error text; use it only after an empty answer.
std::string AccountsService::importMnemonic(const std::string& mnemonic) {
  if (mnemonic.empty()) return "empty mnemonic";
  try {
    const auto imported = backend::accounts::multiAccountImportMnemonic(mnemonic);
    // The decoded account replaces the previous import before the reply is checked for an error,
    // so a refused phrase does not leave the earlier phrase's keys looking current.
    importedAccount_ = toGeneratedAccountDto(imported.result.value_or(Json()));
    (void)keyManagerResult(imported);
    // Compared by key uid before deriving, so no derivation is requested for a profile that is
    // already known.
    if (contains(accounts_, importedAccount_.keyUid)) return "account already exists";
    // Derivation refers to the imported key by the id from the first reply, so the two calls
    // cannot change places.
    const auto derived = backend::accounts::deriveAccounts(importedAccount_.id, defaultPathList());
    importedAccount_.derivedAccounts = toDerivedAccounts(keyManagerResult(derived));
    importedAccount_.alias =
        utils::generateAliasFromPk(importedAccount_.derivedAccounts.whisper.publicKey);
    return importedAccount_.isValid() ? std::string()
                                      : std::string("imported account is not valid");
  } catch (const std::exception& failure) {
    logFailure(log(), "importMnemonic", failure);
    return failure.what();
  }
}

// Turns the flags into paths and passes them to the overload below. Encryption and default wallet
// alone give {kPathEncryption, kPathDefaultWallet}; the order follows the table, and with no flag
// set the list is empty.
GeneratedAccountDto AccountsService::createAccountFromMnemonic(
    const std::string& mnemonic, bool includeEncryption, bool includeWhisper, bool includeRoot,
    bool includeDefaultWallet, bool includeEip1581) const {
  std::vector<std::string> paths;
  const std::pair<bool, std::string_view> flags[] = {{includeEncryption, kPathEncryption},
                                                     {includeWhisper, kPathWhisper},
                                                     {includeRoot, kPathWalletRoot},
                                                     {includeDefaultWallet, kPathDefaultWallet},
                                                     {includeEip1581, kPathEip1581}};
  for (const auto& [included, path] : flags) {
    if (included) paths.emplace_back(path);
  }
  return createAccountFromMnemonic(mnemonic, paths);
}

// The result goes only to the caller: it is not stored, so findKeySet does not find it by id. A
// failure is logged and gives a default account, which the caller must check for.
GeneratedAccountDto AccountsService::createAccountFromMnemonic(
    const std::string& mnemonic, const std::vector<std::string>& paths) const {
  if (mnemonic.empty()) {
    log().error("empty mnemonic");
    return {};
  }
  try {
    const auto response =
        backend::accounts::createAccountFromMnemonicAndDeriveAccountsForPaths(mnemonic, paths);
    return toGeneratedAccountDto(keyManagerResult(response));
  } catch (const std::exception& failure) {
    logFailure(log(), "createAccountFromMnemonicAndDeriveAccountsForPaths", failure);
    return {};
  }
}

// Like the phrase variant, it keeps nothing and answers failures with a default account, but it
// requests no derivation paths.
GeneratedAccountDto AccountsService::createAccountFromPrivateKey(
    const std::string& privateKey) const {
  if (privateKey.empty()) {
    log().error("empty private key");
    return {};
  }
  try {
    const auto response = backend::accounts::createAccountFromPrivateKey(privateKey);
    return toGeneratedAccountDto(keyManagerResult(response));
  } catch (const std::exception& failure) {
    logFailure(log(), "createAccountFromPrivateKey", failure);
    return {};
  }
}

// An empty answer means the phrase is valid, so every other outcome has to produce some text.
std::string AccountsService::validateMnemonic(const std::string& mnemonic) const {
  try {
    const auto response = backend::general::validateMnemonic(mnemonic);
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, std::string(kUnclearValidation) + ": " +
                                                     common::receivedText(response.result));
    return outcome.ok ? std::string() : outcome.error;
  } catch (const std::exception& failure) {
    logFailure(log(), "validateMnemonic", failure);
    // The fixed prefix keeps this text from being empty, which would read as a valid phrase, even
    // if the exception has no message.
    return std::string(kUnclearValidation) + ": " + failure.what();
  }
}

// Derives on a worker and leaves the stored key sets alone. The result arrives in the slot named
// below, whose text must match the method's name.
void AccountsService::fetchAddressesFromNotImportedMnemonic(const std::string& mnemonic,
                                                            const std::vector<std::string>& paths) {
  FetchAddressesFromNotImportedMnemonicArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onAddressesFromNotImportedMnemonicFetched";
  arg.mnemonic = mnemonic;
  arg.paths = paths;
  threadpool_.start(std::move(arg), &fetchAddressesFromNotImportedMnemonicTask);
}

// Emits the event on success and failure alike, so a waiting listener gets an answer. An empty
// error text marks success.
void AccountsService::onAddressesFromNotImportedMnemonicFetched(const std::string& jsonString) {
  auto args = std::make_shared<MnemonicDerivationArgs>();
  try {
    // Parsed without the parser's own message: it would quote the text,
    // which holds private keys.
    const Json answer = Json::parse(jsonString, nullptr, false);
    if (answer.is_discarded()) throw std::invalid_argument("the derivation answer is not JSON");
    // find() gives end() for JSON that is not an object, so it can run before the type check
    // below.
    const auto error = answer.find("error");
    // The error member is required even on success: {"error": "", "derivedAddresses": {}} passes
    // this check, while the same answer without "error" is rejected.
    if (!answer.is_object() || error == answer.end() || !error->is_string()) {
      throw std::invalid_argument("the derivation answer has no error text");
    }
    args->error = error->get<std::string>();
    if (args->error.empty()) {
      const auto derived = answer.find("derivedAddresses");
      if (derived == answer.end()) {
        throw std::invalid_argument("the derivation answer has no derived addresses");
      }
      args->derivations = toGeneratedAccountDto(*derived).derivedAccounts.derivations;
    }
  } catch (const std::exception& failure) {
    logFailure(log(), "fetchAddressesFromNotImportedMnemonic", failure);
    args->error = failure.what();
    // Keeps a failure from being delivered together with derivations.
    args->derivations.clear();
  }
  events_.emit(kDerivedAddressesFromNotImportedMnemonicFetched, std::move(args));
}

// Also cancels a due key set, so a later lookup does not generate one; until the next init,
// generatedAccounts returns an empty list.
void AccountsService::clear() {
  keySetDue_ = false;
  generatedAccounts_.clear();
  loggedInAccount_ = AccountDto{};
  importedAccount_ = GeneratedAccountDto{};
}

}  // namespace velkor::accounts
