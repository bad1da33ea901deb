/*
 * Connects the main window in QML with the main module. Slots pass requests to the delegate, after
 * turning text ids and plain numbers into proper types where needed; the module answers through
 * methods that update a model or flag and emit a signal. setup() creates the four objects QML
 * reads, each with a variant made from it, and dispose() takes them down again. The methods that
 * use the section model or the active section need setup() to have run, except the mention
 * handler, which checks for itself.
 */
#include "app/modules/main/view.h"

#include <charconv>
#include <optional>

namespace velkor::main_module {
namespace {

// A toast id as QML hands it back: its decimal text, read exactly.
std::optional<std::int64_t> parseId(std::string_view text) {
  // An id comes as text because a QML number is a double, exact only up to 2^53: 9007199254740993
  // would turn into 9007199254740992.
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "42" gives 42, while "42x", " 42", "+42" and a number
  // beyond 64 bits give nothing.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

}  // namespace

// Slots given as &View:: run on this class, those given as &MainInterface:: on the delegate. The
// name lists follow the parameter order of the methods. The properties appSearchModule and
// mondrelSharedModule have no change signal, so a binding is not told when their value changes.
const qml::BridgedType<View>& View::bridgedType() {
  using B = qml::BridgedType<View>;
  using T = qml::QMetaType;
  // A function-local static: built once, on the first call, and shared by all views.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kActiveSectionChanged), B::signal(kModelChanged),
       B::signal(kChatSearchModelChanged), B::signal(kEphemeralNotificationModelChanged),
       B::signal(kOpenStoreToKeychainPopup), B::signal(kMailserverWorking),
       B::signal(kMailserverNotWorking),
       B::signal(kDisplayWindowsOsNotification, {{"title", T::QString}, {"message", T::QString}}),
       B::signal(kSectionsLoadedChanged), B::signal(kChatsLoadingFailedChanged),
       B::signal(
           kResolvedENS,
           {{"resolvedPubKey", T::QString}, {"resolvedAddress", T::QString}, {"uuid", T::QString}}),
       B::signal(kOpenActivityCenter),
       B::signal(kOpenCommunityMembershipRequestsView, {{"sectionId", T::QString}}),
       B::signal(kOnlineDuduveChanged, {{"connected", T::Bool}}),
       B::signal(kDisplayUserProfile, {{"publicKey", T::QString}}),
       B::signal(kDisplayMondrelSharedModuleFlow), B::signal(kDestroyMondrelSharedModuleFlow),
       B::signal(kSpectateCommunityRequested, {{"communityId", T::QString}}),
       B::signal(
           kCommunityIntroduced,
           {{"communityId", T::QString}, {"name", T::QString}, {"introMessage", T::QString}})},
      {B::slot("getModel", &View::getModel),
       B::slot("rebuildChatSearchModel", &MainInterface::rebuildChatSearchModel),
       B::slot("onNotificationsCountChanged", &View::onNotificationsCountChanged),
       B::slot("getChatSearchModel", &View::getChatSearchModel),
       B::slot("getEphemeralNotificationModel", &View::getEphemeralNotificationModel),
       B::slot("displayEphemeralNotification", &View::displayEphemeralNotification,
               {"title", "subTitle", "icon", "loading", "ephNotifType", "url"}),
       B::slot("removeEphemeralNotification", &View::removeEphemeralNotification, {"id"}),
       B::slot("ephemeralNotificationClicked", &View::ephemeralNotificationClicked, {"id"}),
       B::slot("getActiveSection", &View::getActiveSection),
       B::slot("setNthEnabledSectionActive", &View::setNthEnabledSectionActive, {"nth"}),
       B::slot("setActiveSectionById", &MainInterface::setActiveSectionById, {"sectionId"}),
       B::slot("setActiveSectionBySectionType", &View::setActiveSectionBySectionType,
               {"sectionType"}),
       B::slot("switchTo", &MainInterface::switchTo, {"sectionId", "chatId"}),
       B::slot("setCurrentUserDuduve", &View::setCurrentUserDuduve, {"duduve"}),
       B::slot("getSectionsLoaded", &View::getSectionsLoaded),
       B::slot("getChatsLoadingFailed", &View::getChatsLoadingFailed),
       B::slot("prepareCommunitySectionModuleForCommunityId",
               &View::prepareCommunitySectionModuleForCommunityId, {"communityId"}),
       B::slot("getCommunitySectionModule", &View::getCommunitySectionModule),
       B::slot("getChatSectionModule", &MainInterface::getChatSectionModuleAsVariant),
       B::slot("getAppSearchModule", &MainInterface::getAppSearchModule),
       B::slot("getContactDetailsAsJson", &MainInterface::getContactDetailsAsJson,
               {"publicKey", "getVerificationRequest"}),
       B::slot("isEnsVerified", &MainInterface::isEnsVerified, {"publicKey"}),
       B::slot("resolveENS", &View::resolveENS, {"ensName", "uuid"}),
       B::slot("isConnected", &MainInterface::isConnected),
       B::slot("getMondrelSharedModule", &MainInterface::getMondrelSharedModule),
       B::slot("activateVelkorDeepLink", &MainInterface::activateVelkorDeepLink,
               {"velkorDeepLink"}),
       B::slot("windowActivated", &MainInterface::windowActivated),
       B::slot("windowDeactivated", &MainInterface::windowDeactivated),
       B::slot("spectateCommunity", &MainInterface::spectateCommunity, {"communityId"})},
      {B::property("sectionsModel", T::QVariant, "getModel", {}, kModelChanged),
       B::property("chatSearchModel", T::QVariant, "getChatSearchModel", {},
                   kChatSearchModelChanged),
       B::property("ephemeralNotificationModel", T::QVariant, "getEphemeralNotificationModel", {},
                   kEphemeralNotificationModelChanged),
       B::property("activeSection", T::QVariant, "getActiveSection", {}, kActiveSectionChanged),
       B::property("sectionsLoaded", T::Bool, "getSectionsLoaded", {}, kSectionsLoadedChanged),
       B::property("chatsLoadingFailed", T::Bool, "getChatsLoadingFailed", {},
                   kChatsLoadingFailedChanged),
       B::property("appSearchModule", T::QVariant, "getAppSearchModule"),
       B::property("isOnline", T::Bool, "isConnected", {}, kOnlineDuduveChanged),
       B::property("mondrelSharedModule", T::QVariant, "getMondrelSharedModule")}};
  return type;
}

std::shared_ptr<View> View::newView(MainInterface& delegate) {
  return qml::makeBridged<View>(delegate);
}

// Stores the delegate and no more; the models are created in setup().
View::View(MainInterface& delegate) : delegate_(delegate) {}

void View::setup() {
  // The base comes first, because this object is the receiver of the connection made at the end.
  qml::QObject::setup();
  model_ = shared_models::SectionModel::newModel();
  // The variant is made from this one model object. Code that replaced the model would have to
  // renew the variant too, and emit the property's change signal; the same holds for the three
  // pairs below.
  modelVariant_ = qml::QVariant(*model_);
  activeSection_ = shared_models::SectionDetails::newActiveSection();
  activeSectionVariant_ = qml::QVariant(*activeSection_);
  chatSearchModel_ = ChatSearchModel::newModel();
  chatSearchModelVariant_ = qml::QVariant(*chatSearchModel_);
  ephemeralNotificationModel_ = EphemeralNotificationModel::newModel();
  ephemeralNotificationModelVariant_ = qml::QVariant(*ephemeralNotificationModel_);
  // The mention total reaches the module on a later turn of the event loop.
  qml::signalConnect(*model_, "notificationsCountChanged()", *this, "onNotificationsCountChanged()",
                     qml::ConnectionType::Queued);
}

// The view has nothing of its own to load, so it reports back to the module directly.
void View::load() { delegate_.viewDidLoad(); }

// The flag changes before the signal, since QML reads sectionsLoaded again in response to it.
void View::sectionsLoaded() {
  sectionsLoaded_ = true;
  emitSignal(kSectionsLoadedChanged);
}

// Kept apart from sectionsLoaded_: a failure to load the chats leaves that flag as it is.
void View::chatsLoadingFailed() {
  chatsLoadingFailed_ = true;
  emitSignal(kChatsLoadingFailedChanged);
}

// The same object is refilled, so the variant QML holds stays as it was and only the signal tells
// bindings to look again.
void View::activeSectionSet(const SectionItem& item) {
  activeSection_->setActiveSectionData(item);
  emitSignal(kActiveSectionChanged);
}

// The active section is a second copy of the data, held outside the model. If "a" is active,
// editing "a" updates both copies, and editing "b" changes the model alone.
void View::editItem(const SectionItem& item) {
  model_->editItem(item);
  if (activeSection_->getId() == item.id()) activeSection_->setActiveSectionData(item);
}

// Nothing is stored here. The isOnline property is read from the delegate's isConnected, so the
// delegate has to report the new state before this call, or QML reads the old one again.
void View::setConnected(bool connected) {
  emitSignal(kOnlineDuduveChanged, {qml::QVariant(connected)});
}

// The values go by position, as declared in bridgedType: key, address, uuid. The resolveENS slot
// takes a uuid too, which lets QML match an answer to its request.
void View::emitResolvedENSSignal(const std::string& resolvedPubKey,
                                 const std::string& resolvedAddress, const std::string& uuid) {
  emitSignal(kResolvedENS,
             {qml::QVariant(resolvedPubKey), qml::QVariant(resolvedAddress), qml::QVariant(uuid)});
}

void View::emitDisplayUserProfileSignal(const std::string& publicKey) {
  emitSignal(kDisplayUserProfile, {qml::QVariant(publicKey)});
}

void View::emitOpenCommunityMembershipRequestsViewSignal(const std::string& sectionId) {
  emitSignal(kOpenCommunityMembershipRequestsView, {qml::QVariant(sectionId)});
}

void View::emitSpectateCommunityRequested(const std::string& communityId) {
  emitSignal(kSpectateCommunityRequested, {qml::QVariant(communityId)});
}

// Three strings in a row, so a swapped pair would compile; the order has to match the declaration:
// id, name, message.
void View::emitCommunityIntroduced(const std::string& communityId, const std::string& name,
                                   const std::string& introMessage) {
  emitSignal(kCommunityIntroduced,
             {qml::QVariant(communityId), qml::QVariant(name), qml::QVariant(introMessage)});
}

// The null checks let this run on a view whose setup() never ran. Each object goes before its
// variant, and the base object goes last, after everything the view created for QML.
void View::dispose() noexcept {
  if (model_ != nullptr) {
    model_->dispose();
    // Setting the pointer to null is also what tells onNotificationsCountChanged that the model is
    // gone.
    model_.reset();
  }
  modelVariant_.dispose();
  if (activeSection_ != nullptr) {
    activeSection_->dispose();
    activeSection_.reset();
  }
  activeSectionVariant_.dispose();
  if (chatSearchModel_ != nullptr) {
    chatSearchModel_->dispose();
    chatSearchModel_.reset();
  }
  chatSearchModelVariant_.dispose();
  if (ephemeralNotificationModel_ != nullptr) {
    ephemeralNotificationModel_->dispose();
    ephemeralNotificationModel_.reset();
  }
  ephemeralNotificationModelVariant_.dispose();
  qml::QObject::dispose();
}

void View::onNotificationsCountChanged() {
  // The connection is queued, so a call can be waiting in the event loop while dispose() runs and
  // arrive afterwards.
  if (model_ == nullptr) return;
  // The total is read on delivery, not when the model emitted its signal, so several queued calls
  // all report the latest total.
  delegate_.meMentionedCountChanged(model_->allMentionsCount());
}

// QML gives no notification details, so the delegate receives a default-constructed value in their
// place.
void View::displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                        const std::string& icon, bool loading,
                                        std::int64_t ephNotifType, const std::string& url) {
  delegate_.displayEphemeralNotification(title, subTitle, icon, loading, ephNotifType, url,
                                         core::NotificationDetails{});
}

void View::removeEphemeralNotification(const std::string& id) {
  // A text that is no id is dropped without a call to the delegate.
  if (const auto value = parseId(id)) delegate_.removeEphemeralNotification(*value);
}

void View::ephemeralNotificationClicked(const std::string& id) {
  if (const auto value = parseId(id)) delegate_.ephemeralNotificationClicked(*value);
}

// The model finds the item and the delegate does the switching. This method leaves activeSection_
// alone; activeSectionSet is what fills it.
void View::setNthEnabledSectionActive(std::int64_t nth) {
  delegate_.setActiveSection(model_->getNthEnabledItem(nth), false);
}

void View::setActiveSectionBySectionType(std::int64_t sectionType) {
  // A number that names no section type asks for nothing.
  if (sectionType < static_cast<std::int64_t>(SectionType::LoadingSection) ||
      sectionType > static_cast<std::int64_t>(SectionType::CommunitiesPortal)) {
    return;
  }
  delegate_.setActiveSection(model_->getItemBySectionType(static_cast<SectionType>(sectionType)),
                             false);
}

// Numbers from 0 to 4 are cast, and others, such as -1 or 7, become Unknown. Unlike a bad section
// type, a bad number still leads to a call to the delegate. A new value in the enum needs a wider
// range here.
void View::setCurrentUserDuduve(std::int64_t duduve) {
  const common::DuduveType value = duduve >= 0 && duduve <= 4
                                       ? static_cast<common::DuduveType>(duduve)
                                       : common::DuduveType::Unknown;
  delegate_.setCurrentUserDuduve(value);
}

// First of two steps: QML names the community here and then calls getCommunitySectionModule, which
// takes no argument. A second call before that replaces the id.
void View::prepareCommunitySectionModuleForCommunityId(const std::string& communityId) {
  tmpCommunityId_ = communityId;
}

qml::QVariant View::getCommunitySectionModule() {
  // Taking the id also clears it, so it serves one call and a later one cannot pick up an old
  // community by accident. It is cleared before the delegate runs, so an id prepared during that
  // call is kept.
  const std::string communityId = std::exchange(tmpCommunityId_, std::string());
  return delegate_.getCommunitySectionModule(communityId);
}

// Returns nothing to QML; a result is delivered by the resolvedENS signal, through
// emitResolvedENSSignal.
void View::resolveENS(const std::string& ensName, const std::string& uuid) {
  delegate_.resolveENS(ensName, uuid, "");
}

}  // namespace velkor::main_module
