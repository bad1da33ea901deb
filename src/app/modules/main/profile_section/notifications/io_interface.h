#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/community/community_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::notifications {

using shared::unimplemented;

// The notification exemptions page's access interface. GUI thread only.
class NotificationsInterface {
 public:
  NotificationsInterface() = default;
  NotificationsInterface(const NotificationsInterface&) = delete;
  NotificationsInterface& operator=(const NotificationsInterface&) = delete;
  virtual ~NotificationsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void sendTestNotification(const std::string& /*title*/, const std::string& /*message*/) {
    unimplemented();
  }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  virtual void saveExemptions(const std::string& /*itemId*/, bool /*muteAllMessages*/,
                              const std::string& /*personalMentions*/,
                              const std::string& /*globalMentions*/,
                              const std::string& /*otherMessages*/) {
    unimplemented();
  }
  virtual void addCommunity(const community::CommunityDto& /*community*/) { unimplemented(); }
  virtual void editCommunity(const community::CommunityDto& /*community*/) { unimplemented(); }
  virtual void removeItemWithId(const std::string& /*itemId*/) { unimplemented(); }
  // A left chat or community: its row goes whatever happens to its stored rules.
  virtual void removeLeftItem(const std::string& /*itemId*/) { unimplemented(); }
  virtual void addChat(const chat::ChatDto& /*chat*/) { unimplemented(); }
  virtual void addChat(const std::string& /*chatId*/) { unimplemented(); }
  virtual void setName(const std::string& /*itemId*/, const std::string& /*name*/) {
    unimplemented();
  }
};

}  // namespace velkor::profile_section::notifications
