/*
 * Holds the state of one chat list row as plain values behind getters and setters. A caller fills
 * a Fields, initItem moves it into a shared item, and the setters then change single values in
 * place. The setters do not compare old and new values, so skipping an unchanged value and telling
 * the views are both left to the code that calls them, as ChatSectionModel does for the rows it
 * updates. The id, the type and the colour hash have no setter and stay as built.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/modules/shared_models/color_hash_model.h"
#include "codecs/enums/content_type.h"
#include "codecs/enums/member_role.h"
#include "codecs/enums/online_duduve.h"
#include "codecs/enums/trust_duduve.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::chat_section {

using MemberRole = codecs::MemberRole;
using TrustDuduve = codecs::TrustDuduve;
using OnlineDuduve = codecs::OnlineDuduve;

// The row type of a category header.
inline constexpr std::int64_t kCategoryType = -1;

// One row of a section's chat list: a chat or a category header. Shared by
// reference between the chat list model, the module and the active item, so
// a change made through the model is what every holder reads. Announces
// nothing itself. GUI thread only.
class ChatSectionItem {
 public:
  // The newest message, as one line of the list shows it: its words in
  // plain text, its kind, and who sent it.
  struct LastMessageLine {
    std::string text;
    // Unknown also goes with a chat that has no newest message: lastMessageLine returns these
    // defaults when the message id is empty.
    common::ContentType contentType = common::ContentType::Unknown;
    std::string senderName;
    bool fromMe = false;

    // Compares all four members, which lets the model drop an update that would change nothing in
    // the row.
    friend bool operator==(const LastMessageLine&, const LastMessageLine&) = default;
  };

  // A caller names only what differs from the defaults, then hands the whole set over.
  struct Fields {
    std::string id;
    std::string name;
    // kCategoryType makes the row a category header; the default 0 leaves it a chat.
    std::int64_t type = 0;
    MemberRole memberRole = MemberRole::None;
    std::string icon;
    std::string color;
    std::int64_t colorId = 0;
    std::string emoji;
    // Read by the constructor to build the colour hash model, and not exposed or updated
    // afterwards.
    visual_identity::ColorHashDto colorHash;
    std::string description;
    std::int64_t lastMessageTimestamp = 0;
    bool hasUnreadMessages = false;
    std::int64_t notificationsCount = 0;
    // Offered as a model role, but not part of the row's JSON.
    std::int64_t unviewedMessagesCount = 0;
    bool muted = false;
    bool blocked = false;
    bool active = false;
    // For a chat in a category this counts from the header: appendItem puts position 0 in the row
    // right below it. Without a category it is the wanted row in the whole list.
    std::int64_t position = 0;
    std::string categoryId;
    // -1 stands for no category. On a header this is also the row appendItem aims for, so chats
    // and headers use it differently.
    std::int64_t categoryPosition = -1;
    bool categoryOpened = false;
    bool highlight = false;
    TrustDuduve trustDuduve = TrustDuduve::Unknown;
    OnlineDuduve onlineDuduve = OnlineDuduve::Inactive;
    // Switched on when the row becomes active and left on when another row takes over;
    // disableChatLoader switches it off.
    bool loaderActive = false;
    bool locked = false;
    bool requiresPermissions = false;
    LastMessageLine lastMessage;
  };

  explicit ChatSectionItem(Fields fields);
  // Not copyable, so holders share a row through ChatSectionItemPtr and cannot end up with two
  // diverging states.
  ChatSectionItem(const ChatSectionItem&) = delete;
  ChatSectionItem& operator=(const ChatSectionItem&) = delete;

  // Has no setter because ChatSectionModel finds rows through an index keyed by this value; an id
  // changed in place would no longer match its entry.
  [[nodiscard]] const std::string& id() const { return f_.id; }
  // The string getters return references into the item, so a caller that holds on to one sees
  // later setter calls. Copy the value to compare before and after.
  [[nodiscard]] const std::string& name() const { return f_.name; }
  [[nodiscard]] std::int64_t type() const { return f_.type; }
  [[nodiscard]] MemberRole memberRole() const { return f_.memberRole; }
  [[nodiscard]] const std::string& icon() const { return f_.icon; }
  [[nodiscard]] const std::string& color() const { return f_.color; }
  [[nodiscard]] std::int64_t colorId() const { return f_.colorId; }
  [[nodiscard]] const std::string& emoji() const { return f_.emoji; }
  // Always an object, empty when the row has no colour hash.
  [[nodiscard]] const shared_models::ColorHashModelPtr& colorHash() const { return colorHash_; }
  [[nodiscard]] const std::string& description() const { return f_.description; }
  [[nodiscard]] std::int64_t lastMessageTimestamp() const { return f_.lastMessageTimestamp; }
  [[nodiscard]] bool hasUnreadMessages() const { return f_.hasUnreadMessages; }
  [[nodiscard]] std::int64_t notificationsCount() const { return f_.notificationsCount; }
  [[nodiscard]] std::int64_t unviewedMessagesCount() const { return f_.unviewedMessagesCount; }
  [[nodiscard]] bool muted() const { return f_.muted; }
  [[nodiscard]] bool blocked() const { return f_.blocked; }
  [[nodiscard]] bool active() const { return f_.active; }
  [[nodiscard]] std::int64_t position() const { return f_.position; }
  [[nodiscard]] const std::string& categoryId() const { return f_.categoryId; }
  [[nodiscard]] std::int64_t categoryPosition() const { return f_.categoryPosition; }
  [[nodiscard]] bool categoryOpened() const { return f_.categoryOpened; }
  [[nodiscard]] bool highlight() const { return f_.highlight; }
  [[nodiscard]] TrustDuduve trustDuduve() const { return f_.trustDuduve; }
  [[nodiscard]] OnlineDuduve onlineDuduve() const { return f_.onlineDuduve; }
  [[nodiscard]] bool loaderActive() const { return f_.loaderActive; }
  [[nodiscard]] bool isLocked() const { return f_.locked; }
  [[nodiscard]] bool requiresPermissions() const { return f_.requiresPermissions; }
  // Derived from the type, which has no setter, so a chat row cannot turn into a header or back.
  [[nodiscard]] bool isCategory() const { return f_.type == kCategoryType; }
  [[nodiscard]] const LastMessageLine& lastMessage() const { return f_.lastMessage; }

  // String setters take their value by copy and move it in, so a caller that is done with its
  // string can give it up without a second copy.
  void setName(std::string value) { f_.name = std::move(value); }
  void setIcon(std::string value) { f_.icon = std::move(value); }
  void setColor(std::string value) { f_.color = std::move(value); }
  void setEmoji(std::string value) { f_.emoji = std::move(value); }
  void setDescription(std::string value) { f_.description = std::move(value); }
  void setLastMessageTimestamp(std::int64_t value) { f_.lastMessageTimestamp = value; }
  void setHasUnreadMessages(bool value) { f_.hasUnreadMessages = value; }
  void setNotificationsCount(std::int64_t value) { f_.notificationsCount = value; }
  void setUnviewedMessagesCount(std::int64_t value) { f_.unviewedMessagesCount = value; }
  void setMuted(bool value) { f_.muted = value; }
  void setBlocked(bool value) { f_.blocked = value; }
  void setActive(bool value) { f_.active = value; }
  void setPosition(std::int64_t value) { f_.position = value; }
  void setCategoryId(std::string value) { f_.categoryId = std::move(value); }
  void setCategoryPosition(std::int64_t value) { f_.categoryPosition = value; }
  void setCategoryOpened(bool value) { f_.categoryOpened = value; }
  void setTrustDuduve(TrustDuduve value) { f_.trustDuduve = value; }
  void setOnlineDuduve(OnlineDuduve value) { f_.onlineDuduve = value; }
  void setLoaderActive(bool value) { f_.loaderActive = value; }
  void setLocked(bool value) { f_.locked = value; }
  void setRequiresPermissions(bool value) { f_.requiresPermissions = value; }
  void setLastMessage(LastMessageLine value) { f_.lastMessage = std::move(value); }

  // The 25 members QML reads as the row's JSON; enums by name.
  [[nodiscard]] nlohmann::ordered_json toJsonNode() const;

 private:
  Fields f_;
  shared_models::ColorHashModelPtr colorHash_;
};

using ChatSectionItemPtr = std::shared_ptr<ChatSectionItem>;

// The item lives as long as its last holder, so a row removed from the model stays valid for code
// that still has the pointer.
[[nodiscard]] inline ChatSectionItemPtr initItem(ChatSectionItem::Fields fields) {
  return std::make_shared<ChatSectionItem>(std::move(fields));
}

}  // namespace velkor::chat_section
