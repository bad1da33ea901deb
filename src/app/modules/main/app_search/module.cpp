/*
 * Connects the search view with the controller and turns chat and message data into the rows the
 * view shows. The location menu is built from the channel groups on request, and the chosen
 * location is then looked up in that menu. A search goes from searchMessages() to the controller;
 * its messages come back through onSearchMessagesDone(), which builds the rows, fills the result
 * model and signals completion. load() has to come before use, and dispose() ends both halves.
 */
#include "app/modules/main/app_search/module.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/modules/main/io_interface.h"

namespace velkor::app_search {

AppSearchModule::AppSearchModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                                 contacts::ContactsService& contactsService,
                                 chat::ChatService& chatService,
                                 community::CommunityService& communityService,
                                 message::MessageService& messageService)
    : AppSearchModule(delegate, events,
                      std::make_unique<AppSearchServiceBacking>(
                          contactsService, chatService, communityService, messageService)) {}

AppSearchModule::AppSearchModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                                 std::unique_ptr<SearchServices> services)
    : delegate_(delegate) {
  // The view comes first because the variant wraps it. Both the view and the controller get a
  // module still under construction: `controller_` is null until the last line, so neither
  // constructor may call back into methods that use it.
  view_ = AppSearchView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<AppSearchController>(*this, events, std::move(services));
}

AppSearchModule::~AppSearchModule() { dispose(); }

void AppSearchModule::dispose() {
  // The destructor calls this too, so after an explicit dispose() the second run has to do
  // nothing.
  if (disposed_) return;
  disposed_ = true;
  // The subscription goes first: a late outcome must not reach the view.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void AppSearchModule::load() {
  controller_->init();
  view_->load();
}

void AppSearchModule::viewDidLoad() {
  // Set before the delegate is told, so isLoaded() is already true inside appSearchDidLoad().
  moduleLoaded_ = true;
  delegate_.appSearchDidLoad();
}

void AppSearchModule::onActiveChatChange(const std::string& sectionId, const std::string& chatId) {
  controller_->setActiveSectionIdAndChatId(sectionId, chatId);
}

LocationMenuItemPtr AppSearchModule::buildLocationMenuForChannelGroup(
    const chat::ChannelGroupDto& channelGroup) {
  // A community shows its own name and no icon name; any other group is titled "Chat" with the
  // icon "chat", whatever its name is.
  const bool community = channelGroup.channelGroupType == chat::ChannelGroupType::community;
  auto item = initItem(channelGroup.id, community ? channelGroup.name : "Chat",
                       channelGroup.images.thumbnail, community ? "" : "chat", channelGroup.color);
  SearchServices& services = controller_->services();
  std::vector<LocationMenuSubItemPtr> subItems;
  subItems.reserve(channelGroup.chats.size());
  for (const chat::ChatDto& chat : channelGroup.chats) {
    std::string name = chat.name;
    std::string image = chat.icon;
    visual_identity::ColorHashDto colorHash;
    std::int64_t colorId = 0;
    const bool oneToOne = chat.chatType == chat::ChatType::OneToOne;
    if (oneToOne) {
      // A one-to-one chat takes its name and image from the services, replacing those of the chat
      // itself. Its colour id and hash are looked up by chat id; other chats keep 0 and an empty
      // hash.
      std::tie(name, image, std::ignore) = services.getOneToOneChatNameAndImage(chat.id);
      colorHash = services.getColorHash(chat.id);
      colorId = services.getColorId(chat.id);
    }
    // The emoji stands in when no image is known: image "" and emoji "x" give "x", while image
    // "a.png" gives "a.png".
    subItems.push_back(initSubItem(chat.id, std::move(name), image.empty() ? chat.emoji : image, "",
                                   chat.color, oneToOne, colorId, colorHash));
  }
  item->setSubItems(std::move(subItems));
  return item;
}

// Collects all rows before touching the model, so the view sees one reset instead of one per
// group.
void AppSearchModule::prepareLocationMenuModel() {
  std::vector<LocationMenuItemPtr> items;
  for (const chat::ChannelGroupDto& group : controller_->services().getChannelGroups()) {
    items.push_back(buildLocationMenuForChannelGroup(group));
  }
  view_->locationMenuModel().setItems(std::move(items));
}

void AppSearchModule::setSearchLocation(const std::string& location,
                                        const std::string& subLocation) {
  controller_->setSearchLocation(location, subLocation);
}

std::string AppSearchModule::getSearchLocationObject() {
  // Both keys are always present. Each holds an empty string until a menu row is found, then that
  // row's object, so a reader must accept either type.
  nlohmann::ordered_json object{{"location", ""}, {"subLocation", ""}};
  const std::string sectionId = controller_->activeSectionId();
  if (!sectionId.empty()) {
    // Searches the menu as last built: before prepareLocationMenuModel() has filled it, no section
    // is found and both values stay empty.
    if (const auto location = view_->locationMenuModel().getItemForValue(sectionId)) {
      object["location"] = location->toJsonNode();
      const std::string chatId = controller_->activeChatId();
      if (!chatId.empty()) {
        // Looks only among the chats of the section just found, so a chat id from another section
        // leaves "subLocation" empty.
        if (const auto subLocation = location->getSubItemForValue(chatId)) {
          object["subLocation"] = subLocation->toJsonNode();
        }
      }
    }
  }
  return object.dump();
}

void AppSearchModule::updateSearchLocationIfPointToChatWithId(const std::string& chatId) {
  if (controller_->activeChatId() != chatId) return;
  // Keeps the section and drops the chat, widening the search from that one chat to its whole
  // section.
  controller_->setSearchLocation(controller_->activeSectionId(), "");
}

void AppSearchModule::searchMessages(const std::string& searchTerm) {
  // An empty term starts no search, so no outcome will arrive to finish it: the results are
  // cleared and completion is signalled here. The running search is abandoned first.
  if (searchTerm.empty()) {
    controller_->abandonSearch();
    view_->searchResultModel().clear();
    view_->emitAppSearchCompletedSignal();
    return;
  }
  controller_->searchMessages(searchTerm);
}

void AppSearchModule::onSearchMessagesDone(const std::vector<message::MessageDto>& messages) {
  AppSearchController& controller = *controller_;
  controller.reserveResultItems(messages.size());
  // Besides returning the rows, the builder hands each item's details to the callback, which
  // stores them in the controller under the item id. resultItemClicked() later passes the
  // controller such an id.
  std::vector<ResultItem> rows =
      buildResultRows(controller.services(), controller.searchTerm(), controller.searchLocation(),
                      controller.searchSubLocation(), messages,
                      [&controller](const std::string& itemId, ResultItemDetails&& details) {
                        controller.addResultItemDetails(itemId, std::move(details));
                      });
  // The rows go in before the signal, so whoever handles it finds the new results in the model.
  view_->searchResultModel().set(std::move(rows));
  view_->emitAppSearchCompletedSignal();
}

void AppSearchModule::resultItemClicked(const std::string& itemId) {
  controller_->resultItemClicked(itemId);
}

}  // namespace velkor::app_search
