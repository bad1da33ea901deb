#include "app/modules/startup/models/fetching_data_item.h"

#include <algorithm>

namespace velkor::startup {

std::int64_t FetchingDataItem::loadedMessages() const {
  return std::count(trackOfLoadedMessages_.begin(), trackOfLoadedMessages_.end(), true);
}

void FetchingDataItem::setTotalMessages(std::int64_t total) {
  totalMessages_ = total;
  trackOfLoadedMessages_.resize(static_cast<std::size_t>(std::max<std::int64_t>(total, 0)), false);
}

void FetchingDataItem::receivedMessageAtPosition(std::int64_t position) {
  if (position <= 0 || position > totalMessages_) return;
  trackOfLoadedMessages_[static_cast<std::size_t>(position - 1)] = true;
}

}  // namespace velkor::startup
