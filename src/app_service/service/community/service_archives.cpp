/*
 * Passes the two requests about archive import speed straight to the backend and drops the
 * replies; no service state changes, no event is emitted, and a thrown std::exception ends in the
 * log.
 */
#include <exception>

#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/communities.h"

namespace velkor::community {

void CommunityService::slowdownArchivesImport() {
  try {
    (void)backend::communities::slowdownArchivesImport();
  } catch (const std::exception& e) {
    kLog.error("Error slowing down archives import: ", {{"msg", e.what()}});
  }
}

void CommunityService::speedupArchivesImport() {
  try {
    (void)backend::communities::speedupArchivesImport();
  } catch (const std::exception& e) {
    kLog.error("Error speeding up archives import: ", {{"msg", e.what()}});
  }
}

}  // namespace velkor::community
