// What the settings calls send, and how their failures come back.
#include "backend/settings/notifications.h"
#include "backend/settings/settings.h"
#include "calls_table.h"

namespace velkor::backend::settings {
namespace {

using test::CallCase;

// Rows are positional: name, call, method, expected params. The saveSettings rows cover Json,
// std::string, literal and bool values. A string literal converts to bool more readily than to
// std::string, so "true" must be shown to arrive quoted. Method names cannot be derived from
// function names: getExemptionPersonalMentions maps to
// settings_notificationsGetExPersonalMentions, and deleteExemptions has no notifications part. The
// setUserDuduve call takes one argument yet sends two, the second an empty string. In
// setExemptions the three alert texts differ, so swapping any two would change the expected text.
const CallCase kCases[] = {
    {"getSettings", [] { return getSettings(); }, "settings_getSettings", "[]"},
    {"saveSettingsJson",
     [] { return saveSettings("pinned-mailservers", Json::parse(R"({"zuvo.prod":"node-1"})")); },
     "settings_saveSetting", R"(["pinned-mailservers",{"zuvo.prod":"node-1"}])"},
    {"saveSettingsText", [] { return saveSettings("currency", std::string("usd")); },
     "settings_saveSetting", R"(["currency","usd"])"},
    {"saveSettingsTextTrueStaysText", [] { return saveSettings("bio", "true"); },
     "settings_saveSetting", R"(["bio","true"])"},
    {"saveSettingsBoolKeyWithQuestionMark", [] { return saveSettings("use-mailservers?", true); },
     "settings_saveSetting", R"(["use-mailservers?",true])"},
    {"saveSettingsBoolFalse", [] { return saveSettings("auto-message-enabled?", false); },
     "settings_saveSetting", R"(["auto-message-enabled?",false])"},
    {"getSocialLinks", [] { return getSocialLinks(); }, "settings_getSocialLinks", "[]"},
    {"addOrReplaceSocialLinks",
     [] {
       // The parsed array is one argument, so the expected text has two pairs of square brackets:
       // the outer pair is params and the inner pair is the list of links. With a single link,
       // dropping a level would leave [{...}], which is still valid JSON but a different request,
       // so the brackets need care when this row is edited.
       return addOrReplaceSocialLinks(Json::parse(R"([{"text":"twitter","url":"x","icon":"i"}])"));
     },
     "settings_addOrReplaceSocialLinks", R"([[{"text":"twitter","url":"x","icon":"i"}]])"},
    {"setUserDuduve", [] { return setUserDuduve(2); }, "zuvoext_setUserDuduve", R"([2,""])"},

    {"getAllowNotifications", [] { return getAllowNotifications(); },
     "settings_notificationsGetAllowNotifications", "[]"},
    {"setAllowNotifications", [] { return setAllowNotifications(false); },
     "settings_notificationsSetAllowNotifications", "[false]"},
    {"getOneToOneChats", [] { return getOneToOneChats(); },
     "settings_notificationsGetOneToOneChats", "[]"},
    {"setOneToOneChats", [] { return setOneToOneChats("SendAlerts"); },
     "settings_notificationsSetOneToOneChats", R"(["SendAlerts"])"},
    {"getGroupChats", [] { return getGroupChats(); }, "settings_notificationsGetGroupChats", "[]"},
    {"setGroupChats", [] { return setGroupChats("TurnOff"); },
     "settings_notificationsSetGroupChats", R"(["TurnOff"])"},
    {"getPersonalMentions", [] { return getPersonalMentions(); },
     "settings_notificationsGetPersonalMentions", "[]"},
    {"setPersonalMentions", [] { return setPersonalMentions("DeliverQuietly"); },
     "settings_notificationsSetPersonalMentions", R"(["DeliverQuietly"])"},
    {"getGlobalMentions", [] { return getGlobalMentions(); },
     "settings_notificationsGetGlobalMentions", "[]"},
    {"setGlobalMentions", [] { return setGlobalMentions("SendAlerts"); },
     "settings_notificationsSetGlobalMentions", R"(["SendAlerts"])"},
    {"getAllMessages", [] { return getAllMessages(); }, "settings_notificationsGetAllMessages",
     "[]"},
    {"setAllMessages", [] { return setAllMessages("TurnOff"); },
     "settings_notificationsSetAllMessages", R"(["TurnOff"])"},
    {"getContactRequests", [] { return getContactRequests(); },
     "settings_notificationsGetContactRequests", "[]"},
    {"setContactRequests", [] { return setContactRequests("SendAlerts"); },
     "settings_notificationsSetContactRequests", R"(["SendAlerts"])"},
    {"getIdentityVerificationRequests", [] { return getIdentityVerificationRequests(); },
     "settings_notificationsGetIdentityVerificationRequests", "[]"},
    {"setIdentityVerificationRequests",
     [] { return setIdentityVerificationRequests("SendAlerts"); },
     "settings_notificationsSetIdentityVerificationRequests", R"(["SendAlerts"])"},
    {"getSoundEnabled", [] { return getSoundEnabled(); }, "settings_notificationsGetSoundEnabled",
     "[]"},
    {"setSoundEnabled", [] { return setSoundEnabled(true); },
     "settings_notificationsSetSoundEnabled", "[true]"},
    {"getVolume", [] { return getVolume(); }, "settings_notificationsGetVolume", "[]"},
    {"setVolumeSendsNumber", [] { return setVolume(50); }, "settings_notificationsSetVolume",
     "[50]"},
    {"getMessagePreview", [] { return getMessagePreview(); },
     "settings_notificationsGetMessagePreview", "[]"},
    {"setMessagePreviewSendsNumber", [] { return setMessagePreview(2); },
     "settings_notificationsSetMessagePreview", "[2]"},
    {"getExemptionMuteAllMessages", [] { return getExemptionMuteAllMessages("chat-1"); },
     "settings_notificationsGetExMuteAllMessages", R"(["chat-1"])"},
    {"getExemptionPersonalMentions", [] { return getExemptionPersonalMentions("chat-1"); },
     "settings_notificationsGetExPersonalMentions", R"(["chat-1"])"},
    {"getExemptionGlobalMentions", [] { return getExemptionGlobalMentions("0xcommunity"); },
     "settings_notificationsGetExGlobalMentions", R"(["0xcommunity"])"},
    {"getExemptionOtherMessages", [] { return getExemptionOtherMessages("chat-1"); },
     "settings_notificationsGetExOtherMessages", R"(["chat-1"])"},
    {"setExemptions",
     [] { return setExemptions("chat-1", true, "SendAlerts", "TurnOff", "DeliverQuietly"); },
     "settings_notificationsSetExemptions",
     R"(["chat-1",true,"SendAlerts","TurnOff","DeliverQuietly"])"},
    {"deleteExemptions", [] { return deleteExemptions("chat-1"); }, "settings_deleteExemptions",
     R"(["chat-1"])"},
};

// Adds nothing to the base; it exists so that the tests and the instantiation below share a suite
// name that belongs to the settings table alone.
class SettingsCallsTest : public test::CallTableTest {};

// Each row becomes a separate test, so one wrong method name or params text fails under its own
// row and does not stop the others.
TEST_P(SettingsCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// The same rows run again for the failure path, including the getters, so a call added to the
// table is covered both ways without writing another test. A new call therefore needs only a new
// row.
TEST_P(SettingsCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

// ValuesIn takes the whole array, so a row added to kCases is picked up without a change here. The
// first argument prefixes the full test names, and test::caseName supplies the part after the
// slash; two rows must not end up with the same suffix.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsCallsTest, ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend::settings
