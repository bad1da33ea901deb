/*
 * Holds the state behind the communities screens and the Discord import wizard and exposes it to
 * QML. Lists live in models that are filled in place; single values live in fields, whose setters
 * hand them to store together with the property's change signal. Some slots run in the view,
 * others are bound straight to the delegate's interface. The wizard runs in order: files are
 * listed, channels and categories are ticked, then requestImportDiscordCommunity collects the
 * files of the ticked channels, resets the wizard and hands the import to the delegate.
 * resetDiscordImport is the common way back to an empty wizard.
 */
#include "app/modules/main/communities/view.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace velkor::communities {

// Slots written with V run a method of this view, while those written with CommunitiesInterface go
// to the delegate without passing through any code here. The quoted names form the contract with
// QML, so changing one breaks the screens that use it.
const qml::BridgedType<CommunitiesView>& CommunitiesView::bridgedType() {
  using B = qml::BridgedType<CommunitiesView>;
  using T = qml::QMetaType;
  using V = CommunitiesView;
  // Built on the first call and reused afterwards. No property names a setter, only a getter; QML
  // changes a value by calling the matching set slot. The model properties have no change signal
  // either, because the same variant stays in place while the model behind it changes. The four
  // guild properties share kDiscordGuildChanged, so one signal refreshes them together.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kCommunityAdded, {{"communityId", T::QString}}),
       B::signal(kCommunityChanged, {{"communityId", T::QString}}),
       B::signal(kDiscordOldestMessageTimestampChanged),
       B::signal(kDiscordImportErrorsCountChanged),
       B::signal(kCommunityAccessRequested, {{"communityId", T::QString}}),
       B::signal(kCommunityInfoAlreadyRequested),
       B::signal(kCommunityTagsChanged),
       B::signal(kDownloadingCommunityHistoryArchivesChanged),
       B::signal(kDiscordImportHasCommunityImageChanged),
       B::signal(kDiscordImportWarningsCountChanged),
       B::signal(kDiscordImportProgressChanged),
       B::signal(kDiscordImportInProgressChanged),
       B::signal(kDiscordImportCancelledChanged),
       B::signal(kDiscordImportProgressStoppedChanged),
       B::signal(kDiscordImportProgressTotalChunksCountChanged),
       B::signal(kDiscordImportProgressCurrentChunkChanged),
       B::signal(kCuratedCommunitiesLoadingChanged),
       B::signal(kDiscordDataExtractionInProgressChanged),
       B::signal(kDiscordImportCommunityIdChanged),
       B::signal(kDiscordImportCommunityImageChanged),
       B::signal(kDiscordImportCommunityNameChanged),
       B::signal(kImportingCommunityStateChanged,
                 {{"communityId", T::QString}, {"state", T::Int}, {"errorMsg", T::QString}}),
       B::signal(kDiscordGuildChanged)},
      {B::slot("setDiscordOldestMessageTimestamp", &V::setDiscordOldestMessageTimestamp,
               {"timestamp"}),
       B::slot("getDiscordOldestMessageTimestamp", &V::getDiscordOldestMessageTimestamp),
       B::slot("setDownloadingCommunityHistoryArchives", &V::setDownloadingCommunityHistoryArchives,
               {"flag"}),
       B::slot("getDownloadingCommunityHistoryArchives",
               &V::getDownloadingCommunityHistoryArchives),
       B::slot("setDiscordImportHasCommunityImage", &V::setDiscordImportHasCommunityImage,
               {"hasImage"}),
       B::slot("getDiscordImportHasCommunityImage", &V::getDiscordImportHasCommunityImage),
       B::slot("setDiscordImportWarningsCount", &V::setDiscordImportWarningsCount, {"count"}),
       B::slot("getDiscordImportWarningsCount", &V::getDiscordImportWarningsCount),
       B::slot("setDiscordImportErrorsCount", &V::setDiscordImportErrorsCount, {"count"}),
       B::slot("getDiscordImportErrorsCount", &V::getDiscordImportErrorsCount),
       B::slot("setDiscordImportProgress", &V::setDiscordImportProgress, {"value"}),
       B::slot("getDiscordImportProgress", &V::getDiscordImportProgress),
       B::slot("setDiscordImportInProgress", &V::setDiscordImportInProgress, {"value"}),
       B::slot("getDiscordImportInProgress", &V::getDiscordImportInProgress),
       B::slot("setDiscordImportCancelled", &V::setDiscordImportCancelled, {"value"}),
       B::slot("getDiscordImportCancelled", &V::getDiscordImportCancelled),
       B::slot("setDiscordImportProgressStopped", &V::setDiscordImportProgressStopped, {"stopped"}),
       B::slot("getDiscordImportProgressStopped", &V::getDiscordImportProgressStopped),
       B::slot("setDiscordImportProgressTotalChunksCount",
               &V::setDiscordImportProgressTotalChunksCount, {"count"}),
       B::slot("getDiscordImportProgressTotalChunksCount",
               &V::getDiscordImportProgressTotalChunksCount),
       B::slot("setDiscordImportProgressCurrentChunk", &V::setDiscordImportProgressCurrentChunk,
               {"count"}),
       B::slot("getDiscordImportProgressCurrentChunk", &V::getDiscordImportProgressCurrentChunk),
       B::slot("getTags", &V::getTags),
       B::slot("getModel", &V::getModel),
       B::slot("getCuratedCommunitiesModel", &V::getCuratedCommunitiesModel),
       B::slot("getCuratedCommunitiesLoading", &V::getCuratedCommunitiesLoading),
       B::slot("getDiscordFileListModel", &V::getDiscordFileListModel),
       B::slot("getDiscordCategoriesModel", &V::getDiscordCategoriesModel),
       B::slot("getDiscordChannelsModel", &V::getDiscordChannelsModel),
       B::slot("getDiscordImportTasksModel", &V::getDiscordImportTasksModel),
       B::slot("getDiscordDataExtractionInProgress", &V::getDiscordDataExtractionInProgress),
       B::slot("setDiscordDataExtractionInProgress", &V::setDiscordDataExtractionInProgress,
               {"inProgress"}),
       B::slot("getDiscordImportCommunityId", &V::getDiscordImportCommunityId),
       B::slot("setDiscordImportCommunityId", &V::setDiscordImportCommunityId, {"id"}),
       B::slot("getDiscordImportCommunityImage", &V::getDiscordImportCommunityImage),
       B::slot("setDiscordImportCommunityImage", &V::setDiscordImportCommunityImage, {"image"}),
       B::slot("getDiscordImportCommunityName", &V::getDiscordImportCommunityName),
       B::slot("setDiscordImportCommunityName", &V::setDiscordImportCommunityName, {"name"}),
       B::slot("getDiscordGuildName", &V::getDiscordGuildName),
       B::slot("getDiscordGuildIcon", &V::getDiscordGuildIcon),
       B::slot("getDiscordGuildCommunityId", &V::getDiscordGuildCommunityId),
       B::slot("getDiscordGuildCommunityName", &V::getDiscordGuildCommunityName),
       B::slot("navigateToCommunity", &CommunitiesInterface::navigateToCommunity, {"communityId"}),
       B::slot("spectateCommunity", &V::spectateCommunity, {"communityId"}),
       B::slot("createCommunity", &CommunitiesInterface::createCommunity,
               {"name", "description", "introMessage", "outroMessage", "access", "color", "tags",
                "imagePath", "aX", "aY", "bX", "bY", "historyArchiveSupportEnabled",
                "pinMessageAllMembersEnabled", "bannerJsonStr"}),
       B::slot("clearFileList", &V::clearFileList),
       B::slot("cancelExtractDiscordChannelsAndCategories",
               &V::cancelExtractDiscordChannelsAndCategories),
       B::slot("clearDiscordCategoriesAndChannels", &V::clearDiscordCategoriesAndChannels),
       B::slot("resetDiscordImport", &V::resetDiscordImport, {"cancelled"}),
       B::slot("requestImportDiscordCommunity", &V::requestImportDiscordCommunity,
               {"name", "description", "introMessage", "outroMessage", "access", "color", "tags",
                "imagePath", "aX", "aY", "bX", "bY", "historyArchiveSupportEnabled",
                "pinMessageAllMembersEnabled", "fromTimestamp"}),
       B::slot("cancelRequestToJoinCommunity", &CommunitiesInterface::cancelRequestToJoinCommunity,
               {"communityId"}),
       B::slot("requestToJoinCommunity", &CommunitiesInterface::requestToJoinCommunity,
               {"communityId", "ensName"}),
       B::slot("requestCommunityInfo", &CommunitiesInterface::requestCommunityInfo,
               {"communityId", "importing"}),
       B::slot("getCommunityDetails", &V::getCommunityDetails, {"communityId"}),
       B::slot("isUserMemberOfCommunity", &CommunitiesInterface::isUserMemberOfCommunity,
               {"communityId"}),
       B::slot("userCanJoin", &CommunitiesInterface::userCanJoin, {"communityId"}),
       B::slot("isCommunityRequestPending", &CommunitiesInterface::isCommunityRequestPending,
               {"communityId"}),
       B::slot("importCommunity", &CommunitiesInterface::importCommunity, {"communityKey"}),
       B::slot("isMemberOfCommunity", &V::isMemberOfCommunity, {"communityId", "pubKey"}),
       B::slot("removeFileListItem", &V::removeFileListItem, {"filePath"}),
       B::slot("setFileListItems", &V::setFileListItems, {"filePaths"}),
       B::slot("requestExtractDiscordChannelsAndCategories",
               &V::requestExtractDiscordChannelsAndCategories),
       B::slot("requestCancelDiscordCommunityImport", &V::requestCancelDiscordCommunityImport,
               {"id"}),
       B::slot("toggleDiscordCategory", &V::toggleDiscordCategory, {"id", "selected"}),
       B::slot("toggleDiscordChannel", &V::toggleDiscordChannel, {"id", "selected"}),
       B::slot("getTokenListModel", &V::getTokenListModel),
       B::slot("getCollectiblesListModel", &V::getCollectiblesListModel)},
      {B::property("discordOldestMessageTimestamp", T::Int, "getDiscordOldestMessageTimestamp", {},
                   kDiscordOldestMessageTimestampChanged),
       B::property("downloadingCommunityHistoryArchives", T::Bool,
                   "getDownloadingCommunityHistoryArchives", {},
                   kDownloadingCommunityHistoryArchivesChanged),
       B::property("discordImportHasCommunityImage", T::Bool, "getDiscordImportHasCommunityImage",
                   {}, kDiscordImportHasCommunityImageChanged),
       B::property("discordImportWarningsCount", T::Int, "getDiscordImportWarningsCount", {},
                   kDiscordImportWarningsCountChanged),
       B::property("discordImportErrorsCount", T::Int, "getDiscordImportErrorsCount", {},
                   kDiscordImportErrorsCountChanged),
       B::property("discordImportProgress", T::Int, "getDiscordImportProgress", {},
                   kDiscordImportProgressChanged),
       B::property("discordImportInProgress", T::Bool, "getDiscordImportInProgress", {},
                   kDiscordImportInProgressChanged),
       B::property("discordImportCancelled", T::Bool, "getDiscordImportCancelled", {},
                   kDiscordImportCancelledChanged),
       B::property("discordImportProgressStopped", T::Bool, "getDiscordImportProgressStopped", {},
                   kDiscordImportProgressStoppedChanged),
       B::property("discordImportProgressTotalChunksCount", T::Int,
                   "getDiscordImportProgressTotalChunksCount", {},
                   kDiscordImportProgressTotalChunksCountChanged),
       B::property("discordImportProgressCurrentChunk", T::Int,
                   "getDiscordImportProgressCurrentChunk", {},
                   kDiscordImportProgressCurrentChunkChanged),
       B::property("tags", T::QVariant, "getTags", {}, kCommunityTagsChanged),
       B::property("model", T::QVariant, "getModel"),
       B::property("curatedCommunities", T::QVariant, "getCuratedCommunitiesModel"),
       B::property("curatedCommunitiesLoading", T::Bool, "getCuratedCommunitiesLoading", {},
                   kCuratedCommunitiesLoadingChanged),
       B::property("discordFileList", T::QVariant, "getDiscordFileListModel"),
       B::property("discordCategories", T::QVariant, "getDiscordCategoriesModel"),
       B::property("discordChannels", T::QVariant, "getDiscordChannelsModel"),
       B::property("discordImportTasks", T::QVariant, "getDiscordImportTasksModel"),
       B::property("discordDataExtractionInProgress", T::Bool, "getDiscordDataExtractionInProgress",
                   {}, kDiscordDataExtractionInProgressChanged),
       B::property("discordImportCommunityId", T::QString, "getDiscordImportCommunityId", {},
                   kDiscordImportCommunityIdChanged),
       B::property("discordImportCommunityImage", T::QString, "getDiscordImportCommunityImage", {},
                   kDiscordImportCommunityImageChanged),
       B::property("discordImportCommunityName", T::QString, "getDiscordImportCommunityName", {},
                   kDiscordImportCommunityNameChanged),
       B::property("discordGuildName", T::QString, "getDiscordGuildName", {}, kDiscordGuildChanged),
       B::property("discordGuildIcon", T::QString, "getDiscordGuildIcon", {}, kDiscordGuildChanged),
       B::property("discordGuildCommunityId", T::QString, "getDiscordGuildCommunityId", {},
                   kDiscordGuildChanged),
       B::property("discordGuildCommunityName", T::QString, "getDiscordGuildCommunityName", {},
                   kDiscordGuildChanged),
       B::property("tokenList", T::QVariant, "getTokenListModel"),
       B::property("collectiblesModel", T::QVariant, "getCollectiblesListModel")}};
  return type;
}

std::shared_ptr<CommunitiesView> CommunitiesView::newView(CommunitiesInterface& delegate) {
  return qml::makeBridged<CommunitiesView>(delegate);
}

// Each variant is made from the model named just before it, so the class must declare every such
// model ahead of its variant: members are initialized in declaration order, whatever the order of
// this list. The delegate is only stored, not called, since the view is still incomplete here.
CommunitiesView::CommunitiesView(CommunitiesInterface& delegate)
    : communityTags_(std::string()),
      delegate_(delegate),
      model_(shared_models::SectionModel::newModel()),
      modelVariant_(*model_),
      curatedCommunitiesModel_(CuratedCommunityModel::newCuratedCommunityModel()),
      curatedCommunitiesModelVariant_(*curatedCommunitiesModel_),
      discordFileListModel_(DiscordFileListModel::newDiscordFileListModel()),
      discordFileListModelVariant_(*discordFileListModel_),
      discordCategoriesModel_(DiscordCategoriesModel::newDiscordCategoriesModel()),
      discordCategoriesModelVariant_(*discordCategoriesModel_),
      discordChannelsModel_(DiscordChannelsModel::newDiscordChannelsModel()),
      discordChannelsModelVariant_(*discordChannelsModel_),
      discordImportTasksModel_(DiscordImportTasksModel::newDiscordDiscordImportTasksModel()),
      discordImportTasksModelVariant_(*discordImportTasksModel_),
      tokenListModel_(shared_models::TokenListModel::newTokenListModel()),
      tokenListModelVariant_(*tokenListModel_),
      collectiblesListModel_(shared_models::TokenListModel::newTokenListModel()),
      collectiblesListModelVariant_(*collectiblesListModel_) {}

// Tells the delegate at once, within this call, so the view must be ready for use by then.
void CommunitiesView::load() { delegate_.viewDidLoad(); }

void CommunitiesView::dispose() noexcept {
  // Lets a second call return at once. The flag is set before the work, so a call that comes back
  // in during the releases ends here too.
  if (disposed_) return;
  disposed_ = true;
  // Each model is disposed just before the variant that was made from it, and the object's own
  // base comes last, after everything that hangs on the view.
  model_->dispose();
  modelVariant_.dispose();
  curatedCommunitiesModel_->dispose();
  curatedCommunitiesModelVariant_.dispose();
  discordFileListModel_->dispose();
  discordFileListModelVariant_.dispose();
  discordCategoriesModel_->dispose();
  discordCategoriesModelVariant_.dispose();
  discordChannelsModel_->dispose();
  discordChannelsModelVariant_.dispose();
  discordImportTasksModel_->dispose();
  discordImportTasksModelVariant_.dispose();
  tokenListModel_->dispose();
  tokenListModelVariant_.dispose();
  collectiblesListModel_->dispose();
  collectiblesListModelVariant_.dispose();
  communityTags_.dispose();
  // The explicit class name selects the base version. A plain dispose() would land in this method
  // again and return at the flag, and the base would never be released.
  qml::QObject::dispose();
}

void CommunitiesView::addItem(const shared_models::SectionItem& item) {
  // Insert first, so that a handler of the signal, which gets just the id, can already find the
  // community in the model.
  model_->addItem(item);
  emitSignal(kCommunityAdded, {qml::QVariant(item.id())});
}

void CommunitiesView::setCommunityTags(const std::string& communityTags) {
  // The signal carries no value: QML reads the tags property again, so the new variant has to be
  // in place before it is emitted.
  communityTags_ = qml::QVariant(communityTags);
  emitSignal(kCommunityTagsChanged);
}

void CommunitiesView::setCuratedCommunitiesLoading(bool flag) {
  store(curatedCommunitiesLoading_, flag, kCuratedCommunitiesLoadingChanged);
}

void CommunitiesView::setTokenListItems(const std::vector<shared_models::TokenListItem>& items) {
  // Refills the existing model, so the variant QML got from getTokenListModel stays usable and no
  // signal of the view is needed.
  tokenListModel_->setItems(items);
}

void CommunitiesView::setCollectiblesListItems(
    const std::vector<shared_models::TokenListItem>& items) {
  collectiblesListModel_->setItems(items);
}

void CommunitiesView::communityChanged(const std::string& communityId) {
  emitSignal(kCommunityChanged, {qml::QVariant(communityId)});
}

void CommunitiesView::communityAccessRequested(const std::string& communityId) {
  emitSignal(kCommunityAccessRequested, {qml::QVariant(communityId)});
}

void CommunitiesView::communityInfoAlreadyRequested() {
  emitSignal(kCommunityInfoAlreadyRequested);
}

void CommunitiesView::emitImportingCommunityStateChangedSignal(const std::string& communityId,
                                                               std::int64_t state,
                                                               const std::string& errorMsg) {
  emitSignal(kImportingCommunityStateChanged,
             {qml::QVariant(communityId), qml::QVariant(state), qml::QVariant(errorMsg)});
}

// ---- setters -------------------------------------------------------------------

void CommunitiesView::setDiscordOldestMessageTimestamp(std::int64_t timestamp) {
  // The setters from here to setDiscordImportCommunityName share one form: the field, the new
  // value and the signal that bridgedType declares as the change signal of that property. A signal
  // taken from another property would leave QML bindings of this one showing the old value.
  store(discordOldestMessageTimestamp_, timestamp, kDiscordOldestMessageTimestampChanged);
}
void CommunitiesView::setDownloadingCommunityHistoryArchives(bool flag) {
  store(downloadingCommunityHistoryArchives_, flag, kDownloadingCommunityHistoryArchivesChanged);
}
void CommunitiesView::setDiscordImportHasCommunityImage(bool hasImage) {
  store(discordImportHasCommunityImage_, hasImage, kDiscordImportHasCommunityImageChanged);
}
void CommunitiesView::setDiscordImportWarningsCount(std::int64_t count) {
  store(discordImportWarningsCount_, count, kDiscordImportWarningsCountChanged);
}
void CommunitiesView::setDiscordImportErrorsCount(std::int64_t count) {
  store(discordImportErrorsCount_, count, kDiscordImportErrorsCountChanged);
}
void CommunitiesView::setDiscordImportProgress(std::int64_t value) {
  store(discordImportProgress_, value, kDiscordImportProgressChanged);
}
void CommunitiesView::setDiscordImportInProgress(bool value) {
  store(discordImportInProgress_, value, kDiscordImportInProgressChanged);
}
void CommunitiesView::setDiscordImportCancelled(bool value) {
  store(discordImportCancelled_, value, kDiscordImportCancelledChanged);
}
void CommunitiesView::setDiscordImportProgressStopped(bool stopped) {
  store(discordImportProgressStopped_, stopped, kDiscordImportProgressStoppedChanged);
}
void CommunitiesView::setDiscordImportProgressTotalChunksCount(std::int64_t count) {
  store(discordImportProgressTotalChunksCount_, count,
        kDiscordImportProgressTotalChunksCountChanged);
}
void CommunitiesView::setDiscordImportProgressCurrentChunk(std::int64_t count) {
  store(discordImportProgressCurrentChunk_, count, kDiscordImportProgressCurrentChunkChanged);
}
void CommunitiesView::setDiscordDataExtractionInProgress(bool inProgress) {
  // Also serves as the gate in cancelExtractDiscordChannelsAndCategories, so a flag that is not
  // kept up to date would either swallow a cancel or let a needless one through.
  store(discordDataExtractionInProgress_, inProgress, kDiscordDataExtractionInProgressChanged);
}
void CommunitiesView::setDiscordImportCommunityId(const std::string& id) {
  store(discordImportCommunityId_, id, kDiscordImportCommunityIdChanged);
}
void CommunitiesView::setDiscordImportCommunityImage(const std::string& image) {
  store(discordImportCommunityImage_, image, kDiscordImportCommunityImageChanged);
}
void CommunitiesView::setDiscordImportCommunityName(const std::string& name) {
  store(discordImportCommunityName_, name, kDiscordImportCommunityNameChanged);
}
void CommunitiesView::setDiscordGuild(const std::string& name, const std::string& icon,
                                      const std::string& communityId,
                                      const std::string& communityName) {
  // The four values count as one: the early return needs all of them to be equal. If only the icon
  // differs, all four are stored again and one signal goes out; if none differs, QML is not
  // disturbed.
  if (name == discordGuildName_ && icon == discordGuildIcon_ &&
      communityId == discordGuildCommunityId_ && communityName == discordGuildCommunityName_) {
    return;
  }
  discordGuildName_ = name;
  discordGuildIcon_ = icon;
  discordGuildCommunityId_ = communityId;
  discordGuildCommunityName_ = communityName;
  // Emitted after the last assignment, since a handler may read all four properties and must not
  // see a mix of the old and new guild.
  emitSignal(kDiscordGuildChanged);
}

// ---- actions -------------------------------------------------------------------

void CommunitiesView::spectateCommunity(const std::string& communityId) {
  (void)delegate_.spectateCommunity(communityId);
}

// ---- Discord import wizard ------------------------------------------------------

namespace {

// Its length, seven characters, is also the number erased at each match in channelFilePath.
constexpr std::string_view kFileScheme = "file://";

// The screens send a JSON array, so a path may hold a comma; a plain text
// is split at its commas.
std::vector<std::string> splitFilePaths(const std::string& filePaths) {
  std::vector<std::string> paths;
  if (filePaths.starts_with('[')) {
    // With exceptions turned off, broken JSON gives a discarded value that is not an array, and
    // the text falls through to the comma split. So "[a,b" yields the two paths "[a" and "b".
    const auto parsed = nlohmann::json::parse(filePaths, nullptr, false);
    if (parsed.is_array()) {
      for (const auto& path : parsed) {
        // Elements that are not strings, and empty strings, are passed over without an error. The
        // type test must come first, because get_ref throws on another type.
        if (path.is_string() && !path.get_ref<const std::string&>().empty()) {
          paths.push_back(path.get<std::string>());
        }
      }
      // A valid array settles the result even if nothing in it was usable: the list is then empty,
      // and the commas are not tried.
      return paths;
    }
  }
  std::size_t start = 0;
  // For "a,,b" the size is 4: the commas found at 1 and 2 give "a" and then an empty piece that is
  // skipped; from 3 on no comma is found, so the piece "b" runs to 4 and start becomes 5, which
  // ends the loop. Empty text passes once, adds nothing and yields an empty list.
  while (start <= filePaths.size()) {
    // find returns npos, the largest size_t, when no comma is left; min turns that into the end of
    // the text, so the last piece needs no special case.
    const std::size_t comma = std::min(filePaths.find(',', start), filePaths.size());
    if (comma > start) paths.push_back(filePaths.substr(start, comma - start));
    start = comma + 1;
  }
  return paths;
}

// A "file://" URL names the file its channels were read from without the scheme.
std::string channelFilePath(const std::string& filePath) {
  // The scheme counts only at the front: a path that has it merely somewhere inside comes back
  // unchanged.
  if (!filePath.starts_with(kFileScheme)) return filePath;
  std::string path = filePath;
  for (std::size_t at = path.find(kFileScheme); at != std::string::npos;
       at = path.find(kFileScheme, at)) {
    path.erase(at, kFileScheme.size());
  }
  return path;
}

}  // namespace

void CommunitiesView::setFileListItems(const std::string& filePaths) {
  std::vector<DiscordFileItem> items;
  for (std::string& path : splitFilePaths(filePaths)) {
    items.emplace_back(std::move(path), std::string(), 0, true, false);
  }
  discordFileListModel_->setItems(std::move(items));
  // Error and warning counts belong to the list just replaced, so they start again from zero.
  setDiscordImportErrorsCount(0);
  setDiscordImportWarningsCount(0);
}

void CommunitiesView::removeFileListItem(const std::string& filePath) {
  // Two spellings of the path are needed: the file list is searched with the path as given, the
  // channels with the path without its scheme.
  const std::string lookup = channelFilePath(filePath);
  // A file may hold channels of several categories: each one it empties goes.
  std::vector<std::string> categoryIds;
  // Gather the categories now, because once removeFile has run, the rows that link this file to
  // them can no longer be looked up.
  for (int row : discordChannelsModel_->findIndicesByFilePath(lookup)) {
    const std::string& id =
        discordChannelsModel_->items()[static_cast<std::size_t>(row)].getCategoryId();
    // Several rows can share a category; keeping each id once means it is tested and removed once.
    // The ids are copied, so they stay valid when the channels model changes.
    if (std::find(categoryIds.begin(), categoryIds.end(), id) == categoryIds.end()) {
      categoryIds.push_back(id);
    }
  }
  discordFileListModel_->removeItem(filePath);
  discordChannelsModel_->removeFile(lookup);
  for (const std::string& categoryId : categoryIds) {
    // Runs after the removal, so only channels that are left count. If the file held channels of
    // categories 1 and 2 and another file still provides a channel of category 2, then 1 goes and
    // 2 stays. Channels with an empty category id have no category to remove.
    if (!categoryId.empty() && !discordChannelsModel_->hasItemsWithCategoryId(categoryId)) {
      discordCategoriesModel_->removeItem(categoryId);
    }
  }
}

void CommunitiesView::clearFileList() {
  discordFileListModel_->clearItems();
  setDiscordImportErrorsCount(0);
  setDiscordImportWarningsCount(0);
}

void CommunitiesView::clearDiscordCategoriesAndChannels() {
  discordCategoriesModel_->clearItems();
  discordChannelsModel_->clearItems();
  // The guild goes together with its channels. Its community id and name take the defaults of the
  // declaration.
  setDiscordGuild("", "");
}

void CommunitiesView::toggleDiscordCategory(const std::string& id, bool selected) {
  // Ticking a category carries over to the channels that have its id, so both models must be
  // changed together or the two lists would disagree.
  if (selected) {
    discordCategoriesModel_->selectItem(id);
    discordChannelsModel_->selectItemsByCategoryId(id);
  } else {
    discordCategoriesModel_->unselectItem(id);
    discordChannelsModel_->unselectItemsByCategoryId(id);
  }
}

void CommunitiesView::toggleDiscordChannel(const std::string& id, bool selected) {
  if (selected) {
    discordChannelsModel_->selectItem(id);
    // One ticked channel is enough to tick its category. Only the category's own mark is changed
    // here; its other channels are not touched.
    discordCategoriesModel_->selectItem(discordChannelsModel_->getItem(id).getCategoryId());
    return;
  }
  // Must come before the test below: while this channel still counted as selected, the category
  // could never be found fully unselected.
  discordChannelsModel_->unselectItem(id);
  const std::string categoryId = discordChannelsModel_->getItem(id).getCategoryId();
  // With channels a and b ticked, unticking a leaves the category ticked; unticking b as well
  // clears it.
  if (discordChannelsModel_->allChannelsByCategoryUnselected(categoryId)) {
    discordCategoriesModel_->unselectItem(categoryId);
  }
}

void CommunitiesView::cancelExtractDiscordChannelsAndCategories() {
  // Without a running extraction the request is dropped. The flag itself is not changed here;
  // setDiscordDataExtractionInProgress does that.
  if (discordDataExtractionInProgress_) delegate_.cancelExtractDiscordChannelsAndCategories();
}

void CommunitiesView::requestExtractDiscordChannelsAndCategories() {
  delegate_.requestExtractDiscordChannelsAndCategories(
      discordFileListModel_->getSelectedFilePaths());
}

void CommunitiesView::requestImportDiscordCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, std::int64_t fromTimestamp) {
  // Every file of each selected channel, read before the reset empties the lists.
  std::vector<std::string> files;
  for (const DiscordChannelItem& channel : discordChannelsModel_->getSelectedItems()) {
    for (std::string& file : channel.allFilePaths()) files.push_back(std::move(file));
  }
  resetDiscordImport(false);
  // Has to follow the reset, which switches the flag off, and precede the call, so that anything
  // the delegate does during the call finds the import marked as running.
  setDiscordImportInProgress(true);
  delegate_.requestImportDiscordCommunity(
      name, description, introMessage, outroMessage, access, color, tags, imagePath, aX, aY, bX, bY,
      historyArchiveSupportEnabled, pinMessageAllMembersEnabled, files, fromTimestamp);
}

// Shared by the start of an import and by its cancelling, and callable on its own as a slot. It
// tells the delegate nothing, so it does not ask for a running import to stop;
// requestCancelDiscordCommunityImport does both.
void CommunitiesView::resetDiscordImport(bool cancelled) {
  clearFileList();
  clearDiscordCategoriesAndChannels();
  discordImportTasksModel_->clearItems();
  setDiscordImportProgress(0);
  setDiscordImportProgressStopped(false);
  setDiscordImportErrorsCount(0);
  setDiscordImportWarningsCount(0);
  setDiscordImportCommunityId("");
  setDiscordImportCommunityName("");
  setDiscordImportCommunityImage("");
  setDiscordImportHasCommunityImage(false);
  setDiscordImportInProgress(false);
  // True after a cancel, false when the wizard is made ready for a new import. It comes last, so a
  // handler of this signal finds everything above already cleared.
  setDiscordImportCancelled(cancelled);
}

std::string CommunitiesView::getCommunityDetails(const std::string& communityId) const {
  const shared_models::SectionItem item = model_->getItemById(communityId);
  // An item with an empty id is how an unknown community shows up here. QML then gets an empty
  // text and not an empty object, so it must test for that before parsing.
  if (item.id().empty()) return {};
  // The ordered type keeps the keys in this order in the text, for example
  // {"name":"A","image":"b","color":"c"}.
  nlohmann::ordered_json details{
      {"name", item.name()}, {"image", item.image()}, {"color", item.color()}};
  return details.dump();
}

bool CommunitiesView::isMemberOfCommunity(const std::string& communityId,
                                          const std::string& pubKey) const {
  const shared_models::SectionItem item = model_->getItemById(communityId);
  // Tests the id first, so an unknown community gives false without asking for members.
  return !item.id().empty() && item.hasMember(pubKey);
}

void CommunitiesView::requestCancelDiscordCommunityImport(const std::string& id) {
  // Tell the delegate first, while the wizard still has its state, then clear the wizard. The
  // reset does not wait for an answer.
  delegate_.requestCancelDiscordCommunityImport(id);
  resetDiscordImport(true);
}

}  // namespace velkor::communities
