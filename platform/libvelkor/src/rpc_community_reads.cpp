/*
 * Registers fixed answers for community reads: the lists answer an empty array, the tags an empty
 * object and the archive import calls null, whatever the parameters, without touching the backend.
 */
#include "rpc_router.h"

namespace velkor::standin {

void addCommunityReadMethods(RpcTable& t) {
  const auto emptyList = [](Backend&, const Json&) -> Json { return Json::array(); };
  const auto emptyObject = [](Backend&, const Json&) -> Json { return Json::object(); };
  const auto nothing = [](Backend&, const Json&) -> Json { return nullptr; };
  t["zuvoext_communityTags"] = emptyObject;
  t["zuvoext_communities"] = emptyList;
  t["zuvoext_getCommunitiesSettings"] = emptyList;
  t["zuvoext_myPendingRequestsToJoin"] = emptyList;
  t["zuvoext_slowdownArchivesImport"] = nothing;
  t["zuvoext_speedupArchivesImport"] = nothing;
}

}  // namespace velkor::standin
