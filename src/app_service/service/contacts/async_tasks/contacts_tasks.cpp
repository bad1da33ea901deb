/*
 * Turns the text of a background task into one JSON answer for the argument's slot. Each task
 * procedure decodes its argument, does the backend or ENS work, catches standard exceptions and
 * hands the result to core::finish. The lookup itself lives in lookupContact, which knows nothing
 * of tasks and can be called directly.
 */
#include "app_service/service/contacts/async_tasks/contacts_tasks.h"

#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/contacts/async_tasks/contacts_task_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/ens/utils.h"
#include "backend/contacts/contacts.h"
#include "codecs/conversion.h"
#include "logging/logger.h"

namespace velkor::contacts {

namespace {

const logging::Logger kLog{""};

using Json = nlohmann::ordered_json;

}  // namespace

Json lookupContact(const std::string& value, std::int64_t chainId, const std::string& uuid,
                   const std::string& reason) {
  // Built before the try block so that a failure still answers with the caller's uuid and reason.
  const Json fallback = {{"id", ""}, {"address", ""}, {"uuid", uuid}, {"reason", reason}};
  try {
    std::string key;
    std::string address;
    if (value.starts_with("0x")) {
      if (isWellFormedKey(value)) key = value;
    } else if (common::isCompressedPubKey(value)) {
      // The tables and chat ids know a user by the uncompressed key only.
      key = uncompressedKey(value);
    } else if (chainId != 0) {
      // If either ENS call throws, the fallback is returned, so a key already found is dropped
      // along with the address.
      key = ens::EnsUtils::publicKeyOf(chainId, value);
      address = ens::EnsUtils::addressOf(chainId, value);
    }
    return {{"id", key}, {"address", address}, {"uuid", uuid}, {"reason", reason}};
  } catch (const std::exception& e) {
    kLog.error("error lookupContactTask: ", {{"message", e.what()}});
    return fallback;
  }
}

void lookupContactTask(const std::string& argText) {
  const auto arg = core::decode<LookupContactTaskArg>(argText);
  // Without a decoded argument there is no slot to answer, so the task ends silently.
  if (!arg) return;
  core::finish(*arg, lookupContact(arg->value, arg->chainId, arg->uuid, arg->reason));
}

void requestContactInfoTask(const std::string& argText) {
  const auto arg = core::decode<AsyncRequestContactInfoTaskArg>(argText);
  if (!arg) return;
  Json answer;
  try {
    const auto reply = backend::contacts::requestContactInfo(arg->pubkey);
    answer = {{"publicKey", arg->pubkey}, {"response", codecs::toJson(reply)}, {"error", nullptr}};
  } catch (const std::exception& e) {
    // A failed request still answers; this form has no "response" member, so a reader must look at
    // "error" first.
    answer = {{"publicKey", arg->pubkey}, {"error", e.what()}};
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::contacts
