/*
 * Decides whether a profile's token, collectible and ENS holdings meet the token permissions in a
 * community description, and turns create or edit requests into stored permissions. A check runs
 * downward: answerFor picks the permissions of the wanted kinds, evaluate goes through the
 * criteria of each, and criterionMet compares one criterion with the holdings. On the way a
 * Combinations map gathers the accounts and chains that counted, which checkToJoin reports.
 * Nothing is kept between calls; the description passed in is the whole input besides the
 * holdings. Stored data of an unexpected JSON type reads as absent, while permissionFromRequest
 * throws ApiError where a required part is wrong.
 */
#include "community/community_permissions.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "rpc_params.h"
#include "velkor_chain/u256.h"

namespace velkor::standin::community {

namespace {

// Criteria and channels one permission may name; more is refused.
constexpr std::size_t kMaxCriteria = 16;
// The cap applies to the list as sent, before repeated channels are dropped.
constexpr std::size_t kMaxChannels = 256;
// Ten to the 77th is the largest power of ten below 2^256 (about 1.16 times 10^77), so with more
// decimals one whole token would not fit a U256.
constexpr std::int64_t kMaxDecimals = 77;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string lowerText(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Missing and non-text members both come back as empty text, so callers test for empty instead of
// catching a type error.
std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns a reference either into `description`, which must outlive its use, or to the static
// empty object, so callers can loop without a null check.
const Json& permissionsOf(const Json& description) {
  static const Json empty = Json::object();
  const auto it = description.find("tokenPermissions");
  return it != description.end() && it->is_object() ? *it : empty;
}

// An integer member; `fallback` for anything else, so a description that
// holds other kinds there reads as naming nothing.
std::int64_t intOf(const Json& o, const char* key, std::int64_t fallback) {
  // A float such as 18.0 or the text "18" is no integer here and gives the fallback too.
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

// The range is tested on the 64-bit value before narrowing: 4294967297 cast straight to int would
// become 1 and pass for kBecomeAdmin.
int typeOf(const Json& permission) {
  const auto type = intOf(permission, "type", kPermissionUnknown);
  return type >= kBecomeAdmin && type <= kViewAndPost ? static_cast<int>(type) : kPermissionUnknown;
}

// Compares whole ids exactly, so `chatId` must be in the stored form, the community id followed by
// the channel's own id.
bool listsChat(const Json& permission, const std::string& chatId) {
  const auto it = permission.find("chat_ids");
  return it != permission.end() && it->is_array() &&
         std::find(it->begin(), it->end(), Json(chatId)) != it->end();
}

// The contract a criterion names on a chain, lower-case; empty when none.
std::string contractOn(const Json& criterion, std::int64_t chainId) {
  // The keys of this object are chain ids as decimal text, so chain 10 is looked up as "10".
  const auto it = criterion.find("contract_addresses");
  if (it == criterion.end() || !it->is_object()) return {};
  const auto c = it->find(std::to_string(chainId));
  return c != it->end() && c->is_string() ? lowerText(c->get<std::string>()) : std::string();
}

// Matches by symbol, letter case included, only when the holding lacks a chain or a contract; an
// empty symbol matches nothing. `h.contract` is compared as it stands, so it must already be
// lower-case.
bool names(const Json& criterion, const Holding& h) {
  if (h.chainId == 0 || h.contract.empty())
    return !h.symbol.empty() && h.symbol == textOf(criterion, "symbol");
  // A holding with a known contract is judged by address alone: a token that merely shares the
  // symbol does not count.
  const std::string contract = contractOn(criterion, h.chainId);
  return !contract.empty() && contract == h.contract;
}

// Brings both forms of amount to base units so they can be added: at 6 decimals "1.5" whole units
// and "1500000" base units are equal. Gives nullopt when the text cannot be read.
std::optional<chain::U256> amountOf(const Holding& h, int decimals) {
  return h.baseUnits ? chain::parseDecimal(h.amount) : chain::parseUnits(h.amount, decimals);
}

using Combinations = std::map<std::string, std::set<std::int64_t>>;

// A holding without an account still counts towards the sum, but leaves no entry here.
void note(Combinations& used, const Holding& h) {
  if (!h.account.empty()) used[h.account].insert(h.chainId);
}

// Adds to `used` only once the criterion is met, by way of the local map `mine`, so a criterion
// that falls short leaves no accounts behind. An ENS match adds none, since ensNames carry no
// account.
bool criterionMet(const Json& criterion, const Holdings& holdings, Combinations& used) {
  if (!criterion.is_object()) return false;
  const auto type = intOf(criterion, "type", 0);
  if (type == kEns) {
    const std::string pattern = textOf(criterion, "ens_pattern");
    return std::any_of(holdings.ensNames.begin(), holdings.ensNames.end(),
                       [&](const std::string& name) { return ensMatches(name, pattern); });
  }
  if (type == kErc20) {
    const auto decimals = intOf(criterion, "decimals", 0);
    // Checked before the casts to int below, and it keeps the scale within what a U256 can hold.
    if (decimals < 0 || decimals > kMaxDecimals) return false;
    const auto needed = chain::parseUnits(textOf(criterion, "amount"), static_cast<int>(decimals));
    // An amount that cannot be read makes the criterion unmet rather than free.
    if (!needed) return false;
    // Holdings are summed over accounts and chains: with 2 decimals and "1" needed, 0.60 in one
    // account and 0.50 in another give 60 + 50 = 110 against 100, which is enough.
    chain::U256 held = 0;
    Combinations mine;
    for (const auto& h : holdings.tokens) {
      if (!names(criterion, h)) continue;
      const auto a = amountOf(h, static_cast<int>(decimals));
      // Unreadable and zero balances are passed over before note, so their accounts are not
      // reported as having helped.
      if (!a || *a == 0) continue;
      // Tested by subtraction before adding, so the sum never leaves the U256 range; a total that
      // would is treated as unmet.
      if (held > std::numeric_limits<chain::U256>::max() - *a) return false;
      held += *a;
      note(mine, h);
    }
    // The test for zero matters when the criterion asks for "0": something must still be held.
    if (held < *needed || held == 0) return false;
    for (auto& [account, chains] : mine) used[account].insert(chains.begin(), chains.end());
    return true;
  }
  if (type == kErc721) {
    std::vector<std::string> wanted;
    if (const auto ids = criterion.find("tokenIds"); ids != criterion.end() && ids->is_array())
      for (const auto& id : *ids)
        if (id.is_string()) wanted.push_back(id.get<std::string>());
    const std::string amountText = textOf(criterion, "amount");
    // Without an amount one collectible is enough; otherwise the text is read with 0 decimals, as
    // a plain count.
    const auto needed =
        amountText.empty() ? std::optional<chain::U256>(1) : chain::parseUnits(amountText, 0);
    if (!needed) return false;
    chain::U256 count = 0;
    Combinations mine;
    for (const auto& h : holdings.tokens) {
      if (!names(criterion, h)) continue;
      chain::U256 own = 0;
      // When the criterion lists ids, only those count: wanted 7 and 9 against held 7, 8 and 9
      // gives 2. A holding known only by its amount then adds nothing, as its ids cannot be
      // compared.
      if (!wanted.empty()) {
        for (const auto& id : h.tokenIds)
          if (std::find(wanted.begin(), wanted.end(), id) != wanted.end()) own += 1;
      } else if (!h.tokenIds.empty()) {
        // With no particular ids wanted, the number of ids held counts; the amount is read only
        // when the holding lists no ids.
        own = h.tokenIds.size();
      } else if (const auto a = amountOf(h, 0)) {
        own = *a;
      }
      if (own == 0) continue;
      count += own;
      note(mine, h);
    }
    if (count == 0 || count < *needed) return false;
    for (auto& [account, chains] : mine) used[account].insert(chains.begin(), chains.end());
    return true;
  }
  return false;
}

// {"criteria": [...]} of one permission, and whether all of them hold.
std::pair<Json, bool> evaluate(const Json& permission, const Holdings& holdings,
                               Combinations& used) {
  Json criteria = Json::array();
  bool all = true;
  const auto it = permission.find("token_criteria");
  // Without this, a permission with no criteria would count as met, because `all` starts out true.
  if (it == permission.end() || !it->is_array() || it->empty()) all = false;
  if (it != permission.end() && it->is_array()) {
    for (const auto& c : *it) {
      // Every criterion is run even after one has failed, so the answer holds one boolean per
      // criterion in the order of token_criteria.
      const bool met = criterionMet(c, holdings, used);
      criteria.push_back(met);
      all = all && met;
    }
  }
  return {Json{{"criteria", std::move(criteria)}}, all};
}

// The answer over the permissions of the given kinds that `applies` keeps:
// satisfied when none exists or one of them is met.
Json answerFor(const Json& description, const std::vector<int>& kinds,
               const std::function<bool(const Json&)>& applies, const Holdings& holdings,
               Combinations* combos) {
  Json results = Json::object();
  bool gated = false;
  bool met = false;
  Combinations used;
  for (const auto& [id, p] : permissionsOf(description).items()) {
    if (!p.is_object() || std::find(kinds.begin(), kinds.end(), typeOf(p)) == kinds.end() ||
        !applies(p))
      continue;
    // Admin permissions alone do not gate: if they are the only ones found, the answer is
    // satisfied even when none is met, though their results are still listed.
    gated = gated || typeOf(p) != kBecomeAdmin;
    auto [result, all] = evaluate(p, holdings, used);
    results[id] = std::move(result);
    met = met || all;
  }
  if (combos != nullptr) *combos = std::move(used);
  return Json{{"satisfied", !gated || met}, {"permissions", std::move(results)}};
}

Json channelAnswer(const Json& description, const std::string& chatId, const Holdings& holdings) {
  const auto here = [&](const Json& p) { return listsChat(p, chatId); };
  // A channel gated at all is closed to viewers without a permission of either kind.
  const bool gated = channelIsGated(description, chatId);
  Json viewOnly = answerFor(description, {kViewOnly}, here, holdings, nullptr);
  Json viewAndPost = answerFor(description, {kViewAndPost}, here, holdings, nullptr);
  // With no post permission, answerFor reports satisfied because it saw nothing to gate. That is
  // right only for an ungated channel, so `gated` decides instead: a channel with just a view-only
  // permission cannot be posted in, even by a holder who meets it.
  const bool post =
      viewAndPost["permissions"].empty() ? !gated : viewAndPost["satisfied"].get<bool>();
  // Being allowed to post implies being allowed to view, even when the view-only permissions are
  // unmet.
  const bool view =
      post || (!viewOnly["permissions"].empty() && viewOnly["satisfied"].get<bool>()) || !gated;
  // Both verdicts of answerFor are overwritten, as each was reached without knowing of the other
  // kind.
  viewAndPost["satisfied"] = post;
  viewOnly["satisfied"] = view;
  return Json{{"viewOnlyPermissions", std::move(viewOnly)},
              {"viewAndPostPermissions", std::move(viewAndPost)}};
}

}  // namespace

bool ensMatches(const std::string& name, const std::string& pattern) {
  const std::string n = lowerText(name);
  const std::string p = lowerText(pattern);
  if (n.empty() || p.empty()) return false;
  if (p.starts_with("*.")) {
    // The dot is kept, so "*.shop.eth" leaves ".shop.eth". The first dot of the name must be where
    // that begins, which allows exactly one label in front: "a.shop.eth" matches (1 == 10 - 9),
    // "a.b.shop.eth" does not (1 against 12 - 9 = 3).
    const std::string parent = p.substr(1);
    return n.size() > parent.size() && n.ends_with(parent) &&
           n.find('.') == n.size() - parent.size();
  }
  return n == p;
}

// Looks through permissions of every type. ENS criteria are skipped because they are matched by
// name, not contract. The result keeps the order of first appearance.
std::vector<NamedToken> tokensNamed(const Json& description) {
  std::vector<NamedToken> out;
  for (const auto& [id, p] : permissionsOf(description).items()) {
    (void)id;
    const auto criteria = p.is_object() ? p.find("token_criteria") : p.end();
    if (!p.is_object() || criteria == p.end() || !criteria->is_array()) continue;
    for (const auto& c : *criteria) {
      if (!c.is_object()) continue;
      const auto type = intOf(c, "type", 0);
      if (type != kErc20 && type != kErc721) continue;
      const auto addresses = c.find("contract_addresses");
      if (addresses == c.end() || !addresses->is_object()) continue;
      for (const auto& [chain, address] : addresses->items()) {
        std::int64_t chainId = 0;
        // std::stoll throws for a key that starts with no number or exceeds 64 bits; only that
        // entry is skipped.
        try {
          chainId = std::stoll(chain);
        } catch (const std::exception&) {
          continue;
        }
        if (!address.is_string()) continue;
        NamedToken t{chainId, lowerText(address.get<std::string>()), static_cast<int>(type)};
        // The address was lower-cased above, so spellings that differ only in letter case collapse
        // into one entry.
        if (std::none_of(out.begin(), out.end(), [&](const NamedToken& o) {
              return o.chainId == t.chainId && o.contract == t.contract && o.type == t.type;
            }))
          out.push_back(t);
      }
    }
  }
  return out;
}

// Builds a new object from known members instead of copying the request, so extra members are not
// stored. `channels` is keyed by the channel's own id, without the community id.
Json permissionFromRequest(const Json& request, const std::string& id,
                           const std::string& communityId, const Json& channels) {
  const auto type = request.find("type");
  if (type == request.end() || !type->is_number_integer() ||
      type->get<std::int64_t>() < kBecomeAdmin || type->get<std::int64_t>() > kViewAndPost)
    throw ApiError("a token permission needs a type from 1 to 4", rpc::kInvalidParams);
  // The request says "tokenCriteria" while the stored permission says "token_criteria", the name
  // evaluate and tokensNamed look for.
  const auto criteria = request.find("tokenCriteria");
  if (criteria == request.end() || !criteria->is_array() || criteria->empty() ||
      criteria->size() > kMaxCriteria)
    throw ApiError("a token permission needs 1 to 16 token criteria", rpc::kInvalidParams);
  Json kept = Json::array();
  for (const auto& c : *criteria) {
    if (!c.is_object()) throw ApiError("a token criterion must be an object", rpc::kInvalidParams);
    const auto kind = intOf(c, "type", 0);
    if (kind != kErc20 && kind != kErc721 && kind != kEns)
      throw ApiError("a token criterion names an unknown kind of token", rpc::kInvalidParams);
    // Addresses that are not text are dropped here, so the check below for a symbol or contract
    // sees only usable ones.
    Json addresses = Json::object();
    if (const auto a = c.find("contract_addresses"); a != c.end() && a->is_object())
      for (const auto& [chain, address] : a->items())
        if (address.is_string()) addresses[chain] = address;
    if (kind == kEns && textOf(c, "ens_pattern").empty())
      throw ApiError("an ENS criterion needs a name pattern", rpc::kInvalidParams);
    if (kind != kEns && addresses.empty() && textOf(c, "symbol").empty())
      throw ApiError("a token criterion needs a symbol or a contract", rpc::kInvalidParams);
    Json tokenIds = Json::array();
    if (const auto ids = c.find("tokenIds"); ids != c.end() && ids->is_array())
      for (const auto& t : *ids)
        if (t.is_string()) tokenIds.push_back(t);
    // Every member is written, with empty text or 0 for a missing one, so stored criteria share
    // one shape.
    kept.push_back({{"contract_addresses", std::move(addresses)},
                    {"type", kind},
                    {"symbol", textOf(c, "symbol")},
                    {"name", textOf(c, "name")},
                    {"amount", textOf(c, "amount")},
                    {"decimals", intOf(c, "decimals", 0)},
                    {"tokenIds", std::move(tokenIds)},
                    {"ens_pattern", textOf(c, "ens_pattern")}});
  }
  Json chatIds = Json::array();
  // A null list is treated like an absent one.
  if (const auto ids = request.find("chat_ids"); ids != request.end() && !ids->is_null()) {
    if (!ids->is_array() || ids->size() > kMaxChannels)
      throw ApiError("\"chat_ids\" must be a list of channels", rpc::kInvalidParams);
    for (const auto& chat : *ids) {
      if (!chat.is_string())
        throw ApiError("\"chat_ids\" must be a list of texts", rpc::kInvalidParams);
      std::string uuid = chat.get<std::string>();
      // Full and bare ids are both accepted: for community "0x02ab", "0x02abc1" and "c1" both lead
      // to channel "c1" and are stored as "0x02abc1".
      if (uuid.starts_with(communityId)) uuid = uuid.substr(communityId.size());
      if (uuid.empty() || !channels.is_object() || !channels.contains(uuid))
        throw ApiError("channel not found: " + chat.get<std::string>());
      const std::string full = communityId + uuid;
      // Compared in full form, so a channel given once bare and once in full is kept once.
      if (std::find(chatIds.begin(), chatIds.end(), Json(full)) == chatIds.end())
        chatIds.push_back(full);
    }
  }
  const auto kind = type->get<int>();
  // channelIsGated finds permissions through their channel list, so one of these kinds without
  // channels would gate nothing.
  if ((kind == kViewOnly || kind == kViewAndPost) && chatIds.empty())
    throw ApiError("a channel permission must name its channels", rpc::kInvalidParams);
  const auto isPrivate = request.find("isPrivate");
  return Json{{"id", id},
              {"type", kind},
              {"token_criteria", std::move(kept)},
              {"chat_ids", std::move(chatIds)},
              {"is_private",
               isPrivate != request.end() && isPrivate->is_boolean() && isPrivate->get<bool>()}};
}

// Only kBecomeMember counts, in step with answerFor, where admin permissions do not gate either.
bool joinIsGated(const Json& description) {
  for (const auto& [id, p] : permissionsOf(description).items()) {
    (void)id;
    if (p.is_object() && typeOf(p) == kBecomeMember) return true;
  }
  return false;
}

// A permission of either kind closes the channel; channelAnswer relies on this to refuse posting
// where only viewing is granted.
bool channelIsGated(const Json& description, const std::string& chatId) {
  for (const auto& [id, p] : permissionsOf(description).items()) {
    (void)id;
    if (p.is_object() && (typeOf(p) == kViewOnly || typeOf(p) == kViewAndPost) &&
        listsChat(p, chatId))
      return true;
  }
  return false;
}

// Admin permissions are checked along with member ones, so meeting either kind lets a profile join
// a gated community.
Json checkToJoin(const Json& description, const Holdings& holdings) {
  Combinations used;
  Json answer = answerFor(
      description, {kBecomeMember, kBecomeAdmin}, [](const Json&) { return true; }, holdings,
      &used);
  Json combinations = Json::array();
  // When joining is refused the list stays empty, even if single criteria were met.
  if (answer["satisfied"].get<bool>()) {
    for (const auto& [account, chains] : used) {
      Json ids = Json::array();
      for (const auto c : chains)
        if (c != 0) ids.push_back(c);
      combinations.push_back({{"address", account}, {"chainIds", std::move(ids)}});
    }
  }
  answer["validCombinations"] = std::move(combinations);
  return answer;
}

// A channel that no permission lists is answered as satisfied for both kinds, with empty
// permission lists.
Json checkChannel(const Json& description, const std::string& chatId, const Holdings& holdings) {
  return channelAnswer(description, chatId, holdings);
}

Json checkAllChannels(const Json& description, const std::string& communityId,
                      const Holdings& holdings) {
  Json channels = Json::object();
  if (const auto chats = description.find("chats");
      chats != description.end() && chats->is_object())
    for (const auto& [uuid, c] : chats->items()) {
      (void)c;
      // Joined the same way as in permissionFromRequest, which is what makes listsChat find the
      // channel.
      const std::string chatId = communityId + uuid;
      channels[chatId] = channelAnswer(description, chatId, holdings);
    }
  return Json{{"channels", std::move(channels)}};
}

}  // namespace velkor::standin::community
