/*
 * Holds what the chat search shows for one chat. initItem builds the record and hands it out as a
 * shared pointer to const, the form that ChatSearchItemPtr names, so several holders can keep the
 * same record. There are no setters: a chat that changes needs a new record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace velkor::main_module {

// One chat of the chat search: a shared record, never changed once built.
// Its type is the chat list's (1 one-to-one, 3 group, 6 a channel): a
// one-to-one chat shows its person's face.
class ChatSearchItem {
 public:
  // Strings come in by value and are moved on, so temporaries cost no copy. The last four strings
  // stand side by side, so swapping two of them still compiles; check the order at each call.
  [[nodiscard]] static std::shared_ptr<const ChatSearchItem> initItem(
      std::string chatId, std::string name, std::string color, std::int64_t colorId,
      std::string icon, std::string colorHash, std::string sectionId, std::string sectionName,
      std::int64_t type = 0) {
    return std::make_shared<const ChatSearchItem>(
        std::move(chatId), std::move(name), std::move(color), colorId, std::move(icon),
        std::move(colorHash), std::move(sectionId), std::move(sectionName), type);
  }

  // Public because std::make_shared constructs the object from outside the class. The initializers
  // follow the order of the fields, where colorHash_ comes after the section, not the order of the
  // parameters.
  ChatSearchItem(std::string chatId, std::string name, std::string color, std::int64_t colorId,
                 std::string icon, std::string colorHash, std::string sectionId,
                 std::string sectionName, std::int64_t type = 0)
      : chatId_(std::move(chatId)),
        name_(std::move(name)),
        color_(std::move(color)),
        colorId_(colorId),
        icon_(std::move(icon)),
        sectionId_(std::move(sectionId)),
        sectionName_(std::move(sectionName)),
        colorHash_(std::move(colorHash)),
        type_(type) {}

  [[nodiscard]] std::string chatId() const { return chatId_; }
  [[nodiscard]] std::string name() const { return name_; }
  [[nodiscard]] std::string color() const { return color_; }
  [[nodiscard]] std::int64_t colorId() const { return colorId_; }
  [[nodiscard]] std::string icon() const { return icon_; }
  [[nodiscard]] std::string sectionId() const { return sectionId_; }
  [[nodiscard]] std::string sectionName() const { return sectionName_; }
  [[nodiscard]] std::string colorHash() const { return colorHash_; }
  [[nodiscard]] std::int64_t type() const { return type_; }

 private:
  std::string chatId_;
  std::string name_;
  std::string color_;
  std::int64_t colorId_ = 0;
  std::string icon_;
  std::string sectionId_;
  std::string sectionName_;
  std::string colorHash_;
  std::int64_t type_ = 0;
};

using ChatSearchItemPtr = std::shared_ptr<const ChatSearchItem>;

}  // namespace velkor::main_module
