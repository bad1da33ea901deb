/*
 * Turns the chosen location into the chat and community ids to search, starts the search and
 * passes the messages to the delegate when they arrive as an event. Targets stored through
 * addResultItemDetails() are looked up on a click, which emits the event that makes their section
 * and chat active. A new search clears the old targets first, and searchOpen_ decides whether
 * arriving messages are passed on or dropped.
 */
#include "app/modules/main/app_search/controller.h"

#include <algorithm>

#include "app/global/make_section_chat_active_args.h"
#include "app_service/service/message/message_events.h"
#include "logging/logger.h"

namespace velkor::app_search {

namespace {

const logging::Logger kLog{"app-search-module-controller"};
constexpr std::size_t kResultItemsRoom = 32;

}  // namespace

AppSearchController::AppSearchController(AppSearchInterface& delegate, core::EventEmitter& events,
                                         std::unique_ptr<SearchServices> services)
    : delegate_(delegate), events_(events), services_(std::move(services)) {
  resultItems_.reserve(kResultItemsRoom);
}

// The event handler captures this, so it must be disconnected before the object goes away.
AppSearchController::~AppSearchController() { dispose(); }

void AppSearchController::init() {
  // A second call would subscribe twice; after dispose() the id is empty again and init() can
  // subscribe anew.
  if (handlerId_) return;
  handlerId_ = core::HandlerId::generate();
  events_.onUsingUUID(*handlerId_, message::kEventSearchMessagesLoaded,
                      [this](const message::MessagesArgs& loaded) {
                        // An outcome that comes after the term was emptied
                        // would bring back results the user cleared away.
                        if (!searchOpen_) return;
                        delegate_.onSearchMessagesDone(loaded.messages);
                      });
}

void AppSearchController::dispose() noexcept {
  if (handlerId_) {
    events_.disconnect(*handlerId_);
    handlerId_.reset();
  }
  resultItems_.clear();
}

void AppSearchController::setActiveSectionIdAndChatId(const std::string& sectionId,
                                                      const std::string& chatId) {
  activeSectionId_ = sectionId;
  activeChatId_ = chatId;
}

void AppSearchController::setSearchLocation(const std::string& location,
                                            const std::string& subLocation) {
  searchLocation_ = location;
  searchSubLocation_ = subLocation;
}

void AppSearchController::searchMessages(const std::string& searchTerm) {
  resultItems_.clear();
  searchTerm_ = searchTerm;
  std::vector<std::string> chatIds;
  std::vector<std::string> communityIds;
  const auto personalChatIds = [this] {
    std::vector<std::string> ids;
    for (const auto& chat : services_->getChatDetailsForChatTypes(
             {chat::ChatType::OneToOne, chat::ChatType::PrivateGroupChat})) {
      ids.push_back(chat.id);
    }
    return ids;
  };
  // The narrowest choice wins: with both a location and a chat set, only the chat is searched. The
  // user's own public key as location stands for the personal chats, any other location is taken
  // as a community id, and no location means personal chats and communities together.
  if (!searchSubLocation_.empty()) {
    chatIds.push_back(searchSubLocation_);
  } else if (!searchLocation_.empty() && searchLocation_ == services_->myPublicKey()) {
    chatIds = personalChatIds();
  } else if (!searchLocation_.empty()) {
    communityIds.push_back(searchLocation_);
  } else {
    chatIds = personalChatIds();
    communityIds = services_->getCommunityIds();
  }
  if (chatIds.empty() && communityIds.empty()) {
    // Nothing to search, for example a personal location without chats: the delegate gets an empty
    // outcome at once, and the closed flag drops a late one from an earlier search.
    searchOpen_ = false;
    delegate_.onSearchMessagesDone({});
    return;
  }
  // Opened before the request, so that its outcome is not dropped however soon it arrives.
  searchOpen_ = true;
  services_->asyncSearchMessages(communityIds, chatIds, searchTerm_, false);
}

void AppSearchController::addResultItemDetails(const std::string& itemId,
                                               ResultItemDetails&& details) {
  resultItems_.emplace_back(itemId, std::move(details));
}

void AppSearchController::resultItemClicked(const std::string& itemId) {
  // The last target given for an id holds, as a later row's would.
  const auto found = std::find_if(resultItems_.rbegin(), resultItems_.rend(),
                                  [&itemId](const auto& item) { return item.first == itemId; });
  // An unknown id yields empty details, so it ends at the same check as a stored but empty target:
  // logged, with no event.
  const ResultItemDetails details =
      found != resultItems_.rend() ? found->second : ResultItemDetails{};
  if (isEmpty(details)) {
    kLog.info("important: we don't have stored details for a searched result item with id: ",
              {{"itemId", itemId}});
    return;
  }
  auto args = std::make_shared<core::MakeSectionChatActiveArgs>();
  args->sectionId = details.sectionId;
  args->chatId = details.channelId;
  args->messageId = details.messageId;
  events_.emit(core::kMakeSectionChatActive, args);
}

}  // namespace velkor::app_search
