#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"

// Notification settings of the settings module: the eleven global choices
// and the per-chat or per-community exemptions ("item id" is the id of that
// chat or community). Text values are the backend's names such as
// "SendAlerts" or "TurnOff"; volume and preview mode are numbers.
namespace velkor::backend::settings {

[[nodiscard]] RpcResponse getAllowNotifications();
[[nodiscard]] RpcResponse setAllowNotifications(bool value);
[[nodiscard]] RpcResponse getOneToOneChats();
[[nodiscard]] RpcResponse setOneToOneChats(const std::string& value);
[[nodiscard]] RpcResponse getGroupChats();
[[nodiscard]] RpcResponse setGroupChats(const std::string& value);
[[nodiscard]] RpcResponse getPersonalMentions();
[[nodiscard]] RpcResponse setPersonalMentions(const std::string& value);
[[nodiscard]] RpcResponse getGlobalMentions();
[[nodiscard]] RpcResponse setGlobalMentions(const std::string& value);
[[nodiscard]] RpcResponse getAllMessages();
[[nodiscard]] RpcResponse setAllMessages(const std::string& value);
[[nodiscard]] RpcResponse getContactRequests();
[[nodiscard]] RpcResponse setContactRequests(const std::string& value);
[[nodiscard]] RpcResponse getIdentityVerificationRequests();
[[nodiscard]] RpcResponse setIdentityVerificationRequests(const std::string& value);
[[nodiscard]] RpcResponse getSoundEnabled();
[[nodiscard]] RpcResponse setSoundEnabled(bool value);
[[nodiscard]] RpcResponse getVolume();
[[nodiscard]] RpcResponse setVolume(std::int64_t value);
[[nodiscard]] RpcResponse getMessagePreview();
[[nodiscard]] RpcResponse setMessagePreview(std::int64_t value);

[[nodiscard]] RpcResponse getExemptionMuteAllMessages(const std::string& id);
[[nodiscard]] RpcResponse getExemptionPersonalMentions(const std::string& id);
[[nodiscard]] RpcResponse getExemptionGlobalMentions(const std::string& id);
[[nodiscard]] RpcResponse getExemptionOtherMessages(const std::string& id);
[[nodiscard]] RpcResponse setExemptions(const std::string& id, bool muteAllMessages,
                                        const std::string& personalMentions,
                                        const std::string& globalMentions,
                                        const std::string& otherMessages);
// "settings_deleteExemptions": no "notifications" in this method's name.
[[nodiscard]] RpcResponse deleteExemptions(const std::string& id);

}  // namespace velkor::backend::settings
