/*
 * Moves a paging cursor when an answer arrives and builds the sortable values that cursors are
 * compared by.
 */
#include "app_service/service/message/message_cursor.h"

#include <fmt/format.h>

namespace velkor::message {

void MessageCursor::setValue(const std::string& value) {
  if (value.empty() || value == value_) {
    mostRecent_ = true;
  } else {
    // A new value leaves `mostRecent_` as it was.
    value_ = value;
  }
  pending_ = false;
}

MessageCursorPtr initMessageCursor(const std::string& value, bool pending, bool mostRecent) {
  return std::make_shared<MessageCursor>(value, pending, mostRecent);
}

std::string initCursorValue(const std::string& id, std::int64_t clock) {
  // Without the padding, clock 9 would sort after clock 10, as comparison is byte-wise.
  return fmt::format("{:0>64}{}", clock, id);
}

}  // namespace velkor::message
