#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velkor::startup {

// How far the backed-up data of one kind (profile, contacts, ...) has
// arrived: one flag per expected backup message. A row of FetchingDataModel,
// shared with it. GUI thread only.
class FetchingDataItem {
 public:
  FetchingDataItem(std::string entity, std::string icon)
      : entity_(std::move(entity)), icon_(std::move(icon)) {}

  [[nodiscard]] static std::shared_ptr<FetchingDataItem> newItem(std::string entity,
                                                                 std::string icon) {
    return std::make_shared<FetchingDataItem>(std::move(entity), std::move(icon));
  }

  [[nodiscard]] const std::string& entity() const { return entity_; }
  [[nodiscard]] const std::string& icon() const { return icon_; }
  [[nodiscard]] std::int64_t totalMessages() const { return totalMessages_; }
  [[nodiscard]] std::int64_t loadedMessages() const;
  // A report named the number of messages to expect (at least one).
  [[nodiscard]] bool totalKnown() const { return totalMessages_ > 0; }
  // Every expected message arrived; false while no total is known.
  [[nodiscard]] bool loaded() const { return totalKnown() && loadedMessages() >= totalMessages_; }

  // The track follows the total: marks within the new total stay, marks
  // beyond it are dropped (a repeated report must not double the track).
  void setTotalMessages(std::int64_t total);
  // Marks message `position` (counted from 1) as arrived; out-of-range
  // positions change nothing.
  void receivedMessageAtPosition(std::int64_t position);

 private:
  std::string entity_;
  std::string icon_;
  std::vector<bool> trackOfLoadedMessages_;
  std::int64_t totalMessages_ = 0;
};

using FetchingDataItemPtr = std::shared_ptr<FetchingDataItem>;

}  // namespace velkor::startup
