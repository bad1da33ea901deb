// Messenger-level methods of stage one: display name, identity images,
// installations, messenger start, backup and archive support.
#include <chrono>

#include "backend.h"
#include "image_tools.h"
#include "local_pairing.h"
#include "messenger/messenger_lifecycle.h"
#include "relay/relay_watcher.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using rpc::intParam;
using rpc::param;
using rpc::textParam;

// Wall-clock time in milliseconds since the Unix epoch. The system clock can be set back, so a
// later reading may be smaller than an earlier one.
std::int64_t nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Keeps the name in two places, the profile's "display-name" setting and its row in profiles, so a
// change to one write needs the same change in the other. The name is checked before the database
// is touched.
Json setDisplayName(Backend& b, const Json& params) {
  const std::string name = textParam(params, 0);
  if (name.empty()) throw ApiError("display name is empty");
  // size() counts UTF-8 bytes, not letters: 64 Latin letters pass, while 33 letters of two bytes
  // each make 66 and are refused.
  if (name.size() > 64) throw ApiError("display name is too long");
  auto& s = b.session();
  Database& db = b.db();
  // Both writes share one transaction, so the setting and the profiles row can't end up with
  // different names when the second write throws.
  Transaction tx(db);
  b.putSetting(db, s.keyUid, "display-name", name, s.dataKey);
  db.prepare("UPDATE profiles SET name = ? WHERE key_uid = ?")
      .bind(1, name)
      .bind(2, s.keyUid)
      .run();
  tx.commit();
  return nullptr;
}

// Narrows a 64-bit parameter to the int the image code takes. 2147483648 is one above INT32_MAX
// and is refused here; a bare cast would turn it into -2147483648, a quite different crop.
int toInt(std::int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX)
    throw ApiError("crop coordinate out of range", rpc::kInvalidParams);
  return static_cast<int>(v);
}

// Parameters are the profile's key uid, the image path and four crop coordinates. The profile is
// named by the caller and need not be the one in session.
Json storeIdentityImage(Backend& b, const Json& params) {
  const std::string keyUid = textParam(params, 0);
  const std::string path = textParam(params, 1);
  // The images are made before the database is used, so a bad coordinate or a failure in
  // generating them leaves the stored ones as they were.
  Json images = generateIdentityImages(path, toInt(intParam(params, 2)), toInt(intParam(params, 3)),
                                       toInt(intParam(params, 4)), toInt(intParam(params, 5)));
  Database& db = b.db();
  (void)b.profileRecord(db, keyUid);  // refuses an unknown profile
  for (auto& img : images) img["keyUid"] = keyUid;
  b.storeIdentityImages(db, keyUid, images);
  // The profile's record carries the picture to its contacts.
  relay::requestPass();
  // The reply is read back from the database, so the caller gets the same shape as from
  // getIdentityImages.
  return b.identityImages(db, keyUid);
}

Json getIdentityImages(Backend& b, const Json& params) {
  return b.identityImages(b.db(), textParam(params, 0));
}

// Removes every image row of the given profile. Having none is no error: the statement then
// deletes nothing and the reply is still null.
Json deleteIdentityImage(Backend& b, const Json& params) {
  b.db()
      .prepare("DELETE FROM identity_images WHERE key_uid = ?")
      .bind(1, textParam(params, 0))
      .run();
  relay::requestPass();
  return nullptr;
}

Json startMessenger(Backend& b, const Json&) {
  (void)b.session();
  // Envelopes that arrived while the profile was away are read from here on.
  startRelay(b);
  return Json::object();
}

Json backupData(Backend& b, const Json&) {
  (void)b.session();
  return nowMillis();
}

Json requestHistory(Backend& b, const Json&) {
  (void)b.session();
  return nullptr;
}

// Changes the session's running configuration first and then stores it whole, so the setting also
// carries whatever else that configuration holds at this moment.
Json enableArchiveProtocol(Backend& b, const Json&) {
  auto& s = b.session();
  // The [] operator creates missing levels: an empty configuration becomes {"TorrentConfig":
  // {"Enabled": true}}, and other members stay untouched.
  s.runningConfig["TorrentConfig"]["Enabled"] = true;
  b.putSetting(b.db(), s.keyUid, "node-config", s.runningConfig, s.dataKey);
  return nullptr;
}

// Previews come only from this computer's own servers (the local dapp, any
// page a local script serves): the stand-in reaches nothing else.
Json linkPreviewWhitelist(Backend&, const Json&) {
  // Each inner list consists of pairs led by a text, which the JSON library turns into an object;
  // the result is an array of two objects.
  return Json::array(
      {{{"title", "This computer"}, {"address", "127.0.0.1"}, {"imageSite", false}},
       {{"title", "This computer, by name"}, {"address", "localhost"}, {"imageSite", false}}});
}

// Columns are read by position, so this must stay in step with the SELECT in getOurInstallations:
// id is 0 and fcm_token is 7. Reordering that list without this one would put values under the
// wrong names.
Json installationRow(Statement& st) {
  return Json{
      {"id", st.text(0)},
      {"identity", st.text(1)},
      {"version", st.integer(2)},
      {"enabled", st.integer(3) != 0},
      {"timestamp", st.integer(4)},
      {"metadata", {{"name", st.text(5)}, {"deviceType", st.text(6)}, {"fcmToken", st.text(7)}}}};
}

// Lists the session profile's installations, oldest timestamp first; equal timestamps fall back to
// the id, which keeps the order stable between calls. With no rows the reply is an empty array,
// not null.
Json getOurInstallations(Backend& b, const Json&) {
  Json list = Json::array();
  auto st = b.db().prepare(
      "SELECT id, identity, version, enabled, timestamp, name, device_type, fcm_token FROM "
      "installations "
      "WHERE owner = ? ORDER BY timestamp, id");
  st.bind(1, b.session().keyUid);
  while (st.step()) list.push_back(installationRow(st));
  return list;
}

// The owner is part of the condition, so a profile can rename only installations listed under
// itself; another profile's id counts as not found.
Json setInstallationName(Backend& b, const Json& params) {
  const std::string id = textParam(params, 0);
  const std::string name = textParam(params, 1);
  Database& db = b.db();
  db.prepare("UPDATE installations SET name = ? WHERE owner = ? AND id = ?")
      .bind(1, name)
      .bind(2, b.session().keyUid)
      .bind(3, id)
      .run();
  // changes() speaks of the latest write, so it has to be read before any other statement modifies
  // the database.
  if (db.changes() == 0) throw ApiError("installation not found: " + id);
  return nullptr;
}

// Builds the handler for both enabling and disabling. The flag is captured by value, since the
// handler lives in the method table long after this call has returned.
RpcHandler setInstallationEnabled(bool enabled) {
  return [enabled](Backend& b, const Json& params) -> Json {
    const std::string id = textParam(params, 0);
    Database& db = b.db();
    db.prepare("UPDATE installations SET enabled = ? WHERE owner = ? AND id = ?")
        .bind(1, static_cast<std::int64_t>(enabled))
        .bind(2, b.session().keyUid)
        .bind(3, id)
        .run();
    // An unknown id throws here, before the signal, so listeners hear only of an installation that
    // was found. The row is looked up again after the update, so the signal carries the new state.
    if (db.changes() == 0) throw ApiError("installation not found: " + id);
    // Other screens of the profile learn of the change as the backend tells
    // of any installation: in "messages.new".
    b.emitSignal("messages.new", Json{{"installations",
                                       Json::array({installationOf(db, b.session().keyUid, id)})}});
    return nullptr;
  };
}

// The parameter is read only for its check: a missing or non-text one still gives an
// invalid-params error, otherwise the reply is null.
Json syncDevices(Backend& b, const Json& params) {
  (void)textParam(params, 0);
  (void)b.session();
  return nullptr;
}

Json sendPairInstallation(Backend& b, const Json&) {
  (void)b.session();
  return nullptr;
}

}  // namespace

// Called while rpcTable builds its table, so these handlers run with the backend's mutex held.
// Assignment through [] means a name registered twice keeps the later handler.
void addMessengerMethods(RpcTable& t) {
  t["zuvoext_setDisplayName"] = setDisplayName;
  t["multiaccounts_storeIdentityImage"] = storeIdentityImage;
  t["multiaccounts_getIdentityImages"] = getIdentityImages;
  t["multiaccounts_deleteIdentityImage"] = deleteIdentityImage;
  t["zuvoext_startMessenger"] = startMessenger;
  t["zuvoext_backupData"] = backupData;
  t["zuvoext_requestAllHistoricMessagesWithRetries"] = requestHistory;
  t["zuvoext_enableCommunityHistoryArchiveProtocol"] = enableArchiveProtocol;
  t["zuvoext_getLinkPreviewWhitelist"] = linkPreviewWhitelist;
  t["zuvoext_getOurInstallations"] = getOurInstallations;
  t["zuvoext_setInstallationName"] = setInstallationName;
  t["zuvoext_enableInstallation"] = setInstallationEnabled(true);
  t["zuvoext_disableInstallation"] = setInstallationEnabled(false);
  t["zuvoext_syncDevices"] = syncDevices;
  t["zuvoext_sendPairInstallation"] = sendPairInstallation;
}

}  // namespace velkor::standin
