/*
 * Keeps a bounded map of send states with a queue of the same ids in order of first arrival; both
 * must change together.
 */
#include "app_service/service/message/outgoing_news.h"

#include "codecs/message/outgoing_state.h"

namespace velkor::message {

void OutgoingNews::note(const std::string& messageId, std::string_view state) {
  if (messageId.empty()) return;
  const auto it = states_.find(messageId);
  if (it == states_.end()) {
    states_.emplace(messageId, std::string(state));
    order_.push_back(messageId);
    // The 4097th message pushes out the oldest one. Later news of a known message does not renew
    // its place in the queue.
    if (order_.size() > kCapacity) {
      states_.erase(order_.front());
      order_.pop_front();
    }
    return;
  }
  if (outgoingStateMovesTo(it->second, state)) it->second = std::string(state);
}

std::string OutgoingNews::stateOf(const std::string& messageId) const {
  const auto it = states_.find(messageId);
  return it == states_.end() ? std::string() : it->second;
}

}  // namespace velkor::message
