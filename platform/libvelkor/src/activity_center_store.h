#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "sqlite_db.h"

namespace velkor::standin {
class Backend;
}

// The activity-centre notifications of each profile, in the profile store
// (table "activity_notifications", keyed by the profile's key uid), and the
// JSON record the app reads. The backend makes a notification where the
// user should hear of something (a mention, a reply, a group invitation, a
// contact request, ...); one settled elsewhere is marked deleted and pushed
// again. Used with the backend lock held.
namespace velkor::standin::activity_center {

// The type numbers of the app's notification record.
enum Type : int {
  kNewOneToOne = 1,
  kNewPrivateGroupChat = 2,
  kMention = 3,
  kReply = 4,
  kContactRequest = 5,
  kCommunityInvitation = 6,
  kCommunityRequest = 7,
  kCommunityMembershipRequest = 8,
  kCommunityKicked = 9,
  kContactVerification = 10,
  kContactRemoved = 11,
};

// Membership state of a community request (type 8).
enum MembershipState : int { kIdle = 0, kPending = 1, kAccepted = 2, kDeclined = 3 };

// Read filter of the page and count calls.
enum ReadType : int { kRead = 1, kUnread = 2, kAll = 3 };

struct Notification {
  std::string id;
  std::string chatId;
  std::string communityId;
  int membershipState = kIdle;
  int verificationState = 0;
  std::string author;
  int type = 0;
  Json message;                // message JSON, null when none
  Json replyMessage;           // message JSON, null when none
  std::int64_t timestamp = 0;  // milliseconds; orders the pages
  bool read = false;
  bool dismissed = false;
  bool deleted = false;
  bool accepted = false;
  bool seen = false;  // shown in the activity centre once (hasUnseen…)
};

struct NotificationPage {
  std::vector<Notification> notifications;
  std::string cursor;  // "" when nothing older remains
};

class NotificationStore {
 public:
  // `owner` is the profile's key uid.
  NotificationStore(Database& db, std::string owner);

  // Stores the notification, replacing one of the same id.
  void save(const Notification& notification);
  [[nodiscard]] std::optional<Notification> find(const std::string& id);
  // Newest first, not deleted, of the types and read filter given.
  [[nodiscard]] NotificationPage page(const std::vector<std::int64_t>& types, int readType,
                                      const std::string& cursor, std::int64_t limit);
  [[nodiscard]] std::int64_t count(std::int64_t type, int readType);
  // The unread, not deleted notifications of these types about the chat or
  // the community of that id.
  [[nodiscard]] std::vector<Notification> unreadOfChat(const std::string& chatId,
                                                       const std::vector<std::int64_t>& types);
  [[nodiscard]] std::vector<Notification> unreadOfCommunity(const std::string& communityId,
                                                            const std::vector<std::int64_t>& types);
  [[nodiscard]] bool hasUnseen();
  void markAllSeen();
  void markAllRead();

  [[nodiscard]] static Json toJson(const Notification& notification);
  static void ensureSchema(Database& db);

 private:
  [[nodiscard]] std::vector<Notification> unreadWhere(const char* column, const std::string& value,
                                                      const std::vector<std::int64_t>& types);

  Database& db_;
  std::string owner_;
};

// ---- what the other stand-in methods call (backend lock held) --------------

// Stores a notification for the logged-in profile and answers its JSON, for
// a caller that pushes it inside its own "messages.new" event under
// "activityCenterNotifications" and returns it in its reply.
Json store(Backend& backend, const Notification& notification);
// Stores it and pushes it at once in a "messages.new" of its own; answers its JSON.
Json add(Backend& backend, const Notification& notification);
// Marks the notification deleted and answers its JSON (to push again); null
// when the profile has no such notification.
Json markDeleted(Backend& backend, const std::string& id);
// The same, pushed at once in a "messages.new" of its own.
Json markDeletedAndPush(Backend& backend, const std::string& id);
// The logged-in profile's notification of that id.
[[nodiscard]] std::optional<Notification> find(Backend& backend, const std::string& id);
// Sets a notification's read flag; false when there is none.
bool setRead(Backend& backend, const std::string& id, bool read);

// What the person has seen for themselves is no longer news: each marks the
// notifications it names read and answers them as now stored (to push).
// The chat was read: its new chat, mentions and replies.
Json markChatRead(Backend& backend, const std::string& chatId);
// These messages were seen: the mentions and replies they are.
Json markMessagesRead(Backend& backend, const std::vector<std::string>& messageIds);
// The person joins or asks to join the community: its invitations.
Json markInvitationsRead(Backend& backend, const std::string& communityId);
// Pushes the notifications in a "messages.new" of their own; none, nothing.
void pushAll(Backend& backend, const Json& notifications);

// What accepting (true) or dismissing (false) a notification of a type also
// does (a contact request is accepted or declined); answers members to merge
// into the call's reply, or null. Registered by the owner of that type when
// its method table is built.
using DecisionHook = std::function<Json(Backend&, const Notification&, bool accepted)>;
void setDecisionHook(int type, DecisionHook hook);
// The hook of a type; empty when none is registered.
[[nodiscard]] DecisionHook decisionHook(int type);

}  // namespace velkor::standin::activity_center
