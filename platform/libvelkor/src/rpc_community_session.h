#pragma once

#include <string>

#include "backend.h"
#include "community/community_store.h"
#include "community/community_view.h"
#include "messenger/messenger.h"
#include "rpc_params.h"

// What the community calls share: the checked parameters and the logged-in
// profile's messenger and communities for one call (backend lock held).
namespace velkor::standin::community_rpc {

using community::CommunityStore;
using community::Record;
using messenger::Messenger;

inline std::string field(const Json& obj, const char* key) {
  if (!obj.is_object() || !obj.contains(key) || !obj[key].is_string())
    throw ApiError(std::string("\"") + key + "\" must be a text", rpc::kInvalidParams);
  return obj[key].get<std::string>();
}
inline std::string optionalField(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}
inline bool flagField(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  return it != obj.end() && it->is_boolean() && it->get<bool>();
}

inline std::string communityIdParam(const std::string& text) {
  const auto id = community::communityIdOf(text);
  if (!id || *id != text) throw ApiError("not a community id: " + text, rpc::kInvalidParams);
  return *id;
}

inline std::string memberKeyParam(const std::string& text) {
  const auto key = messenger::canonicalKey(text);
  if (!key) throw ApiError("not a chat key: user", rpc::kInvalidParams);
  return *key;
}

// The logged-in profile's messenger and communities, for one call.
struct Session {
  explicit Session(Backend& b) : m(b), store(b.db(), m.profile().keyUid), me(m.profile().chatKey) {}
  Messenger m;
  CommunityStore store;
  std::string me;

  [[nodiscard]] Json view(const Record& r) const { return community::communityJson(r, me); }
  [[nodiscard]] Json reply(const Record& r) const {
    return Json{{"communities", Json::array({view(r)})},
                {"communitiesSettings", Json::array({community::settingsJson(r)})}};
  }
  // A community this profile runs: it owns or administers it, and holds the
  // key that signs its changes.
  Record managed(const std::string& id) {
    Record r = store.require(communityIdParam(id));
    if (!community::canManage(r.description, me))
      throw ApiError("only the owner or an admin may change the community");
    if (!r.controlNode) throw ApiError("only the community's control node can sign its changes");
    return r;
  }
};

}  // namespace velkor::standin::community_rpc
