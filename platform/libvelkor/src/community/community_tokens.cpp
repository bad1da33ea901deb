/*
 * Adds a deployed token to the community's description and lets ControlNode publish the result,
 * which saves the record and sends it to the members. It quietly does nothing unless this profile
 * is logged in, has a stored chat key, controls the community and is its owner or an admin.
 */
#include "community/community_tokens.h"

#include "backend.h"
#include "community/community_relay.h"
#include "community/community_store.h"
#include "community/community_view.h"
#include "image_tools.h"
#include "messenger/messenger.h"

namespace velkor::standin::community {

namespace {

constexpr int kTokenPictureSize = 256;

}  // namespace

void noteCommunityToken(Backend& backend, const Json& token) {
  const std::string id = token.value("communityId", "");
  if (!backend.loggedIn() ||
      messenger::storedChatKey(backend.db(), backend.session().keyUid).empty())
    return;
  messenger::Messenger m(backend);
  auto record = CommunityStore(backend.db(), m.profile().keyUid).find(id);
  if (!record || !record->controlNode || !canManage(record->description, m.profile().chatKey))
    return;
  Json& metadata = record->description["communityTokensMetadata"];
  if (!metadata.is_array()) metadata = Json::array();
  const std::string symbol = token.value("symbol", "");
  // A symbol already listed ends the call, so noting the same token twice publishes only once.
  for (const auto& known : metadata)
    if (known.value("symbol", "") == symbol) return;
  // The address is keyed by the chain id as text: chain 10 gives {"10": address}.
  metadata.push_back(
      {{"contract_addresses",
        {{std::to_string(token.value("chainId", std::int64_t{0})), token.value("address", "")}}},
       {"description", token.value("description", "")},
       // Members see the picture as data: a path names a file of this machine.
       {"image", pictureDataUri(token.value("image", ""), kTokenPictureSize)},
       {"symbol", symbol},
       {"name", token.value("name", "")},
       {"tokenType", token.value("tokenType", std::int64_t{0})}});
  (void)ControlNode(m).publish(*record);
}

}  // namespace velkor::standin::community
