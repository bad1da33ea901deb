// The activity centre: pages and counts of the profile's notifications, the
// unseen flag and the marks.
#include <algorithm>

#include "activity_center_store.h"
#include "backend.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

namespace ac = activity_center;
using rpc::param;

// A larger limit is cut down to this rather than refused: a request for 5000 gets at most 1000
// notifications and can go on from the returned cursor.
constexpr std::int64_t kMaxPage = 1000;

// Gives a reference rather than a copy, so params must outlive the use of the result.
const Json& requestParam(const Json& params) {
  const Json& request = param(params, 0);
  if (!request.is_object()) throw ApiError("the request must be an object", rpc::kInvalidParams);
  return request;
}

// A missing key and a value of another type are refused alike. An empty list passes, and count
// then answers an empty object. Order and duplicates are kept.
std::vector<std::int64_t> activityTypes(const Json& request) {
  const auto it = request.find("activityTypes");
  if (it == request.end() || !it->is_array())
    throw ApiError("\"activityTypes\" must be a list", rpc::kInvalidParams);
  std::vector<std::int64_t> types;
  for (const auto& t : *it) {
    // Floating values are refused even when whole, so 3 passes and 3.0 does not.
    if (!t.is_number_integer())
      throw ApiError("\"activityTypes\" must hold numbers", rpc::kInvalidParams);
    types.push_back(t.get<std::int64_t>());
  }
  return types;
}

// The range is tested on the 64-bit value before the cast to int, so a huge number cannot wrap
// round into the accepted range.
int readType(const Json& request) {
  const auto it = request.find("readType");
  if (it == request.end() || !it->is_number_integer() || it->get<std::int64_t>() < ac::kRead ||
      it->get<std::int64_t>() > ac::kAll) {
    throw ApiError("\"readType\" must be 1, 2 or 3", rpc::kInvalidParams);
  }
  return static_cast<int>(it->get<std::int64_t>());
}

std::vector<std::string> idsParam(const Json& params) {
  const Json& ids = param(params, 0);
  if (!ids.is_array()) throw ApiError("notification ids must be a list", rpc::kInvalidParams);
  std::vector<std::string> out;
  for (const auto& id : ids) {
    if (!id.is_string()) throw ApiError("notification ids must be texts", rpc::kInvalidParams);
    out.push_back(id.get<std::string>());
  }
  return out;
}

// Builds a new store for each call, bound to the key uid of the current session, so nothing is
// carried over from one request to the next.
ac::NotificationStore storeOf(Backend& b) {
  return ac::NotificationStore(b.db(), b.session().keyUid);
}

Json notifications(Backend& b, const Json& params) {
  const Json& request = requestParam(params);
  std::string cursor;
  // A missing cursor and a null one both leave the text empty; any other value that is not a text
  // is refused.
  if (const auto it = request.find("cursor"); it != request.end() && !it->is_null()) {
    if (!it->is_string()) throw ApiError("\"cursor\" must be a text", rpc::kInvalidParams);
    cursor = it->get<std::string>();
  }
  const auto limit = request.find("limit");
  if (limit == request.end() || !limit->is_number_integer() || limit->get<std::int64_t>() < 1)
    throw ApiError("\"limit\" must be at least 1", rpc::kInvalidParams);
  // The limit is known to be at least 1 here, so the page size passed on lies between 1 and 1000.
  // C++ does not fix the order in which the arguments are evaluated: with both the types and the
  // read type wrong, either error may be the one reported.
  const auto page = storeOf(b).page(activityTypes(request), readType(request), cursor,
                                    std::min(limit->get<std::int64_t>(), kMaxPage));
  Json list = Json::array();
  for (const auto& n : page.notifications) list.push_back(ac::NotificationStore::toJson(n));
  return Json{{"cursor", page.cursor}, {"notifications", std::move(list)}};
}

Json count(Backend& b, const Json& params) {
  const Json& request = requestParam(params);
  const auto types = activityTypes(request);
  const int read = readType(request);
  auto store = storeOf(b);
  Json out = Json::object();
  // JSON object keys are texts, so type 3 is answered under "3". A type listed twice is counted
  // again and overwrites the same key.
  for (const std::int64_t type : types) out[std::to_string(type)] = store.count(type, read);
  return out;
}

Json setRead(Backend& b, const Json& params, bool read) {
  // The list is checked in full before the transaction opens, and the commit is reached only after
  // every id has been marked.
  const auto ids = idsParam(params);
  Transaction tx(b.db());
  for (const auto& id : ids) (void)ac::setRead(b, id, read);
  tx.commit();
  return nullptr;
}

// Merges the lists of a hook's answer into the reply.
void merge(Json& reply, const Json& extra) {
  if (!extra.is_object()) return;
  for (const auto& [key, value] : extra.items()) {
    // Lists under the same key are joined, anything else is overwritten: {"chats":[1]} merged with
    // {"chats":[2],"x":5} gives {"chats":[1,2],"x":5}. The contains test comes first because
    // reply[key] would insert a null for a missing key.
    if (value.is_array() && reply.contains(key) && reply[key].is_array()) {
      for (const auto& v : value) reply[key].push_back(v);
    } else {
      reply[key] = value;
    }
  }
}

// Shared by accept and dismiss. The reply lists just the notifications that were decided, along
// with what their hooks add.
Json decide(Backend& b, const Json& params, bool accepted) {
  const auto ids = idsParam(params);
  auto store = storeOf(b);
  Json reply = {{"activityCenterNotifications", Json::array()}};
  // No transaction of its own here: a hook may run one.
  for (const auto& id : ids) {
    auto n = store.find(id);
    // Unknown and deleted ids are passed over without an error, so one stale id does not stop the
    // rest of the list.
    if (!n || n->deleted) continue;
    (accepted ? n->accepted : n->dismissed) = true;
    n->read = true;
    // Saved before the hook runs, so a hook that reads the store finds the decision already there.
    store.save(*n);
    // A type without a hook gets the marks and nothing more.
    if (const auto hook = ac::decisionHook(n->type)) merge(reply, hook(b, *n, accepted));
    reply["activityCenterNotifications"].push_back(ac::NotificationStore::toJson(*n));
  }
  return reply;
}

}  // namespace

void addActivityCenterMethods(RpcTable& t) {
  t["zuvoext_activityCenterNotifications"] = notifications;
  t["zuvoext_activityCenterNotificationsCount"] = count;
  // The return type is spelled out because the body returns a plain value; the lambdas that
  // forward to setRead or decide already return Json.
  t["zuvoext_hasUnseenActivityCenterNotifications"] = [](Backend& b, const Json&) -> Json {
    return storeOf(b).hasUnseen();
  };
  t["zuvoext_markAsSeenActivityCenterNotifications"] = [](Backend& b, const Json&) -> Json {
    storeOf(b).markAllSeen();
    return nullptr;
  };
  t["zuvoext_markAllActivityCenterNotificationsRead"] = [](Backend& b, const Json&) -> Json {
    storeOf(b).markAllRead();
    return nullptr;
  };
  t["zuvoext_markActivityCenterNotificationsRead"] = [](Backend& b, const Json& params) {
    return setRead(b, params, true);
  };
  t["zuvoext_markActivityCenterNotificationsUnread"] = [](Backend& b, const Json& params) {
    return setRead(b, params, false);
  };
  t["zuvoext_acceptActivityCenterNotifications"] = [](Backend& b, const Json& params) {
    return decide(b, params, true);
  };
  t["zuvoext_dismissActivityCenterNotifications"] = [](Backend& b, const Json& params) {
    return decide(b, params, false);
  };
}

}  // namespace velkor::standin
