#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velkor::message {

// Where a chat's next, older page starts, whether a request for it is running
// and whether the history is exhausted. Shared by reference between the
// service's table and whoever took it from there. GUI thread only.
class MessageCursor {
 public:
  MessageCursor(std::string value, bool pending, bool mostRecent)
      : value_(std::move(value)), pending_(pending), mostRecent_(mostRecent) {}

  // An empty value or the stored one means nothing older remains; either way
  // the request is over.
  void setValue(const std::string& value);
  [[nodiscard]] std::string getValue() const { return value_; }
  [[nodiscard]] bool isFetchable() const { return !pending_ && !mostRecent_; }
  void setPending() { pending_ = true; }
  // Ends a request that brought no cursor (it failed or its answer held
  // none): the value and `mostRecent` stay, so the page can be asked again.
  void clearPending() { pending_ = false; }
  // Byte-wise: a proper prefix is less.
  [[nodiscard]] bool isLessThan(const std::string& value) const { return value_ < value; }
  void makeObsolete() { mostRecent_ = false; }

  [[nodiscard]] bool isPending() const { return pending_; }
  [[nodiscard]] bool isMostRecent() const { return mostRecent_; }

 private:
  std::string value_;
  bool pending_ = false;
  bool mostRecent_ = false;
};

using MessageCursorPtr = std::shared_ptr<MessageCursor>;

[[nodiscard]] MessageCursorPtr initMessageCursor(const std::string& value, bool pending,
                                                 bool mostRecent);

// A message's own cursor value: its clock in decimal, zero-padded to 64
// characters, then its id; such values order by clock, then by id.
[[nodiscard]] std::string initCursorValue(const std::string& id, std::int64_t clock);

}  // namespace velkor::message
