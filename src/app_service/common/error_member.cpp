/*
 * Decides whether a JSON reply reports success and, when it does not, gives a text that says why.
 * The overloads for optional values reduce to the pointer versions, where null stands for no reply
 * at all. readErrorMember makes the decision and answerError builds on it, while receivedText
 * quotes what came in a bounded length.
 */
#include "app_service/common/error_member.h"

#include <cstddef>
#include <utility>

namespace velkor::common {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kReceivedTextLimit = 200;

const Json* orNull(const std::optional<Json>& value) { return value ? &*value : nullptr; }

}  // namespace

std::string receivedText(const Json* value) {
  if (value == nullptr) return "nothing";
  // The replace handler puts a replacement character where the text is not valid UTF-8; the
  // default handler would throw while a failure is being reported.
  std::string text = value->dump(-1, ' ', false, Json::error_handler_t::replace);
  // The limit counts bytes of the dumped text: 250 bytes become the first 200 plus "...", 203 in
  // all.
  if (text.size() > kReceivedTextLimit) text = text.substr(0, kReceivedTextLimit) + "...";
  return text;
}

std::string receivedText(const std::optional<Json>& value) { return receivedText(orNull(value)); }

ErrorMember readErrorMember(const Json* reply, std::string_view missingText) {
  ErrorMember outcome;
  const Json* member = nullptr;
  if (reply != nullptr && reply->is_object()) {
    if (const auto it = reply->find("error"); it != reply->end()) member = &*it;
  }
  if (member == nullptr) {
    outcome.error = std::string(missingText);
    return outcome;
  }
  outcome.present = true;
  // A null member ends up here too, since it was found but is no text. The whole reply is quoted,
  // not just the member.
  if (!member->is_string()) {
    outcome.error = "response \"error\" is not a text: " + receivedText(reply);
    return outcome;
  }
  outcome.error = member->get<std::string>();
  outcome.ok = outcome.error.empty();
  return outcome;
}

ErrorMember readErrorMember(const std::optional<Json>& reply, std::string_view missingText) {
  return readErrorMember(orNull(reply), missingText);
}

std::string answerError(const Json& answer) {
  // The missing text can be empty because `present` tells the cases apart; without that check a
  // reply lacking the member would give the empty text, which means success.
  ErrorMember outcome = readErrorMember(&answer, {});
  if (outcome.present) return std::move(outcome.error);
  return std::string(kResponseWithoutError) + ": " + receivedText(&answer);
}

}  // namespace velkor::common
