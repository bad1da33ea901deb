// Group chats: creating, joining, members, names, details and admins.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/global/utils.h"
#include "app_service/service/chat/service.h"
#include "backend/chat/chat.h"
#include "backend/chat/group_chat.h"
#include "backend/rpc_core.h"
#include "logging/logger.h"

namespace velkor::chat {

namespace {

using Json = nlohmann::ordered_json;

// Each operation calls the backend and, on success, announces the change on the event bus.
// Renaming, editing details and granting admin rights also update the stored chat first, while
// adding and removing members only emit events. Apart from creating a group, where the returned
// flag carries the outcome, failures reach the screens through groupChangeFailed. That holds both
// for an error inside the reply and for an exception.
const logging::Logger kLog{"chat-service"};

// Reads response.error without testing it, so call this only after the error is known to be set.
std::string replyError(const RpcResponse& response, const std::string& chatId) {
  return response.error->message + " chatId=" + chatId;
}

// The crop data with "imagePath" as a local path.
std::string withLocalImagePath(const std::string& imageJson) {
  // Text that is not valid JSON throws here, and the caller's catch turns that into a failed
  // "edit".
  Json image = Json::parse(imageJson);
  // Without this check, operator[] would insert a null "imagePath" for a missing key and the
  // string conversion would then fail with a less clear reason.
  if (!image.is_object() || !image.contains("imagePath"))
    throw std::runtime_error("the image has no \"imagePath\"");
  // Only this one value is replaced; the other crop fields go back out as they came, in the same
  // order. A value that is not a string throws.
  image["imagePath"] = global::Utils::formatImagePath(image["imagePath"].get<std::string>());
  return image.dump();
}

}  // namespace

std::pair<ChatDto, bool> ChatService::createGroupChat(const std::string& communityId,
                                                      const std::string& groupName,
                                                      const std::vector<std::string>& members) {
  // Set up front so that an exception from the backend call or from reading the reply still
  // returns an empty chat and false.
  std::pair<ChatDto, bool> result{ChatDto{}, false};
  try {
    result =
        createChatFromResponse(backend::chat::createGroupChat(communityId, groupName, members));
    // The event goes out only for a chat that was really obtained. Otherwise the caller learns of
    // the failure from the false flag, as no failure event is sent here.
    if (result.second) {
      auto args = std::make_shared<ChatCreatedArgs>();
      args->chat = result.first;
      events_.emit(kEventChatCreated, args);
    }
  } catch (const std::exception& e) {
    kLog.error("error while creating group chat", {{"msg", e.what()}});
  }
  return result;
}

std::pair<ChatDto, bool> ChatService::createGroupChatFromInvitation(const std::string& groupName,
                                                                    const std::string& chatId,
                                                                    const std::string& adminPK) {
  std::pair<ChatDto, bool> result{ChatDto{}, false};
  try {
    // The member list is copied before the backend call, so the comparison below does not depend
    // on what createChatFromResponse does to chats_. A reference into the table could show the new
    // list on both sides.
    const auto stored = chats_.find(chatId);
    const bool known = stored != chats_.end();
    const std::vector<ChatMember> before =
        known ? stored->second.members : std::vector<ChatMember>{};
    result = createChatFromResponse(
        backend::chat::createGroupChatFromInvitation(groupName, chatId, adminPK));
    // Three outcomes: no group gives a failed "join"; a chat already stored whose members differ
    // gives a members-changed event; a chat not stored before, or one with an unchanged list,
    // gives no event from here. The vectors are compared element by element, so the same members
    // in another order also count as a change.
    if (!result.second) {
      groupChangeFailed(chatId, "join", "the backend answered no group");
    } else if (known && before != result.first.members) {
      // The member list learns that this member joined.
      auto changed = std::make_shared<ChatMembersChangedArgs>();
      changed->chatId = chatId;
      changed->members = result.first.members;
      events_.emit(kEventChatMembersChanged, changed);
    }
  } catch (const std::exception& e) {
    kLog.error("error while creating group from invitation: ", {{"msg", e.what()}});
    groupChangeFailed(chatId, "join", backend::reasonOf(e));
  }
  return result;
}

void ChatService::addGroupMembers(const std::string& communityId, const std::string& chatId,
                                  const std::vector<std::string>& members) {
  try {
    const auto response = backend::chat::addMembers(communityId, chatId, members);
    // An error in the reply does not throw, so it needs its own check beside the catch below. Both
    // paths report the same change name, "addMembers".
    if (response.error) {
      groupChangeFailed(chatId, "addMembers", response.error->message);
      return;
    }
    auto args = std::make_shared<ChatMembersAddedArgs>();
    args->chatId = chatId;
    // The event carries the ids that were asked for, not ids read from the reply. The stored
    // member list is not touched here.
    args->ids = members;
    events_.emit(kEventChatMemberAdded, args);
  } catch (const std::exception& e) {
    kLog.error("error while adding group members: ", {{"msg", e.what()}});
    groupChangeFailed(chatId, "addMembers", backend::reasonOf(e));
  }
}

void ChatService::removeMemberFromGroupChat(const std::string& communityId,
                                            const std::string& chatId, const std::string& pubKey) {
  try {
    const auto response = backend::chat::removeMember(communityId, chatId, pubKey);
    // Returning here keeps the removal event from being sent for a member the backend refused to
    // remove.
    if (response.error) {
      groupChangeFailed(chatId, "removeMember", response.error->message);
      return;
    }
    auto args = std::make_shared<ChatMemberRemovedArgs>();
    args->chatId = chatId;
    args->id = pubKey;
    events_.emit(kEventChatMemberRemoved, args);
  } catch (const std::exception& e) {
    kLog.error("error while removing member from group: ", {{"msg", e.what()}});
    groupChangeFailed(chatId, "removeMember", backend::reasonOf(e));
  }
}

void ChatService::removeMembersFromGroupChat(const std::string& communityId,
                                             const std::string& chatId,
                                             const std::vector<std::string>& members) {
  try {
    // One backend call per key. removeMemberFromGroupChat catches its own exceptions, so one
    // failure does not stop the rest: with three keys and the second refused, two removals and one
    // failed "removeMember" are announced. An empty list does nothing.
    for (const std::string& key : members) removeMemberFromGroupChat(communityId, chatId, key);
  } catch (const std::exception& e) {
    kLog.error("error while removing members from group: ", {{"msg", e.what()}});
  }
}

void ChatService::renameGroupChat(const std::string& communityId, const std::string& chatId,
                                  const std::string& newName) {
  try {
    const auto response = backend::chat::renameChat(communityId, chatId, newName);
    if (response.error) {
      kLog.error("error while renaming group chat", {{"msg", replyError(response, chatId)}});
      groupChangeFailed(chatId, "rename", response.error->message);
      return;
    }
    // Works on a copy and hands it to updateOrAddChat, instead of writing to the table directly.
    // at() throws for an id that is not in chats_, which leads to the catch below.
    ChatDto chat = chats_.at(chatId);
    chat.name = newName;
    updateOrAddChat(chat);
    auto args = std::make_shared<ChatRenameArgs>();
    args->id = chatId;
    args->newName = newName;
    events_.emit(kEventChatRenamed, args);
  } catch (const std::exception& e) {
    kLog.error("error while renaming group chat: ", {{"msg", e.what()}});
    groupChangeFailed(chatId, "rename", backend::reasonOf(e));
  }
}

void ChatService::updateGroupChatDetails(const std::string& communityId, const std::string& chatId,
                                         const std::string& name, const std::string& color,
                                         const std::string& imageJson) {
  try {
    // Done before the backend call, so unusable image data fails the edit while nothing has been
    // sent yet.
    const std::string image = withLocalImagePath(imageJson);
    const auto response = backend::chat::editChat(communityId, chatId, name, color, image);
    if (response.error) {
      kLog.error("error while editing group chat details", {{"msg", replyError(response, chatId)}});
      groupChangeFailed(chatId, "edit", response.error->message);
      return;
    }
    // Only the icon is taken from the reply; name and colour come from the arguments. A reply
    // without a result is read as a JSON null.
    const ChatDto edited = toChatDto(response.result ? *response.result : Json());
    ChatDto chat = chats_.at(chatId);
    chat.name = name;
    chat.color = color;
    chat.icon = edited.icon;
    updateOrAddChat(chat);
    auto args = std::make_shared<ChatUpdateDetailsArgs>();
    args->id = chatId;
    args->newName = name;
    args->newColor = color;
    // Listeners get the icon the backend answered with, not the local path that was sent.
    args->newImage = edited.icon;
    events_.emit(kEventGroupChatDetailsUpdated, args);
  } catch (const std::exception& e) {
    kLog.error("error while updating group chat: ", {{"msg", e.what()}});
    groupChangeFailed(chatId, "edit", backend::reasonOf(e));
  }
}

void ChatService::makeAdmin(const std::string& communityId, const std::string& chatId,
                            const std::string& pubKey) {
  try {
    const auto response = backend::chat::makeAdmin(communityId, chatId, pubKey);
    if (response.error) {
      groupChangeFailed(chatId, "makeAdmin", response.error->message);
      return;
    }
    // A reference, unlike the copy made in renameGroupChat, so the role set below lands straight
    // in chats_.
    ChatDto& chat = chats_.at(chatId);
    const auto member = std::find_if(chat.members.begin(), chat.members.end(),
                                     [&](const ChatMember& m) { return m.id == pubKey; });
    // A key that is not among the stored members ends here, with neither a role change nor an
    // event.
    if (member == chat.members.end()) return;
    member->role = MemberRole::Admin;
    auto args = std::make_shared<ChatMemberUpdatedArgs>();
    args->chatId = chatId;
    args->id = member->id;
    args->role = MemberRole::Admin;
    // The event describes the member's whole state, so the joined flag is passed on unchanged
    // beside the new role.
    args->joined = member->joined;
    // The member list reads the group's copy: both must say the same.
    if (ChannelGroupDto* group = findGroup(groupIdOf(chat)); group != nullptr) {
      // The group holds its own ChatDto objects, so changing chats_ does not change them. The
      // break leaves only the member loop; the search over the group's chats goes on.
      for (ChatDto& copy : group->chats) {
        if (copy.id != chatId) continue;
        for (ChatMember& m : copy.members) {
          if (m.id != pubKey) continue;
          m.role = MemberRole::Admin;
          break;
        }
      }
    }
    // Sent after both copies are changed, so a listener that looks the member up finds the new
    // role. It is also sent when no group was found.
    events_.emit(kEventChatMemberUpdated, args);
  } catch (const std::exception& e) {
    kLog.error("error while making user admin: ", {{"msg", e.what()}});
    groupChangeFailed(chatId, "makeAdmin", backend::reasonOf(e));
  }
}

// The change argument tells listeners which operation failed: "join", "addMembers",
// "removeMember", "rename", "edit" or "makeAdmin". The error text is the reply's own message, the
// reason drawn from an exception, or a fixed text when joining yields no group.
void ChatService::groupChangeFailed(const std::string& chatId, const std::string& change,
                                    const std::string& error) {
  auto args = std::make_shared<GroupChatChangeFailedArgs>();
  args->chatId = chatId;
  args->change = change;
  args->error = error;
  events_.emit(kEventGroupChatChangeFailed, args);
}

}  // namespace velkor::chat
