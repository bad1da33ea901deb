#include "app/modules/main/app_search/result_rows.h"

#include <unicode/unistr.h>

#include <map>

#include "app/modules/main/app_search/location_menu_sub_item.h"
#include <tuple>

namespace velkor::app_search {

namespace {

using chat::ChannelGroupDto;
using chat::ChatDto;
using chat::ChatType;

bool contains(const std::string& lowered, const std::string& loweredTerm) {
  return lowered.find(loweredTerm) != std::string::npos;
}

// What is shown of one sender; asked once per key and outcome. The rows of
// one sender share its colour-hash model: nothing changes it once built.
struct Sender {
  std::string name;
  std::string image;
  shared_models::ColorHashModelPtr colorHash;
  std::int64_t colorId = 0;
};

class SenderCache {
 public:
  SenderCache(SearchServices& services, std::string myKey)
      : services_(services), myKey_(std::move(myKey)) {}

  const Sender& get(const std::string& key) {
    auto found = senders_.find(key);
    if (found != senders_.end()) return found->second;
    Sender sender;
    std::tie(sender.name, sender.image, std::ignore) = services_.getContactNameAndImage(key);
    if (key == myKey_) sender.name = "You";
    sender.colorHash = newColorHashModel(services_.getColorHash(key));
    sender.colorId = services_.getColorId(key);
    return senders_.emplace(key, std::move(sender)).first->second;
  }

 private:
  SearchServices& services_;
  std::string myKey_;
  std::map<std::string, Sender> senders_;
};

void addChatRows(SearchServices& services, const ChannelGroupDto& group,
                 const std::string& loweredTerm, const AddResultItemDetails& addDetails,
                 std::vector<ResultItem>& chatRows) {
  const bool inCommunity = group.channelGroupType == chat::ChannelGroupType::community;
  for (const ChatDto& chat : group.chats) {
    std::string name = chat.name;
    std::string image = chat.icon;
    visual_identity::ColorHashDto colorHash;
    std::int64_t colorId = 0;
    const bool oneToOne = chat.chatType == ChatType::OneToOne;
    if (oneToOne) {
      std::tie(name, image, std::ignore) = services.getOneToOneChatNameAndImage(chat.id);
      colorHash = services.getColorHash(chat.id);
      colorId = services.getColorId(chat.id);
    }
    const std::string matched = !name.empty() && name.front() == '@' ? name.substr(1) : name;
    if (!contains(toLowerUnicode(matched), loweredTerm)) continue;
    addDetails(chat.id, {group.id, chat.id, {}});
    chatRows.push_back(initResultItem(chat.id, {}, {}, chat.id, name,
                                      inCommunity ? kSectionChannels : kSectionChats, image,
                                      chat.color, {}, {}, image, chat.color, false, oneToOne,
                                      colorId, colorHash));
  }
}

// A large outcome does not fit the cache, and a message record spans many
// lines of which the loop reads a few: asking for them ahead keeps the loop
// linear in the number of messages. A field may straddle two lines (the
// record's alignment is the allocator's), and a short text is kept inside
// the field, so both ends of each field are asked for. Inlined on purpose:
// the compiler takes a function that only prefetches for one without effect
// and drops the calls.
template <typename Field>
[[gnu::always_inline]] inline void prefetchField(const Field& field) {
  const char* const first = reinterpret_cast<const char*>(&field);
  __builtin_prefetch(first);
  __builtin_prefetch(first + sizeof(Field) - 1);
}

[[gnu::always_inline]] inline void prefetchFieldsRead(const message::MessageDto& message) {
  prefetchField(message.id);
  prefetchField(message.from);
  prefetchField(message.parsedText);
  prefetchField(message.chatId);
  prefetchField(message.timestamp);
  prefetchField(message.contentType);
}

}  // namespace

std::string toLowerUnicode(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toLower().toUTF8String(out);
  return out;
}

std::vector<ResultItem> buildResultRows(SearchServices& services, const std::string& searchTerm,
                                        const std::string& searchLocation,
                                        const std::string& searchSubLocation,
                                        const std::vector<message::MessageDto>& messages,
                                        const AddResultItemDetails& addDetails) {
  const std::string loweredTerm = toLowerUnicode(searchTerm);
  const std::string myKey = services.myPublicKey();
  std::vector<ResultItem> rows;
  std::vector<ResultItem> chatRows;
  for (const ChannelGroupDto& group : services.getChannelGroups()) {
    const bool community = group.channelGroupType == chat::ChannelGroupType::community;
    if (searchLocation.empty() && contains(toLowerUnicode(group.name), loweredTerm)) {
      addDetails(group.id, {group.id, {}, {}});
      rows.push_back(initResultItem(group.id, {}, {}, group.id, group.name,
                                    community ? kSectionCommunities : kSectionChats,
                                    group.images.thumbnail, group.color, {}, {},
                                    group.images.thumbnail, group.color, false, false, 0, {}));
    }
    if ((searchSubLocation.empty() && searchLocation.empty()) || searchLocation == group.id) {
      addChatRows(services, group, loweredTerm, addDetails, chatRows);
    }
  }
  for (auto& row : chatRows) rows.push_back(std::move(row));

  SenderCache senders(services, myKey);
  std::map<std::string, community::CommunityDto> communities;
  const auto communityOf = [&](const std::string& id) -> const community::CommunityDto& {
    auto found = communities.find(id);
    if (found == communities.end()) {
      found = communities.emplace(id, id.empty() ? community::CommunityDto{}
                                                 : services.getCommunityById(id)).first;
    }
    return found->second;
  };
  // Found messages crowd into few chats: each chat is looked up once.
  struct ShownChat {
    ChatDto chat;
    std::string name;
    std::string image;
  };
  std::map<std::string, ShownChat> chats;
  const auto chatOf = [&](const std::string& chatId) -> const ShownChat& {
    auto found = chats.find(chatId);
    if (found != chats.end()) return found->second;
    ShownChat shown{services.getChatDetails({}, chatId), {}, {}};
    shown.name = shown.chat.name;
    shown.image = shown.chat.icon;
    if (shown.chat.communityId.empty() && shown.chat.chatType == ChatType::OneToOne) {
      std::tie(shown.name, shown.image, std::ignore) =
          services.getOneToOneChatNameAndImage(shown.chat.id);
    }
    return chats.emplace(chatId, std::move(shown)).first->second;
  };
  rows.reserve(rows.size() + messages.size());
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i + 4 < messages.size()) prefetchFieldsRead(messages[i + 4]);
    const message::MessageDto& message = messages[i];
    if (message.contentType != common::ContentType::Message) continue;
    const ShownChat& shown = chatOf(message.chatId);
    const ChatDto& chat = shown.chat;
    const Sender& sender = senders.get(message.from);
    const community::CommunityDto& community = communityOf(chat.communityId);
    std::string content = services.getRenderedText(message.parsedText, community.chats);
    const std::string time = std::to_string(message.timestamp);
    if (chat.communityId.empty()) {
      const std::string& chatName = shown.name;
      const std::string& chatImage = shown.image;
      addDetails(message.id, {myKey, chat.id, message.id});
      rows.emplace_back(message.id, std::move(content), time, message.from, sender.name,
                        kSectionMessages, sender.image, chat.color, chatName, "", chatImage,
                        chat.color, false, true, sender.colorId, sender.colorHash);
    } else {
      addDetails(message.id, {chat.communityId, chat.id, message.id});
      rows.emplace_back(message.id, std::move(content), time, message.from, sender.name,
                        kSectionMessages, sender.image, chat.color, community.name,
                        "#" + chat.name, community.images.thumbnail, community.color, false, true,
                        sender.colorId, sender.colorHash);
    }
  }
  return rows;
}

}  // namespace velkor::app_search
