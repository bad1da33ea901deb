// The two background questions: ENS lookups and contact-info requests.
#include <exception>
#include <memory>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/contacts/async_tasks/contacts_task_args.h"
#include "app_service/service/contacts/async_tasks/contacts_tasks.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/network/service.h"
#include "logging/logger.h"

namespace velkor::contacts {

namespace {

const logging::Logger kLog{"contacts-service"};

using Json = nlohmann::ordered_json;

// A missing key, a non-string value and a non-object all give empty text, so callers can read from
// a failed parse without checking it first.
std::string textMember(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void ContactsService::resolveENS(const std::string& value, const std::string& uuid,
                                 const std::string& reason) {
  // After dispose no lookup task starts, and no event is sent for the question either.
  if (closingApp_) return;
  LookupContactTaskArg arg;
  arg.value = value;
  arg.uuid = uuid;
  arg.reason = reason;
  // Without an ENS network the lookup still answers: names resolve to nothing.
  if (const auto network = networkService_.getNetworkForEns()) arg.chainId = network->chainId;
  try {
    // The receiver and the slot name travel inside the argument and tell the finished task where
    // to deliver its answer.
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kEnsResolvedSlot);
    threadpool_.start(arg, &lookupContactTask);
  } catch (const std::exception& e) {
    kLog.error("error resolving ENS", {{"msg", e.what()}});
    // When the task cannot be started, the same slot is fed an answer with empty id and address.
    // The uuid and reason are kept, so whoever asked can still match the event to the question.
    ensResolved(Json{{"id", ""}, {"address", ""}, {"uuid", uuid}, {"reason", reason}}.dump());
  }
}

void ContactsService::ensResolved(const std::string& jsonObj) {
  // Parsing with exceptions off turns malformed text into a discarded value, which is not an
  // object. All four fields then come out empty and the event is still emitted.
  const Json parsed = Json::parse(jsonObj, nullptr, false);
  auto args = std::make_shared<ResolvedContactArgs>();
  args->pubkey = textMember(parsed, "id");
  args->address = textMember(parsed, "address");
  args->uuid = textMember(parsed, "uuid");
  args->reason = textMember(parsed, "reason");
  events_.emit(kEventEnsResolved, args);
}

void ContactsService::requestContactInfo(const std::string& pubkey) {
  try {
    AsyncRequestContactInfoTaskArg arg;
    arg.pubkey = pubkey;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kContactInfoLoadedSlot);
    threadpool_.start(arg, &requestContactInfoTask);
  } catch (const std::exception& e) {
    kLog.error("Error requesting contact info", {{"msg", e.what()}, {"pubkey", pubkey}});
  }
}

void ContactsService::asyncContactInfoLoaded(const std::string& pubkeyAndRpcResponse) {
  const Json parsed = Json::parse(pubkeyAndRpcResponse, nullptr, false);
  const std::string publicKey = textMember(parsed, "publicKey");
  std::string error;
  // The checks run from the outside in: the answer's shape, then an error beside the response,
  // then the error inside the RPC response. A null error counts as no error at both levels.
  if (!parsed.is_object()) {
    error = "the contact-info answer is not a JSON object";
  } else if (const auto it = parsed.find("error"); it != parsed.end() && !it->is_null()) {
    error = it->dump();
  } else if (const auto response = parsed.find("response");
             response != parsed.end() && response->is_object()) {
    if (const auto e = response->find("error"); e != response->end() && !e->is_null())
      error = textMember(*e, "message");
    // An RPC error without a text message, such as {"code": -1}, leaves the string empty after the
    // step above. This fallback keeps it from being taken for success.
    if (error.empty() && response->contains("error") && !(*response)["error"].is_null())
      error = "the backend reported an error";
  } else {
    error = "the contact-info answer holds no response";
  }
  auto args = std::make_shared<ContactInfoRequestArgs>();
  args->publicKey = publicKey;
  if (error.empty()) {
    // An unreadable record still ends the question, with `ok` false.
    try {
      const auto& response = parsed["response"];
      const ContactsDto record =
          toContactsDto(response.contains("result") ? response["result"] : Json());
      if (record.id.empty()) throw std::runtime_error("the answer holds no contact");
      // The names must be compared before saveContact replaces the table entry; afterwards both
      // sides would come from the new record.
      const bool renamed =
          getContactDetails(record.id).defaultDisplayName != userDefaultDisplayName(record);
      saveContact(record);
      args->ok = true;
      // A name found here reaches the screens that show it as news would.
      if (renamed) emitContact(kEventContactUpdated, record.id);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!error.empty())
    kLog.error("error requesting contact info", {{"msg", error}, {"publicKey", publicKey}});
  // Sent on success and failure alike, with the key taken from the answer's envelope and not from
  // the record.
  events_.emit(kEventContactInfoRequestFinished, args);
}

}  // namespace velkor::contacts
