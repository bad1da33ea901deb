/*
 * Reads and writes the notification choices by turning each call into one JSON-RPC request through
 * rpc() and handing back the reply as received. Nothing is cached or checked here: a setter's
 * value goes out as given, and a getter asks the backend again each time. The functions share no
 * state and need no order among themselves. A failed call surfaces as an RpcException, so a
 * returned reply carries no error to test for.
 */
#include "backend/settings/notifications.h"

#include "backend/rpc_call.h"

namespace velkor::backend::settings {

RpcResponse getAllowNotifications() { return rpc("settings_notificationsGetAllowNotifications"); }
// The value travels as a JSON boolean, whereas the chat and mention setters below send text.
RpcResponse setAllowNotifications(bool value) {
  return rpc("settings_notificationsSetAllowNotifications", value);
}
RpcResponse getOneToOneChats() { return rpc("settings_notificationsGetOneToOneChats"); }
// The text is not compared with the backend's names here, so a misspelt choice still goes out as
// typed.
RpcResponse setOneToOneChats(const std::string& value) {
  return rpc("settings_notificationsSetOneToOneChats", value);
}
RpcResponse getGroupChats() { return rpc("settings_notificationsGetGroupChats"); }
RpcResponse setGroupChats(const std::string& value) {
  return rpc("settings_notificationsSetGroupChats", value);
}
RpcResponse getPersonalMentions() { return rpc("settings_notificationsGetPersonalMentions"); }
RpcResponse setPersonalMentions(const std::string& value) {
  return rpc("settings_notificationsSetPersonalMentions", value);
}
RpcResponse getGlobalMentions() { return rpc("settings_notificationsGetGlobalMentions"); }
RpcResponse setGlobalMentions(const std::string& value) {
  return rpc("settings_notificationsSetGlobalMentions", value);
}
RpcResponse getAllMessages() { return rpc("settings_notificationsGetAllMessages"); }
RpcResponse setAllMessages(const std::string& value) {
  return rpc("settings_notificationsSetAllMessages", value);
}
RpcResponse getContactRequests() { return rpc("settings_notificationsGetContactRequests"); }
RpcResponse setContactRequests(const std::string& value) {
  return rpc("settings_notificationsSetContactRequests", value);
}
RpcResponse getIdentityVerificationRequests() {
  return rpc("settings_notificationsGetIdentityVerificationRequests");
}
RpcResponse setIdentityVerificationRequests(const std::string& value) {
  return rpc("settings_notificationsSetIdentityVerificationRequests", value);
}
RpcResponse getSoundEnabled() { return rpc("settings_notificationsGetSoundEnabled"); }
RpcResponse setSoundEnabled(bool value) {
  return rpc("settings_notificationsSetSoundEnabled", value);
}
RpcResponse getVolume() { return rpc("settings_notificationsGetVolume"); }
// Sent as a JSON number without clamping: 150 or -1 would go out unchanged, so the caller keeps
// the range.
RpcResponse setVolume(std::int64_t value) { return rpc("settings_notificationsSetVolume", value); }
RpcResponse getMessagePreview() { return rpc("settings_notificationsGetMessagePreview"); }
RpcResponse setMessagePreview(std::int64_t value) {
  return rpc("settings_notificationsSetMessagePreview", value);
}

// The backend's names shorten "Exemption" to "Ex" in these four getters but not in the setter; the
// strings must stay as spelt, because the request finds its method by them.
RpcResponse getExemptionMuteAllMessages(const std::string& id) {
  return rpc("settings_notificationsGetExMuteAllMessages", id);
}
RpcResponse getExemptionPersonalMentions(const std::string& id) {
  return rpc("settings_notificationsGetExPersonalMentions", id);
}
RpcResponse getExemptionGlobalMentions(const std::string& id) {
  return rpc("settings_notificationsGetExGlobalMentions", id);
}
RpcResponse getExemptionOtherMessages(const std::string& id) {
  return rpc("settings_notificationsGetExOtherMessages", id);
}
RpcResponse setExemptions(const std::string& id, bool muteAllMessages,
                          const std::string& personalMentions, const std::string& globalMentions,
                          const std::string& otherMessages) {
  // The params are positional and the last three are all texts, so two swapped arguments still
  // compile and land under the wrong kind of message. All four choices go out together: to change
  // one, the caller passes the other three with their present values. For example, id "c1", no
  // mute and alerts for personal mentions alone gives ["c1", false, "SendAlerts", "TurnOff",
  // "TurnOff"].
  return rpc("settings_notificationsSetExemptions", id, muteAllMessages, personalMentions,
             globalMentions, otherMessages);
}
RpcResponse deleteExemptions(const std::string& id) { return rpc("settings_deleteExemptions", id); }

}  // namespace velkor::backend::settings
