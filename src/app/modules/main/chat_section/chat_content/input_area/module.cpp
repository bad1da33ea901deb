/*
 * Joins one chat's composer view to its controller and decides which composer QML sees. Several
 * modules can exist, one per chat, but they share a single context property; the published pointer
 * remembers which module set it last. load connects the controller before the view loads, and GIF
 * events then pass through here into the view's columns. After dispose, load and publishAsActive
 * do nothing.
 */
#include "app/modules/main/chat_section/chat_content/input_area/module.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/io_interface.h"

namespace velkor::chat_section {

namespace {

// The area the context property names; GUI thread only.
const InputAreaModule* published = nullptr;

}  // namespace

InputAreaModule::InputAreaModule(ChatContentInterface& delegate, core::EventEmitter& events,
                                 std::string sectionId, std::string chatId, bool belongsToCommunity,
                                 chat::ChatService& chatService,
                                 community::CommunityService& communityService,
                                 gif::GifService& gifService)
    : delegate_(delegate),
      view_(InputAreaView::newView(*this)),
      viewVariant_(*view_),
      controller_(*this, events, std::move(sectionId), std::move(chatId), belongsToCommunity,
                  chatService, communityService, gifService) {}

InputAreaModule::~InputAreaModule() { dispose(); }

void InputAreaModule::publishAsActive() {
  if (disposed_) return;
  published = this;
  global::GlobalSingleton::setRootContextProperty(kContextProperty, viewVariant_);
}

bool InputAreaModule::isPublished() const { return published == this; }

// The destructor calls this too, so the flag makes a second run harmless. If chat 1 is disposed
// after chat 2 was published, the pointer differs from this and chat 2's composer stays in the
// property.
void InputAreaModule::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  // QML must not keep reaching a composer that is gone.
  if (published == this) {
    published = nullptr;
    global::GlobalSingleton::setRootContextProperty(kContextProperty, qml::QVariant());
  }
  view_->disposeView();
  viewVariant_.dispose();
  controller_.dispose();
}

void InputAreaModule::load() {
  if (disposed_) return;
  controller_.init();
  view_->load();
}

// Old results are cleared first, so they do not stand beside the loading sign.
void InputAreaModule::loadTrendingGifsStarted() {
  view_->updateGifColumns({});
  view_->setGifLoading(true);
}

void InputAreaModule::loadTrendingGifsDone(const std::vector<gif::GifDto>& gifs) {
  view_->setGifLoading(false);
  view_->updateGifColumns(gifs);
}

void InputAreaModule::searchGifsStarted() {
  view_->updateGifColumns({});
  view_->setGifLoading(true);
}

void InputAreaModule::serachGifsDone(const std::vector<gif::GifDto>& gifs) {
  view_->setGifLoading(false);
  view_->updateGifColumns(gifs);
}

void InputAreaModule::sendChatMessage(const std::string& msg, const std::string& replyTo,
                                      std::int64_t contentType) {
  controller_.sendChatMessage(msg, replyTo, contentType,
                              global::GlobalSingleton::userProfile().getPreferredName());
}

void InputAreaModule::viewDidLoad() {
  // Set before the delegate is told, so the module already counts as loaded when inputAreaDidLoad
  // runs.
  moduleLoaded_ = true;
  delegate_.inputAreaDidLoad();
}

}  // namespace velkor::chat_section
