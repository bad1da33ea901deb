// Community descriptions as a member reads them: the control node writes
// them, so their fields and token permissions are outside input. The
// intake's checks: a description with a field of another type than the
// screens and calls read it as (texts, integer positions of 64 bits with a
// sign, lists, objects) is refused; one it takes holds every field in its type and nothing outside
// the fields it names, and reads the same when taken again. The member's
// checks of its holdings against a description must hold on anything: no
// throw but an ApiError from none of them; every answer gives one verdict
// per criterion; nothing held meets nothing (a gated community or channel
// stays closed to an empty wallet); an ungated one is open; one holding of
// everything a criterion can name never makes a verdict worse.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "community/community_permissions.h"
#include "relay/envelope_limits.h"

namespace {

namespace community = velkor::standin::community;
using velkor::standin::Json;

const std::string kCommunity = "0x02" + std::string(64, 'a');

std::size_t criteriaOf(const Json& d, const std::string& id) {
  const Json& p = d["tokenPermissions"][id];
  const auto it = p.find("token_criteria");
  return it != p.end() && it->is_array() ? it->size() : 0;
}

void checkAnswer(const Json& d, const Json& answer) {
  if (!answer.is_object() || !answer["satisfied"].is_boolean() ||
      !answer["permissions"].is_object())
    __builtin_trap();
  for (const auto& [id, result] : answer["permissions"].items())
    if (!result["criteria"].is_array() || result["criteria"].size() != criteriaOf(d, id))
      __builtin_trap();
}

// Plenty of every symbol the description names, on every chain, and names.
community::Holdings plenty(const Json& d) {
  community::Holdings h;
  const auto permissions = d.find("tokenPermissions");
  if (permissions == d.end() || !permissions->is_object()) return h;
  for (const auto& [id, p] : permissions->items()) {
    (void)id;
    if (!p.is_object() || !p.contains("token_criteria") || !p["token_criteria"].is_array())
      continue;
    for (const auto& c : p["token_criteria"]) {
      if (!c.is_object()) continue;
      community::Holding one;
      one.account = "0x00000000000000000000000000000000000000a1";
      one.symbol = c.value("symbol", Json("")).is_string() ? c.value("symbol", "") : "";
      one.amount = "1" + std::string(60, '0');
      one.baseUnits = true;
      h.tokens.push_back(one);
    }
  }
  h.ensNames = {"a.velkor.eth"};
  return h;
}

using Check = std::function<bool(const Json&)>;

bool text(const Json& j) { return j.is_string(); }
// The app reads integers of 64 bits with a sign; a larger one in a reply
// fails the reply whole and the profile stays at its first screen.
bool integer(const Json& j) {
  return j.is_number_integer() && !(j.is_number_unsigned() &&
                                    j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX));
}
bool flag(const Json& j) { return j.is_boolean(); }

Check listOf(Check each) {
  return [each](const Json& j) {
    if (!j.is_array()) return false;
    for (const auto& e : j)
      if (!each(e)) return false;
    return true;
  };
}

Check mapOf(Check each) {
  return [each](const Json& j) {
    if (!j.is_object()) return false;
    for (const auto& e : j)
      if (!each(e)) return false;
    return true;
  };
}

// An object whose `fields`, where present, have their type (by their
// check); with `closed`, one that holds no other member.
Check fieldsOf(std::initializer_list<std::pair<const char*, Check>> fields, bool closed) {
  std::vector<std::pair<const char*, Check>> kept(fields);
  return [kept, closed](const Json& j) {
    if (!j.is_object()) return false;
    for (const auto& [key, check] : kept)
      if (const auto it = j.find(key); it != j.end() && !check(*it)) return false;
    if (!closed) return true;
    for (const auto& [key, value] : j.items()) {
      (void)value;
      bool named = false;
      for (const auto& field : kept) named = named || key == field.first;
      if (!named) return false;
    }
    return true;
  };
}

// The description as the screens and the member's calls read it, written
// out apart from the intake's own table: with `closed`, also that it holds
// nothing else.
bool typedAsRead(const Json& d, bool closed) {
  const Check criterion = fieldsOf({{"type", integer},
                                    {"symbol", text},
                                    {"name", text},
                                    {"amount", text},
                                    {"decimals", integer},
                                    {"ens_pattern", text},
                                    {"tokenIds", listOf(text)},
                                    {"contract_addresses", mapOf(text)}},
                                   closed);
  const Check permission = fieldsOf({{"id", text},
                                     {"type", integer},
                                     {"is_private", flag},
                                     {"chat_ids", listOf(text)},
                                     {"token_criteria", listOf(criterion)}},
                                    closed);
  const Check channel = fieldsOf({{"id", text},
                                  {"name", text},
                                  {"description", text},
                                  {"emoji", text},
                                  {"color", text},
                                  {"position", integer},
                                  {"categoryID", text},
                                  {"permissions", fieldsOf({{"access", integer}}, closed)}},
                                 closed);
  const Check category = fieldsOf(
      {{"id", text}, {"category_id", text}, {"name", text}, {"position", integer}}, closed);
  const Check member = fieldsOf({{"roles", listOf(integer)}, {"accounts", listOf(text)}}, closed);
  const Check token = fieldsOf({{"name", text},
                                {"symbol", text},
                                {"description", text},
                                {"image", text},
                                {"tokenType", integer},
                                {"contract_addresses", mapOf(text)}},
                               closed);
  return fieldsOf({{"id", text},
                   {"clock", integer},
                   {"name", text},
                   {"description", text},
                   {"introMessage", text},
                   {"outroMessage", text},
                   {"color", text},
                   {"tags", listOf(text)},
                   {"images", mapOf(fieldsOf({{"uri", text}}, closed))},
                   {"permissions", fieldsOf({{"access", integer}, {"ens_only", flag}}, closed)},
                   {"adminSettings", fieldsOf({{"pinMessageAllMembersEnabled", flag}}, closed)},
                   {"members", mapOf(member)},
                   {"banList", listOf(text)},
                   {"chats", mapOf(channel)},
                   {"categories", mapOf(category)},
                   {"tokenPermissions", mapOf(permission)},
                   {"communityTokensMetadata", listOf(token)}},
                  closed)(d);
}

// The intake over the description: what it takes is typed and closed and
// taken again unchanged; a description of another type is never taken.
void checkIntake(const Json& d) {
  velkor::standin::relay::Envelope e;
  e.kind = "communityDescription";
  e.body = {{"community", d}};
  const bool typed = typedAsRead(d, false);
  const auto stored = velkor::standin::relay::descriptionOfAnotherType(d);
  if (const auto found = velkor::standin::relay::oversize(e)) {
    // A stored description is left out for the field the intake refuses.
    if (found->ofAnotherType && (!stored || stored->field != found->field)) __builtin_trap();
    return;
  }
  if (!typed || stored) __builtin_trap();  // a field of another type was taken
  velkor::standin::relay::keepNamedFields(e);
  const Json& kept = e.body["community"];
  if (!typedAsRead(kept, true)) __builtin_trap();  // what no field names was kept
  velkor::standin::relay::Envelope again = e;
  if (velkor::standin::relay::oversize(again)) __builtin_trap();
  velkor::standin::relay::keepNamedFields(again);
  if (again.body != e.body) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Json d =
      Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (!d.is_object()) return 0;
  checkIntake(d);
  const community::Holdings none;
  try {
    const Json join = community::checkToJoin(d, none);
    checkAnswer(d, join);
    if (community::joinIsGated(d) && join["satisfied"].get<bool>()) __builtin_trap();
    if (!community::joinIsGated(d) && !join["satisfied"].get<bool>()) __builtin_trap();
    if (!join["validCombinations"].is_array()) __builtin_trap();

    const Json all = community::checkAllChannels(d, kCommunity, none);
    const Json withAll = community::checkAllChannels(d, kCommunity, plenty(d));
    for (const auto& [chatId, channel] : all["channels"].items()) {
      const bool gated = community::channelIsGated(d, chatId);
      const bool post = channel["viewAndPostPermissions"]["satisfied"].get<bool>();
      const bool view = channel["viewOnlyPermissions"]["satisfied"].get<bool>();
      checkAnswer(d, channel["viewAndPostPermissions"]);
      checkAnswer(d, channel["viewOnlyPermissions"]);
      if (gated && (post || view)) __builtin_trap();  // an empty wallet opened a gated channel
      if (!gated && !(post && view)) __builtin_trap();
      if (post && !view) __builtin_trap();  // posting implies viewing
      const Json& richer = withAll["channels"][chatId];
      if (post && !richer["viewAndPostPermissions"]["satisfied"].get<bool>()) __builtin_trap();
    }
    (void)community::tokensNamed(d);
  } catch (const velkor::standin::ApiError&) {
  }
  return 0;
}
