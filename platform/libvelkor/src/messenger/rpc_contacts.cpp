// Contact records of the relay peers: the display name each sent last. The
// stand-in keeps no contact requests; the records are read-only.
#include "backend.h"
#include "messenger/messenger.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

using messenger::Messenger;
using rpc::textParam;

void addContactMethods(RpcTable& t) {
  t["zuvoext_contacts"] = [](Backend& b, const Json&) -> Json {
    Messenger m(b);
    Json out = Json::array();
    for (const auto& key : m.store().peers()) out.push_back(m.store().contactJson(key));
    return out;
  };
  t["zuvoext_getContactByID"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const auto key = messenger::canonicalKey(textParam(params, 0));
    return key ? m.store().contactJson(*key) : Json(nullptr);
  };
}

}  // namespace velkor::standin
