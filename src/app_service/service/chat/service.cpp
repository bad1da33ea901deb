#include "app_service/service/chat/service.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/tasks/qt/finish.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/service/chat/async_tasks/chat_task_args.h"
#include "app_service/service/contacts/service.h"
#include "backend/chat/chat.h"
#include "codecs/community/community_dto.h"
#include "logging/logger.h"

namespace velkor::chat {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"chat-service"};

std::string personalGroupId() { return global::GlobalSingleton::userProfile().getPubKey(); }

// A copy of a group's JSON without the chats that cannot be read, and those
// that can, in order. Each left out is logged: one broken chat must not cost
// the user the whole section.
std::vector<ChatDto> readableChats(const std::string& groupId, Json& chatsJson) {
  std::vector<ChatDto> read;
  Json kept = Json::object();
  for (const auto& [key, value] : chatsJson.items()) {
    try {
      read.push_back(toChatDto(value));
      kept[key] = value;
    } catch (const std::exception& e) {
      kLog.warn("skipping a chat that cannot be read",
                {{"channelGroupId", groupId}, {"chatId", key}, {"error", e.what()}});
    }
  }
  chatsJson = std::move(kept);
  return read;
}

}  // namespace

const qml::BridgedType<ChatService>& ChatService::bridgedType() {
  using B = qml::BridgedType<ChatService>;
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot(std::string(kChannelGroupsSlot),
                               &ChatService::onAsyncGetChannelGroupsResponse, {"response"})},
                      {}};
  return type;
}

ChatService::ChatService(core::EventEmitter& events, core::ThreadPool& threadpool,
                         contacts::ContactsService& contactService)
    : threadpool_(threadpool), events_(events), contactService_(contactService) {}

ChatService::~ChatService() {
  if (subscription_) events_.disconnect(*subscription_);
}

std::shared_ptr<ChatService> ChatService::newService(core::EventEmitter& events,
                                                     core::ThreadPool& threadpool,
                                                     contacts::ContactsService& contactService) {
  return qml::makeBridged<ChatService>(events, threadpool, contactService);
}

void ChatService::init() {
  doConnect();
  asyncGetChannelGroups();
}

void ChatService::doConnect() {
  if (subscription_) return;
  subscription_ = core::HandlerId::generate();
  events_.onUsingUUID(*subscription_,
                      core::signalEvent<core::MessageSignal>(core::SignalType::MessagesNew),
                      [this](const core::MessageSignal& signal) { handleMessagesNew(signal); });
  events_.onUsingUUID(*subscription_, contacts::kEventChatRequestUpdateAfterSend,
                      [this](const contacts::RpcResponseArgs& payload) {
                        (void)processMessageUpdateAfterSend(payload.response);
                      });
}

// ---- loading ----

void ChatService::asyncGetChannelGroups() {
  try {
    AsyncGetChannelGroupsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kChannelGroupsSlot);
    threadpool_.start(arg, &asyncGetChannelGroupsTask);
  } catch (const std::exception& e) {
    kLog.error("error get channel groups: ", {{"errDesription", e.what()}});
    events_.emit(kEventChannelGroupsLoadingFailed);
  }
}

void ChatService::onAsyncGetChannelGroupsResponse(const std::string& response) {
  try {
    const Json parsed = Json::parse(response);
    if (!parsed.is_object()) throw std::runtime_error("the answer is not a JSON object");
    if (const auto error = parsed.find("error");
        error != parsed.end() && error->is_string() && !error->get<std::string>().empty()) {
      throw std::runtime_error(error->get<std::string>());
    }
    const auto groups = parsed.find("channelGroups");
    if (groups == parsed.end() || groups->is_null())
      throw std::runtime_error("No channel groups returned");
    hydrateChannelGroups(*groups);
  } catch (const std::exception& e) {
    kLog.error("error get channel groups: ", {{"errDesription", e.what()}});
    events_.emit(kEventChannelGroupsLoadingFailed);
    return;
  }
  auto args = std::make_shared<ChannelGroupsArgs>();
  args->channelGroups = getChannelGroups();
  events_.emit(kEventChannelGroupsLoaded, args);
}

void ChatService::hydrateChannelGroups(const Json& groups) {
  if (!groups.is_object()) throw std::runtime_error("the channel groups are not a JSON object");
  std::vector<ChatDto> loaded;
  for (const auto& [key, value] : groups.items()) {
    const auto chats = value.is_object() ? value.find("chats") : value.end();
    if (!value.is_object() || chats == value.end() || !chats->is_object()) {
      kLog.warn("skipping a channel group without chats", {{"channelGroupId", key}});
      continue;
    }
    Json groupJson = value;
    std::vector<ChatDto> groupChats = readableChats(key, groupJson["chats"]);
    ChannelGroupDto group;
    try {
      group = toChannelGroupDto(groupJson);
    } catch (const std::exception& e) {
      kLog.warn("skipping a channel group that cannot be read",
                {{"channelGroupId", key}, {"error", e.what()}});
      continue;
    }
    group.id = key;
    storeChannelGroup(std::move(group));
    loaded.insert(loaded.end(), std::make_move_iterator(groupChats.begin()),
                  std::make_move_iterator(groupChats.end()));
  }
  std::stable_sort(channelGroups_.begin(), channelGroups_.end(),
                   [](const ChannelGroupDto& a, const ChannelGroupDto& b) {
                     return a.channelGroupType == ChannelGroupType::personal &&
                            b.channelGroupType != ChannelGroupType::personal;
                   });
  for (auto& chat : loaded) {
    if (!chat.active || chat.chatType == ChatType::Unknown) continue;
    if (chat.chatType == ChatType::Public) {
      try {
        (void)backend::chat::deactivateChat(chat.id);
      } catch (const std::exception& e) {
        kLog.warn("error deactivating a public chat", {{"chatId", chat.id}, {"error", e.what()}});
      }
      continue;
    }
    const std::string id = chat.id;
    chats_[id] = std::move(chat);
  }
}

void ChatService::loadChannelGroupById(const std::string& channelGroupId) {
  try {
    mergeChannelGroups(backend::chat::getChannelGroupById(channelGroupId).result.value_or(Json()));
  } catch (const std::exception& e) {
    kLog.error("error loadChannelGroupById: ", {{"errorDescription", e.what()}});
  }
}

void ChatService::mergeChannelGroups(const Json& groups) {
  try {
    hydrateChannelGroups(groups);
  } catch (const std::exception& e) {
    kLog.error("error loadChannelGroupById: ", {{"errorDescription", e.what()}});
  }
}

void ChatService::storeChannelGroup(ChannelGroupDto group) {
  if (ChannelGroupDto* stored = findGroup(group.id); stored != nullptr) {
    *stored = std::move(group);
  } else {
    channelGroups_.push_back(std::move(group));
  }
}

// ---- lookups ----

ChannelGroupDto* ChatService::findGroup(const std::string& channelGroupId) {
  const auto it = std::find_if(channelGroups_.begin(), channelGroups_.end(),
                               [&](const ChannelGroupDto& g) { return g.id == channelGroupId; });
  return it == channelGroups_.end() ? nullptr : &*it;
}

const ChannelGroupDto* ChatService::findGroup(const std::string& channelGroupId) const {
  const auto it = std::find_if(channelGroups_.begin(), channelGroups_.end(),
                               [&](const ChannelGroupDto& g) { return g.id == channelGroupId; });
  return it == channelGroups_.end() ? nullptr : &*it;
}

std::string ChatService::groupIdOf(const ChatDto& chat) {
  return chat.communityId.empty() ? personalGroupId() : chat.communityId;
}

ChannelGroupDto ChatService::getChannelGroupById(const std::string& channelGroupId) const {
  if (const ChannelGroupDto* group = findGroup(channelGroupId); group != nullptr) return *group;
  kLog.warn("Unknown channel group", {{"channelGroupId", channelGroupId}});
  return {};
}

std::vector<ChatDto> ChatService::getAllChats() const {
  std::vector<ChatDto> all;
  all.reserve(chats_.size());
  for (const auto& [id, chat] : chats_) all.push_back(chat);
  return all;
}

std::vector<ChatDto> ChatService::getChatsOfChatTypes(const std::vector<ChatType>& types) const {
  std::vector<ChatDto> found;
  for (auto& chat : getAllChats()) {
    if (std::find(types.begin(), types.end(), chat.chatType) != types.end())
      found.push_back(std::move(chat));
  }
  return found;
}

ChatDto ChatService::getChatById(const std::string& chatId, bool showWarning) const {
  if (const auto it = chats_.find(chatId); it != chats_.end()) return it->second;
  if (showWarning)
    kLog.warn("trying to get chat data for an unexisting chat id", {{"chatId", chatId}});
  return {};
}

bool ChatService::hasChannel(const std::string& chatId) const { return chats_.contains(chatId); }

int ChatService::getChatIndex(const std::string& channelGroupId, const std::string& chatId) const {
  const ChannelGroupDto* group = findGroup(channelGroupId);
  if (group == nullptr) {
    kLog.warn("unknown channel group", {{"channelGroupId", channelGroupId}});
    return -1;
  }
  for (std::size_t i = 0; i < group->chats.size(); ++i) {
    if (group->chats[i].id == chatId) return static_cast<int>(i);
  }
  return -1;
}

std::tuple<std::string, std::string, std::string> ChatService::getOneToOneChatNameAndImage(
    const std::string& chatId) const {
  return contactService_.getContactNameAndImage(chatId);
}

std::pair<std::int64_t, std::int64_t> ChatService::sectionUnreadMessagesAndMentionsCount(
    const std::string& channelGroupId) const {
  if (channelGroupId.empty()) return {0, 0};
  const ChannelGroupDto* group = findGroup(channelGroupId);
  if (group == nullptr) {
    kLog.warn("unknown community", {{"communityId", channelGroupId}});
    return {0, 0};
  }
  std::int64_t messages = 0;
  std::int64_t mentions = 0;
  for (const ChatDto& chat : group->chats) {
    mentions += chat.unviewedMentionsCount;
    if (chat.muted && chat.unviewedMentionsCount == 0) continue;
    if (chat.unviewedMessagesCount > 0) messages += chat.unviewedMessagesCount;
  }
  return {messages, mentions};
}

bool ChatService::chatsWithCategoryHaveUnreadMessages(const std::string& communityId,
                                                      const std::string& categoryId) const {
  if (communityId.empty() || categoryId.empty()) return false;
  const ChannelGroupDto* group = findGroup(communityId);
  if (group == nullptr) {
    kLog.warn("unknown community", {{"communityId", communityId}});
    return false;
  }
  return std::any_of(group->chats.begin(), group->chats.end(), [&](const ChatDto& chat) {
    return chat.categoryId == categoryId &&
           (chat.unviewedMessagesCount > 0 || chat.unviewedMentionsCount > 0);
  });
}

// ---- changes ----

void ChatService::updateOrAddChat(const ChatDto& chat) {
  if (chat.id.empty()) return;
  // A chat arriving without a category (a send reply, a signal) must not drop
  // the one it is filed under.
  std::string categoryId = chat.categoryId;
  if (const auto known = chats_.find(chat.id); known != chats_.end() && categoryId.empty())
    categoryId = known->second.categoryId;
  ChatDto& stored = chats_[chat.id] = chat;
  stored.categoryId = categoryId;
  const ChatDto copy = stored;

  auto args = std::make_shared<ChatArgs>();
  args->communityId = copy.communityId;
  args->chatId = copy.id;
  events_.emit(kEventChatAddedOrUpdated, args);

  const std::string groupId = groupIdOf(copy);
  ChannelGroupDto* group = findGroup(groupId);
  if (group == nullptr) {
    kLog.warn("unknown community for new channel update", {{"channelGroupId", groupId}});
    return;
  }
  const int index = getChatIndex(groupId, copy.id);
  if (index == -1) {
    group->chats.push_back(copy);
  } else {
    group->chats[static_cast<std::size_t>(index)] = copy;
  }
}

void ChatService::updateOrAddChannelGroup(const ChannelGroupDto& channelGroup,
                                          bool isCommunityChannelGroup) {
  ChannelGroupDto copy = channelGroup;
  if (isCommunityChannelGroup && findGroup(copy.id) != nullptr) {
    for (auto& chat : copy.chats) chat = updateMissingFieldsInCommunityChat(copy.id, chat);
  }
  storeChannelGroup(copy);
  for (const auto& chat : copy.chats) updateOrAddChat(chat);
}

ChatDto ChatService::updateMissingFieldsInCommunityChat(const std::string& channelGroupId,
                                                        const ChatDto& chat) const {
  const ChannelGroupDto* group = findGroup(channelGroupId);
  if (group == nullptr) {
    kLog.warn("unknown channel group", {{"channelGroupId", channelGroupId}});
    return {};
  }
  ChatDto result = chat;
  const auto stored = std::find_if(group->chats.begin(), group->chats.end(),
                                   [&](const ChatDto& c) { return c.id == chat.id; });
  if (stored != group->chats.end()) {
    result.unviewedMessagesCount = stored->unviewedMessagesCount;
    result.unviewedMentionsCount = stored->unviewedMentionsCount;
    result.muted = stored->muted;
    result.highlight = stored->highlight;
  }
  return result;
}

void ChatService::updateUnreadMessagesAndMentions(const std::string& chatId, bool allMessagesMarked,
                                                  std::int64_t markedCount,
                                                  std::int64_t markedWithMentionsCount) {
  if (!hasChannel(chatId)) {
    (void)getChatById(chatId);
    return;
  }
  ChatDto chat = getChatById(chatId);
  if (allMessagesMarked) {
    chat.unviewedMessagesCount = 0;
    chat.unviewedMentionsCount = 0;
  } else {
    chat.unviewedMessagesCount =
        std::max<std::int64_t>(0, chat.unviewedMessagesCount - markedCount);
    chat.unviewedMentionsCount =
        std::max<std::int64_t>(0, chat.unviewedMentionsCount - markedWithMentionsCount);
  }
  updateOrAddChat(chat);
}

std::pair<ChatDto, bool> ChatService::createChatFromResponse(const RpcResponse& response) {
  const Json& result = response.result ? *response.result : Json();
  if (result.is_object() && result.contains("chat")) {
    ChatDto chat = toChatDto(result["chat"]);
    updateOrAddChat(chat);
    return {chat, true};
  }
  kLog.error("error: response of creating chat doesn't contain created chats");
  return {ChatDto{}, false};
}

void ChatService::emitUpdate(const RpcResponse& response) {
  auto args = std::make_shared<ChatUpdateArgs>();
  args->chats = parseChatResponse(response).first;
  events_.emit(kEventChatUpdate, args);
}

void ChatService::emitChatArgs(const core::Event<ChatArgs>& event, const std::string& chatId) {
  auto args = std::make_shared<ChatArgs>();
  args->chatId = chatId;
  events_.emit(event, args);
}

// A member listed before and after whose role changed (made an admin
// elsewhere) is told as the admin made here is: the member list keeps the
// rows it has and reads roles only from this event.
void ChatService::emitRoleChanges(const ChatDto& before, const ChatDto& after) {
  for (const ChatMember& member : after.members) {
    const auto was = std::find_if(before.members.begin(), before.members.end(),
                                  [&](const ChatMember& m) { return m.id == member.id; });
    if (was == before.members.end() || was->role == member.role) continue;
    auto args = std::make_shared<ChatMemberUpdatedArgs>();
    args->chatId = after.id;
    args->id = member.id;
    args->role = member.role;
    args->joined = member.joined;
    events_.emit(kEventChatMemberUpdated, args);
  }
}

// ---- the two handlers ----

void ChatService::handleMessagesNew(const core::MessageSignal& signal) {
  if (!signal.chats.empty()) {
    auto update = std::make_shared<ChatUpdateArgs>();
    for (const ChatDto& chat : signal.chats) {
      if (!chat.active) continue;
      update->chats.push_back(chat);
      if (const auto stored = chats_.find(chat.id);
          stored != chats_.end() && stored->second.members != chat.members) {
        auto changed = std::make_shared<ChatMembersChangedArgs>();
        changed->chatId = chat.id;
        changed->members = chat.members;
        events_.emit(kEventChatMembersChanged, changed);
        emitRoleChanges(stored->second, chat);
      }
      updateOrAddChat(chat);
    }
    events_.emit(kEventChatUpdate, update);
  }
  for (const auto& cleared : signal.clearedHistories) {
    emitChatArgs(kEventChatHistoryCleared, cleared.chatId);
  }
  for (const auto& community : signal.communities) {
    if (community.joined) updateOrAddChannelGroup(community::toChannelGroupDto(community), true);
  }
}

}  // namespace velkor::chat
