/*
 * Keeps the facts about one open chat in a single Values record and exposes them to QML as
 * properties. A chat is loaded whole through setChatDetails, which emits no signal; later changes
 * come through the single setters, which share one helper that stores the value and emits the
 * matching signal. The getters read the same record, so they show whatever was stored last.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// The facts shown at the top of one open chat. Every setter announces its
// call, changed or not. Owned by the chat content view; GUI thread only.
class ChatDetails : public qml::Bridged<ChatDetails> {
 public:
  // The defaults matter: setChatDetails copies nothing over from the previous record, so a field
  // left unset here shows as empty, 0 or false.
  struct Values {
    std::string id;
    std::int64_t type = 0;
    bool belongsToCommunity = false;
    bool isUsersListAvailable = false;
    std::string name;
    std::string icon;
    std::string color;
    std::string description;
    std::string emoji;
    bool hasUnreadMessages = false;
    // Kept in 64 bits like type and position; the getters narrow all three to int.
    std::int64_t notificationsCount = 0;
    bool muted = false;
    std::int64_t position = 0;
    bool isUntrustworthy = false;
    // QML reads it as isContact, but the getter, setter and signal call it mutual contact.
    bool isContact = false;
    // Only `setActive` sets it; `setChatDetails` clears it whatever it is given.
    bool active = false;
    bool blocked = false;
  };

  // These names serve twice: the type description registers them as signals and the setters emit
  // them. Using the constants in both places keeps the two from drifting apart.
  static constexpr std::string_view kNameChanged = "nameChanged";
  static constexpr std::string_view kIconChanged = "iconChanged";
  static constexpr std::string_view kColorChanged = "colorChanged";
  static constexpr std::string_view kEmojiChanged = "emojiChanged";
  static constexpr std::string_view kDescriptionChanged = "descriptionChanged";
  static constexpr std::string_view kHasUnreadMessagesChanged = "hasUnreadMessagesChanged";
  static constexpr std::string_view kNotificationCountChanged = "notificationCountChanged";
  static constexpr std::string_view kMutedChanged = "mutedChanged";
  static constexpr std::string_view kPositionChanged = "positionChanged";
  static constexpr std::string_view kIsMutualContactChanged = "isMutualContactChanged";
  static constexpr std::string_view kIsUntrustworthyChanged = "isUntrustworthyChanged";
  static constexpr std::string_view kActiveChanged = "activeChanged";
  static constexpr std::string_view kBlockedChanged = "blockedChanged";

  [[nodiscard]] static const qml::BridgedType<ChatDetails>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ChatDetails> newChatDetails();

  // Takes every value; the active flag starts false.
  void setChatDetails(Values values);

  [[nodiscard]] std::string getId() const { return v_.id; }
  // QML's property is an Int, so the stored 64-bit value is narrowed here; a value within int's
  // range comes through unchanged.
  [[nodiscard]] int getType() const { return static_cast<int>(v_.type); }
  [[nodiscard]] bool getBelongsToCommunity() const { return v_.belongsToCommunity; }
  [[nodiscard]] bool getIsUsersListAvailable() const { return v_.isUsersListAvailable; }
  [[nodiscard]] std::string getName() const { return v_.name; }
  [[nodiscard]] std::string getIcon() const { return v_.icon; }
  [[nodiscard]] std::string getColor() const { return v_.color; }
  [[nodiscard]] std::string getEmoji() const { return v_.emoji; }
  [[nodiscard]] std::string getDescription() const { return v_.description; }
  [[nodiscard]] bool getHasUnreadMessages() const { return v_.hasUnreadMessages; }
  [[nodiscard]] int getNotificationCount() const { return static_cast<int>(v_.notificationsCount); }
  [[nodiscard]] bool getMuted() const { return v_.muted; }
  [[nodiscard]] int getPosition() const { return static_cast<int>(v_.position); }
  [[nodiscard]] bool getIsMutualContact() const { return v_.isContact; }
  [[nodiscard]] bool getIsUntrustworthy() const { return v_.isUntrustworthy; }
  [[nodiscard]] bool isActive() const { return v_.active; }
  [[nodiscard]] bool getBlocked() const { return v_.blocked; }

  // The setters take strings by value and move them into the record, so a temporary is not copied.
  void setName(std::string value) { set(v_.name, std::move(value), kNameChanged); }
  void setIcon(std::string value) { set(v_.icon, std::move(value), kIconChanged); }
  void setColor(std::string value) { set(v_.color, std::move(value), kColorChanged); }
  void setEmoji(std::string value) { set(v_.emoji, std::move(value), kEmojiChanged); }
  void setDescription(std::string value) {
    set(v_.description, std::move(value), kDescriptionChanged);
  }
  void setHasUnreadMessages(bool value) {
    set(v_.hasUnreadMessages, value, kHasUnreadMessagesChanged);
  }
  // The parameter is 64-bit to match the field exactly, as the helper's template needs, though the
  // getter returns an int.
  void setNotificationCount(std::int64_t value) {
    set(v_.notificationsCount, value, kNotificationCountChanged);
  }
  void setMuted(bool value) { set(v_.muted, value, kMutedChanged); }
  void setIsMutualContact(bool value) { set(v_.isContact, value, kIsMutualContactChanged); }
  void setIsUntrustworthy(bool value) { set(v_.isUntrustworthy, value, kIsUntrustworthyChanged); }
  void setActive(bool value) { set(v_.active, value, kActiveChanged); }
  void setBlocked(bool value) { set(v_.blocked, value, kBlockedChanged); }

 private:
  // T is deduced from the field and from the value, and both must give the same type. A bool field
  // with a bool works; a std::int64_t field with an int does not compile.
  template <typename T>
  void set(T& field, T value, std::string_view signal) {
    // Stored before the signal goes out, so a handler that reads the property back gets the new
    // value. No comparison is made: setting muted to true twice emits mutedChanged twice.
    field = std::move(value);
    emitSignal(signal);
  }

  Values v_;
};

}  // namespace velkor::chat_section
