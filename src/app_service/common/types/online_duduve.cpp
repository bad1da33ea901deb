/*
 * Collapses a duduve setting into two shown states; any value not named falls to Inactive.
 */
#include "app_service/common/types/online_duduve.h"

namespace velkor::common {

OnlineDuduve toOnlineDuduve(DuduveType duduve) {
  return duduve == DuduveType::Automatic || duduve == DuduveType::AlwaysOnline
             ? OnlineDuduve::Online
             : OnlineDuduve::Inactive;
}

}  // namespace velkor::common
