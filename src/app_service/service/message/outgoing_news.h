#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velkor::message {

// The newest send state the backend's signals gave each of one's own
// messages, for rows made after the news came: a receipt may come while the
// page that holds its message is still on its way, read from the store
// before the receipt. Each state only moves forward; the oldest messages are
// forgotten past `kCapacity` (their rows exist by then, or the store knows).
// Owned by the message service; GUI thread only.
class OutgoingNews {
 public:
  static constexpr std::size_t kCapacity = 4096;

  // Takes the news where it moves the message's state forward.
  void note(const std::string& messageId, std::string_view state);
  // The state the news gave the message; empty when none came.
  [[nodiscard]] std::string stateOf(const std::string& messageId) const;
  [[nodiscard]] std::size_t size() const { return states_.size(); }

 private:
  std::unordered_map<std::string, std::string> states_;
  std::deque<std::string> order_;  // oldest first
};

}  // namespace velkor::message
