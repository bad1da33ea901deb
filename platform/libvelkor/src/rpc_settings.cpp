// Profile settings, notification settings, exemptions and social links.
#include <array>
#include <chrono>

#include "backend.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using rpc::param;
using rpc::textParam;

// Int means a JSON integer, so 50 is accepted and 50.0 is not.
enum class Kind { Bool, Text, Int };

// The name is used twice: as the end of the RPC method names and as the end of the stored key
// "notifications/<name>". Renaming an entry therefore also cuts it off from the values already
// stored.
struct NotificationSetting {
  const char* name;
  Kind kind;
  // Returned while nothing is stored; it is not written to the store, so changing it reaches each
  // profile that has not set the value.
  Json fallback;
};

// The notification settings and their values before the person changed them.
const std::array<NotificationSetting, 11>& notificationSettings() {
  // The table is static because the getter and setter handlers keep references to its entries,
  // which must live as long as the handlers do.
  static const std::array<NotificationSetting, 11> table = {{
      {"AllowNotifications", Kind::Bool, true},
      {"OneToOneChats", Kind::Text, "SendAlerts"},
      {"GroupChats", Kind::Text, "SendAlerts"},
      {"PersonalMentions", Kind::Text, "SendAlerts"},
      {"GlobalMentions", Kind::Text, "SendAlerts"},
      {"AllMessages", Kind::Text, "TurnOff"},
      {"ContactRequests", Kind::Text, "SendAlerts"},
      {"IdentityVerificationRequests", Kind::Text, "SendAlerts"},
      {"SoundEnabled", Kind::Bool, true},
      {"Volume", Kind::Int, 50},
      {"MessagePreview", Kind::Int, 2},
  }};
  return table;
}

// Keys written at creation that name the profile's keys; changing them
// through the generic call would make the record lie about the profile.
bool isFixedSetting(const std::string& key) {
  // Keys match exactly, so "name" is fixed while "display-name" can still be saved.
  static const std::array<const char*, 7> fixed = {
      "key-uid",         "public-key", "address", "eip1581-address", "wallet-root-address",
      "installation-id", "name"};
  for (const char* f : fixed) {
    if (key == f) return true;
  }
  return false;
}

// Settings are read and written with the session's data key, unlike the data and putData records
// further down, which take none.
Json getSettings(Backend& b, const Json&) {
  auto& s = b.session();
  return b.settingsOf(b.db(), s.keyUid, s.dataKey);
}

// The value may be any JSON type; only "display-name" and "node-config" have effects beyond the
// stored setting.
Json saveSetting(Backend& b, const Json& params) {
  const std::string key = textParam(params, 0);
  const Json& value = param(params, 1);
  if (key.empty()) throw ApiError("setting name is empty", rpc::kInvalidParams);
  if (isFixedSetting(key)) throw ApiError("setting cannot be changed: " + key);
  auto& s = b.session();
  Database& db = b.db();
  // The setting and the profile's name are written under one transaction, committed only once both
  // writes have succeeded.
  Transaction tx(db);
  b.putSetting(db, s.keyUid, key, value, s.dataKey);
  // The profiles table holds its own copy of the name, so it follows the setting. An empty or
  // non-text value is stored as the setting but leaves that copy as it was.
  if (key == "display-name" && value.is_string() && !value.get<std::string>().empty()) {
    db.prepare("UPDATE profiles SET name = ? WHERE key_uid = ?")
        .bind(1, value.get<std::string>())
        .bind(2, s.keyUid)
        .run();
  }
  // The session holds the node config in memory too, so a saved object replaces it there; any
  // other type is stored without touching the running one.
  if (key == "node-config" && value.is_object()) s.runningConfig = value;
  tx.commit();
  return nullptr;
}

RpcHandler notificationGetter(const NotificationSetting& setting) {
  return [&setting](Backend& b, const Json&) -> Json {
    // What decides is whether a value is stored, not whether it is true: a stored false for
    // "SoundEnabled" is returned, not the fallback true.
    auto stored = b.data(b.db(), b.session().keyUid, std::string("notifications/") + setting.name);
    return stored ? *stored : setting.fallback;
  };
}

RpcHandler notificationSetter(const NotificationSetting& setting) {
  return [&setting](Backend& b, const Json& params) -> Json {
    const Json& v = param(params, 0);
    // The value's JSON type must fit the setting's kind: "Volume" takes 70 but not "70", and null
    // fits no kind.
    const bool ok = (setting.kind == Kind::Bool && v.is_boolean()) ||
                    (setting.kind == Kind::Text && v.is_string()) ||
                    (setting.kind == Kind::Int && v.is_number_integer());
    if (!ok)
      throw ApiError(std::string("wrong value type for ") + setting.name, rpc::kInvalidParams);
    // The key must be spelled as in notificationGetter, or saved values would not be found.
    b.putData(b.db(), b.session().keyUid, std::string("notifications/") + setting.name, v);
    return nullptr;
  };
}

// Gives all four exemption values of one item, with defaults for an item that has nothing stored,
// so the getters need no check of their own.
Json exemptions(Backend& b, const std::string& id) {
  auto stored = b.data(b.db(), b.session().keyUid, "exemptions/" + id);
  if (stored) return *stored;
  return Json{{"MuteAllMessages", false},
              {"PersonalMentions", "SendAlerts"},
              {"GlobalMentions", "SendAlerts"},
              {"OtherMessages", "SendAlerts"}};
}

// One factory serves the four exemption getters: each loads the item's whole record and picks its
// own member.
RpcHandler exemptionGetter(const char* member) {
  return [member](Backend& b, const Json& params) -> Json {
    return exemptions(b, textParam(params, 0))[member];
  };
}

// The record is replaced as a whole, so a caller changing one value must send the other three with
// it.
Json setExemptions(Backend& b, const Json& params) {
  const std::string id = textParam(params, 0);
  // An empty id would give the bare key "exemptions/", which belongs to no item.
  if (id.empty()) throw ApiError("item id is empty", rpc::kInvalidParams);
  const Json value = {{"MuteAllMessages", rpc::boolParam(params, 1)},
                      {"PersonalMentions", textParam(params, 2)},
                      {"GlobalMentions", textParam(params, 3)},
                      {"OtherMessages", textParam(params, 4)}};
  b.putData(b.db(), b.session().keyUid, "exemptions/" + id, value);
  return nullptr;
}

// Removing the row, not writing defaults, lets exemptions() fall back to its own values. An item
// without a row is no error.
Json deleteExemptions(Backend& b, const Json& params) {
  b.db()
      .prepare("DELETE FROM profile_data WHERE owner = ? AND name = ?")
      .bind(1, b.session().keyUid)
      .bind(2, "exemptions/" + textParam(params, 0))
      .run();
  return nullptr;
}

Json getSocialLinks(Backend& b, const Json&) {
  return b.data(b.db(), b.session().keyUid, "social-links").value_or(Json::array());
}

// The given array replaces the stored one without merging, so an empty array clears the links. All
// links are checked before the write, so one bad link leaves the stored list unchanged.
Json addOrReplaceSocialLinks(Backend& b, const Json& params) {
  const Json& links = param(params, 0);
  if (!links.is_array()) throw ApiError("social links must be an array", rpc::kInvalidParams);
  for (const auto& l : links) {
    // Each contains() must come before its lookup, because reading a missing key from a const Json
    // is undefined.
    if (!l.is_object() || !l.contains("text") || !l["text"].is_string() || !l.contains("url") ||
        !l["url"].is_string()) {
      throw ApiError("each social link needs \"text\" and \"url\" texts", rpc::kInvalidParams);
    }
  }
  b.putData(b.db(), b.session().keyUid, "social-links", links);
  return nullptr;
}

Json setUserDuduve(Backend& b, const Json& params) {
  const auto type = rpc::intParam(params, 0);
  if (type < 0 || type > 4) throw ApiError("unknown duduve type", rpc::kInvalidParams);
  const std::string text = textParam(params, 1);
  auto& s = b.session();
  Database& db = b.db();
  // A profile without a stored public key gets an empty text here, not an error.
  const auto pub = b.setting(db, s.keyUid, "public-key", s.dataKey).value_or(Json(""));
  // Whole seconds since the Unix epoch.
  const auto clock = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  b.putSetting(db, s.keyUid, "current-user-duduve",
               Json{{"publicKey", pub}, {"duduveType", type}, {"clock", clock}, {"text", text}},
               s.dataKey);
  return nullptr;
}

}  // namespace

void addSettingsMethods(RpcTable& t) {
  t["settings_getSettings"] = getSettings;
  t["settings_saveSetting"] = saveSetting;
  // Each table entry yields two methods, for example "settings_notificationsGetVolume" and
  // "settings_notificationsSetVolume".
  for (const auto& n : notificationSettings()) {
    t[std::string("settings_notificationsGet") + n.name] = notificationGetter(n);
    t[std::string("settings_notificationsSet") + n.name] = notificationSetter(n);
  }
  t["settings_notificationsGetExMuteAllMessages"] = exemptionGetter("MuteAllMessages");
  t["settings_notificationsGetExPersonalMentions"] = exemptionGetter("PersonalMentions");
  t["settings_notificationsGetExGlobalMentions"] = exemptionGetter("GlobalMentions");
  t["settings_notificationsGetExOtherMessages"] = exemptionGetter("OtherMessages");
  t["settings_notificationsSetExemptions"] = setExemptions;
  t["settings_deleteExemptions"] = deleteExemptions;
  t["settings_getSocialLinks"] = getSocialLinks;
  t["settings_addOrReplaceSocialLinks"] = addOrReplaceSocialLinks;
  t["zuvoext_setUserDuduve"] = setUserDuduve;
}

}  // namespace velkor::standin
