// Community descriptions as a member reads them: the control node writes
// them, so their token permissions are outside input, and the member's
// checks of its holdings against them must hold on anything. Checks: no
// throw but an ApiError from none of them; every answer gives one verdict
// per criterion; nothing held meets nothing (a gated community or channel
// stays closed to an empty wallet); an ungated one is open; one holding of
// everything a criterion can name never makes a verdict worse.
#include <cstddef>
#include <cstdint>
#include <string>

#include "community/community_permissions.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Json d =
      Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (!d.is_object()) return 0;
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
