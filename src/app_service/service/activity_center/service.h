#pragma once

#include "codecs/rpc_response.h"

namespace velkor::activity_center {

// Keeps the activity centre's notifications. For now it is the least the app controller needs:
// built once, initialised after login and released at shutdown; the service proper replaces it and
// takes the references it uses. GUI thread only.
class ActivityCenterService {
 public:
  ActivityCenterService() = default;
  ActivityCenterService(const ActivityCenterService&) = delete;
  ActivityCenterService& operator=(const ActivityCenterService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // Takes in the "activityCenterNotifications" of a backend reply; nothing
  // is kept yet.
  void parseActivityCenterResponse(const codecs::RpcResponse& response) { (void)response; }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::activity_center
