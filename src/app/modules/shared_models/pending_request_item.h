#pragma once

#include <cstdint>
#include <string>

namespace velkor::shared_models {

// One pending request to join a community, as a row. Plain value.
struct PendingRequestItem {
  std::string id;
  std::string pubKey;
  std::string chatId;
  std::string communityId;
  std::int64_t state = 0;
  std::string our;
};

[[nodiscard]] inline PendingRequestItem initPendingRequestItem(std::string id, std::string pubKey,
                                                               std::string chatId,
                                                               std::string communityId,
                                                               std::int64_t state,
                                                               std::string our) {
  return PendingRequestItem{
      std::move(id), std::move(pubKey), std::move(chatId), std::move(communityId),
      state,         std::move(our)};
}

}  // namespace velkor::shared_models
