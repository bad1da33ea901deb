/*
 * Answers the privacy settings from the stored seed phrase, backend calls and the accounts
 * service's password check. Backend replies are read through resultOf, so a missing result looks
 * like JSON null and is rejected by the same type checks as a malformed one. Both password
 * operations first look up the default account and verify the typed password against it.
 * changePassword reports its outcome by event, while the other operations return theirs or only
 * log a failure.
 */
#include "app_service/service/privacy/service.h"

#include <stdexcept>
#include <vector>

#include "app_service/common/error_member.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/settings/service.h"
#include "backend/chain/chain.h"
#include "backend/privacy/privacy.h"
#include "logging/logger.h"

namespace velkor::privacy {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"privacy-service"};
  return logger;
}

using Json = nlohmann::ordered_json;

// The reference can point into the response, so callers must hold the response in a variable for
// as long as they read the result.
const Json& resultOf(const backend::RpcResponse& response) {
  static const Json kNull;
  return response.result ? *response.result : kNull;
}

std::string wordIndexText(std::int64_t index) {
  return "tyring to get a word on index " + std::to_string(index);
}

}  // namespace

std::shared_ptr<PrivacyService> PrivacyService::newService(
    core::EventEmitter& events, settings::SettingsService& settingsService,
    accounts::AccountsService& accountsService) {
  return qml::makeBridged<PrivacyService>(events, settingsService, accountsService);
}

PrivacyService::PrivacyService(core::EventEmitter& events,
                               settings::SettingsService& settingsService,
                               accounts::AccountsService& accountsService)
    : events_(events), settingsService_(settingsService), accountsService_(accountsService) {}

PrivacyService::~PrivacyService() { dispose(); }

const qml::BridgedType<PrivacyService>& PrivacyService::bridgedType() {
  using B = qml::BridgedType<PrivacyService>;
  static const B type{"Service", qml::QObject::staticMetaObject(), {}, {}, {}};
  return type;
}

// An empty stored phrase is the only sign of a backup, so a successful removeMnemonic is what
// turns this true.
bool PrivacyService::isMnemonicBackedUp() const { return settingsService_.getMnemonic().empty(); }

std::string PrivacyService::getMnemonic() const { return settingsService_.getMnemonic(); }

void PrivacyService::removeMnemonic() {
  // Saving the empty text is the removal. A failed save is only logged and the caller is not told.
  if (!settingsService_.saveMnemonic("")) {
    accounts::logError(log(), "removeMnemonic", "an error occurred removing mnemonic");
  }
}

std::string PrivacyService::getMnemonicWordAtIndex(std::int64_t index) const {
  const std::string mnemonic = settingsService_.getMnemonic();
  // Without this check the split below would give one empty word, and index 0 would pass as valid.
  if (mnemonic.empty()) {
    accounts::logError(log(), "getMnemonicWordAtIndex",
                       wordIndexText(index) + " from an empty mnemonic");
    return {};
  }
  std::vector<std::string> words;
  std::size_t start = 0;
  // Splits at each single space. For "a b" the first pass takes one character from 0, the second
  // starts at 2, finds no further space and takes the rest. Two spaces in a row give an empty
  // word, which counts towards the index.
  for (;;) {
    const std::size_t space = mnemonic.find(' ', start);
    words.push_back(
        mnemonic.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  // Valid indexes run from 0 to one less than the word count, so 12 is refused for a phrase of 12
  // words. The cast sees only non-negative values.
  if (index < 0 || static_cast<std::uint64_t>(index) >= words.size()) {
    accounts::logError(
        log(), "getMnemonicWordAtIndex",
        wordIndexText(index) + " but mnemonic contains " + std::to_string(words.size()) + " words");
    return {};
  }
  return words[static_cast<std::size_t>(index)];
}

std::string PrivacyService::getLinkPreviewWhitelist() const {
  try {
    const auto response = backend::privacy::getLinkPreviewWhitelist();
    const Json& result = resultOf(response);
    if (result.is_array()) return result.dump();
    std::string failure = "response is not an array";
    // Null or a plain value leaves as an exception and is logged by the catch below. An object is
    // taken as an error reply: its error member, as text or as dumped JSON, replaces the general
    // message. Either way the result is empty.
    if (!result.is_object()) throw std::runtime_error(failure);
    if (const auto error = result.find("error"); error != result.end()) {
      failure = error->is_string() ? error->get<std::string>() : error->dump();
    }
    accounts::logError(log(), "getLinkPreviewWhitelist", failure);
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "getLinkPreviewWhitelist", e);
  }
  return {};
}

std::string PrivacyService::getDefaultAccount() const {
  try {
    const auto response = backend::chain::getAccounts();
    const Json& result = resultOf(response);
    if (!result.is_array()) {
      accounts::logError(log(), "getDefaultAccount", "response is not an array");
      return {};
    }
    // Only the first entry counts. An empty list, or a first entry that is not a string, falls
    // through to the empty result, which the password operations treat as having no account.
    if (!result.empty() && result.front().is_string()) return result.front().get<std::string>();
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "getDefaultAccount", e);
  }
  return {};
}

bool PrivacyService::changeDatabasePassword(const std::string& password,
                                            const std::string& newPassword, std::string& errorMsg) {
  const std::string address = getDefaultAccount();
  if (address.empty()) {
    accounts::logError(log(), "changePassword", "default eth account is empty");
    return false;
  }
  // Verified before the change is requested, so a wrong current password never reaches the
  // backend's change call.
  if (!accountsService_.verifyAccountPassword(address, password)) {
    errorMsg = "Incorrect current password";
    accounts::logError(log(), "changePassword", "password cannnot be verified");
    return false;
  }
  // The change is addressed by the profile's keyUid; the account address served only for the check
  // above.
  const std::string keyUid = accountsService_.getLoggedInAccount().keyUid;
  const auto response = backend::privacy::changeDatabasePassword(keyUid, password, newPassword);
  const Json& answer = resultOf(response);
  // A reply without a result is null and stops here; changePassword catches the exception and
  // reports a failure.
  if (!answer.is_object()) throw std::runtime_error("the library's answer is not an object");
  const common::ErrorMember outcome =
      common::readErrorMember(&answer, "the library's answer has no error member");
  if (outcome.ok) return true;
  accounts::logError(log(), "changePassword", outcome.error);
  return false;
}

void PrivacyService::changePassword(const std::string& password, const std::string& newPassword) {
  auto args = std::make_shared<PasswordChangedArgs>();
  try {
    args->success = changeDatabasePassword(password, newPassword, args->errorMsg);
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "changePassword", e);
    args->success = false;
  }
  // Stands after the try block so that success, refusal and exception all reach it, and listeners
  // get an answer in each case.
  events_.emit(kPasswordChanged, std::move(args));
}

// Makes the same lookup and check as changeDatabasePassword but changes nothing. False also covers
// a missing account or a failed call, so it does not prove that the password is wrong.
bool PrivacyService::validatePassword(const std::string& password) {
  try {
    const std::string address = getDefaultAccount();
    if (address.empty()) {
      accounts::logError(log(), "validatePassword", "default eth account is empty");
      return false;
    }
    if (!accountsService_.verifyAccountPassword(address, password)) {
      accounts::logError(log(), "validatePassword", "password cannnot be verified");
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "validatePassword", e);
    return false;
  }
}

}  // namespace velkor::privacy
