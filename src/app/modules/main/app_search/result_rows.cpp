#include "app/modules/main/app_search/result_rows.h"

#include <unicode/unistr.h>

#include <charconv>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>

#include "app/modules/main/app_search/location_menu_sub_item.h"

namespace velkor::app_search {

namespace {

using chat::ChannelGroupDto;
using chat::ChatDto;
using chat::ChatType;

bool contains(const std::string& lowered, const std::string& loweredTerm) {
  return lowered.find(loweredTerm) != std::string::npos;
}

// The outcome's chats and senders are found by hashing their key; the
// library would compare the key with each entry of a small table instead.
struct KeyHash {
  std::size_t operator()(const std::string& key) const noexcept {
    return std::hash<std::string>{}(key);
  }
};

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
  std::unordered_map<std::string, Sender, KeyHash> senders_;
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
    chatRows.push_back(initItem(chat.id, {}, {}, chat.id, name,
                                inCommunity ? kSectionChannels : kSectionChats, image, chat.color,
                                {}, {}, image, chat.color, false, oneToOne, colorId, colorHash));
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

// Then what those fields point to: the texts kept outside the record, the
// first text node and, once that is in, its text, which the renderer reads.
[[gnu::always_inline]] inline void prefetchTextsRead(const message::MessageDto& message) {
  __builtin_prefetch(message.id.data());
  __builtin_prefetch(message.from.data());
  __builtin_prefetch(message.chatId.data());
  if (!message.parsedText.empty()) prefetchField(message.parsedText.front().literal);
}

[[gnu::always_inline]] inline void prefetchFirstNodeText(const message::MessageDto& message) {
  if (!message.parsedText.empty()) __builtin_prefetch(message.parsedText.front().literal.data());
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
      rows.push_back(initItem(group.id, {}, {}, group.id, group.name,
                              community ? kSectionCommunities : kSectionChats,
                              group.images.thumbnail, group.color, {}, {}, group.images.thumbnail,
                              group.color, false, false, 0, {}));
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
      found =
          communities
              .emplace(id, id.empty() ? community::CommunityDto{} : services.getCommunityById(id))
              .first;
    }
    return found->second;
  };
  // Found messages crowd into few chats: each chat is looked up once, and
  // the rows of one sender there share one look.
  struct ShownChat {
    ChatDto chat;
    std::string name;
    std::string image;
    std::string sectionId;
    const community::CommunityDto* community = nullptr;
    std::unordered_map<const Sender*, ResultItemLookPtr> looks;
    std::int64_t peerColorId = -1;
  };
  std::unordered_map<std::string, ShownChat, KeyHash> chats;
  const auto chatOf = [&](const std::string& chatId) -> ShownChat& {
    auto found = chats.find(chatId);
    if (found != chats.end()) return found->second;
    ShownChat shown{services.getChatDetails({}, chatId), {}, {}, {}, nullptr, {}, -1};
    shown.name = shown.chat.name;
    shown.image = shown.chat.icon;
    if (shown.chat.communityId.empty() && shown.chat.chatType == ChatType::OneToOne) {
      std::tie(shown.name, shown.image, std::ignore) =
          services.getOneToOneChatNameAndImage(shown.chat.id);
      shown.peerColorId = services.getColorId(shown.chat.id);
    }
    shown.sectionId = shown.chat.communityId.empty() ? myKey : shown.chat.communityId;
    return chats.emplace(chatId, std::move(shown)).first->second;
  };
  // Ids, texts and times take some 50 bytes a row; the blocks grow beyond.
  const auto texts = std::make_shared<ResultTexts>(messages.size() * 64);
  const auto lookOf = [&texts](ShownChat& shown, const Sender& sender,
                               const std::string& senderKey) -> const ResultItemLookPtr& {
    ResultItemLookPtr& look = shown.looks[&sender];
    if (look != nullptr) return look;
    const ChatDto& chat = shown.chat;
    const community::CommunityDto& community = *shown.community;
    const bool inCommunity = !chat.communityId.empty();
    look = std::make_shared<const ResultItemLook>(ResultItemLook{
        senderKey, sender.name, kSectionMessages, sender.image, chat.color,
        inCommunity ? community.name : shown.name, inCommunity ? "#" + chat.name : "",
        inCommunity ? community.images.thumbnail : shown.image,
        inCommunity ? community.color : chat.color, false, true, sender.colorId, sender.colorHash,
        texts, shown.peerColorId});
    return look;
  };
  rows.reserve(rows.size() + messages.size());
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (i + 4 < messages.size()) prefetchFieldsRead(messages[i + 4]);
    if (i + 2 < messages.size()) prefetchTextsRead(messages[i + 2]);
    if (i + 1 < messages.size()) prefetchFirstNodeText(messages[i + 1]);
    const message::MessageDto& message = messages[i];
    if (message.contentType != common::ContentType::Message) continue;
    ShownChat& shown = chatOf(message.chatId);
    const Sender& sender = senders.get(message.from);
    if (shown.community == nullptr) shown.community = &communityOf(shown.chat.communityId);
    const std::string content =
        services.getRenderedText(message.parsedText, shown.community->chats);
    char time[24];
    const auto timeEnd = std::to_chars(std::begin(time), std::end(time), message.timestamp).ptr;
    addDetails(message.id, {shown.sectionId, shown.chat.id, message.id});
    rows.emplace_back(lookOf(shown, sender, message.from), message.id, content,
                      std::string_view(time, static_cast<std::size_t>(timeEnd - time)));
  }
  return rows;
}

}  // namespace velkor::app_search
