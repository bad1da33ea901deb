#pragma once

#include <string>
#include <vector>

#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/shared/value_error.h"
#include "codecs/chat/chat_member.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::message {
struct MessageDto;
}

namespace velkor::chat_section {

using shared::unimplemented;

// How the chat content module, the chat section and the member list's view
// and controller reach a users module. Every default body raises
// ValueError. GUI thread only.
class UsersInterface {
 public:
  UsersInterface() = default;
  UsersInterface(const UsersInterface&) = delete;
  UsersInterface& operator=(const UsersInterface&) = delete;
  virtual ~UsersInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  virtual bool isLoaded() { unimplemented(); }
  virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  virtual void onNewMessagesLoaded(const std::vector<message::MessageDto>& /*messages*/) {
    unimplemented();
  }
  virtual void contactNicknameChanged(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& /*updates*/) {
    unimplemented();
  }
  virtual void contactUpdated(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void userProfileUpdated() { unimplemented(); }
  virtual void loggedInUserImageChanged() { unimplemented(); }
  virtual void onMembersChanged(const std::vector<chat::ChatMember>& /*members*/) {
    unimplemented();
  }
  virtual void onChatMembersAdded(const std::vector<std::string>& /*ids*/) { unimplemented(); }
  virtual void onChatMemberRemoved(const std::string& /*id*/) { unimplemented(); }
  virtual void onChatMemberUpdated(const std::string& /*id*/, chat::MemberRole /*role*/,
                                   bool /*joined*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void addGroupMembers(const std::vector<std::string>& /*keys*/) { unimplemented(); }
  virtual void removeGroupMembers(const std::vector<std::string>& /*keys*/) { unimplemented(); }
  virtual void updateMembersList() { unimplemented(); }
};

}  // namespace velkor::chat_section
