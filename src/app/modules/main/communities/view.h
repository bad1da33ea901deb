/*
 * Declares the object QML talks to about communities, with its state held in plain fields and in
 * row models. The module pushes data in through setters and model references; QML reads it back
 * through getters and learns of changes by signal name. The private helper store links the two for
 * plain fields: it skips equal values, assigns, then emits, so a handler that calls the getter
 * finds the new value. Models take another route, each held as a shared_ptr for C++ and as a
 * QVariant for QML. No field is locked or atomic, so the single-thread rule is what keeps reads
 * and writes in order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/communities/io_interface.h"
#include "app/modules/main/communities/models/curated_community_model.h"
#include "app/modules/main/communities/models/discord_categories_model.h"
#include "app/modules/main/communities/models/discord_channels_model.h"
#include "app/modules/main/communities/models/discord_file_list_model.h"
#include "app/modules/main/communities/models/discord_import_tasks_model.h"
#include "app/modules/shared_models/section_model.h"
#include "app/modules/shared_models/token_list_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::communities {

// The QObject behind the communities portal ("communitiesModule"): every
// known community, the directory, the tags, the tokens offered for gating
// and the state of a Discord import. It hands every QML call to its module.
// Created and owned by the module; GUI thread only.
class CommunitiesView : public qml::Bridged<CommunitiesView> {
 public:
  // Signals are told apart by their text, which store hands on to emitSignal, so a misspelled name
  // still compiles. The views point at string literals, which live as long as the program, so they
  // can be kept and passed around freely. Since addItem also announces an id that is already
  // listed, a handler can't count one announcement as one new row.
  static constexpr std::string_view kCommunityAdded = "communityAdded";
  static constexpr std::string_view kCommunityChanged = "communityChanged";
  static constexpr std::string_view kDiscordOldestMessageTimestampChanged =
      "discordOldestMessageTimestampChanged";
  static constexpr std::string_view kDiscordImportErrorsCountChanged =
      "discordImportErrorsCountChanged";
  static constexpr std::string_view kCommunityAccessRequested = "communityAccessRequested";
  static constexpr std::string_view kCommunityInfoAlreadyRequested =
      "communityInfoAlreadyRequested";
  static constexpr std::string_view kCommunityTagsChanged = "communityTagsChanged";
  static constexpr std::string_view kDownloadingCommunityHistoryArchivesChanged =
      "downloadingCommunityHistoryArchivesChanged";
  static constexpr std::string_view kDiscordImportHasCommunityImageChanged =
      "discordImportHasCommunityImageChanged";
  static constexpr std::string_view kDiscordImportWarningsCountChanged =
      "discordImportWarningsCountChanged";
  static constexpr std::string_view kDiscordImportProgressChanged = "discordImportProgressChanged";
  static constexpr std::string_view kDiscordImportInProgressChanged =
      "discordImportInProgressChanged";
  static constexpr std::string_view kDiscordImportCancelledChanged =
      "discordImportCancelledChanged";
  static constexpr std::string_view kDiscordImportProgressStoppedChanged =
      "discordImportProgressStoppedChanged";
  static constexpr std::string_view kDiscordImportProgressTotalChunksCountChanged =
      "discordImportProgressTotalChunksCountChanged";
  static constexpr std::string_view kDiscordImportProgressCurrentChunkChanged =
      "discordImportProgressCurrentChunkChanged";
  static constexpr std::string_view kCuratedCommunitiesLoadingChanged =
      "curatedCommunitiesLoadingChanged";
  static constexpr std::string_view kDiscordDataExtractionInProgressChanged =
      "discordDataExtractionInProgressChanged";
  static constexpr std::string_view kDiscordImportCommunityIdChanged =
      "discordImportCommunityIdChanged";
  static constexpr std::string_view kDiscordImportCommunityImageChanged =
      "discordImportCommunityImageChanged";
  static constexpr std::string_view kDiscordImportCommunityNameChanged =
      "discordImportCommunityNameChanged";
  // The state behind this signal has no field or getter in the class, so a listener that connects
  // late can't read it back.
  static constexpr std::string_view kImportingCommunityStateChanged =
      "importingCommunityStateChanged";
  // One name stands for the four guild getters (name, icon, community id, community name), none of
  // which has a signal of its own. A handler has to read all four again.
  static constexpr std::string_view kDiscordGuildChanged = "discordGuildChanged";

  [[nodiscard]] static const qml::BridgedType<CommunitiesView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] CommunitiesInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<CommunitiesView> newView(CommunitiesInterface& delegate);

  // Takes a reference, so there is no null case to handle, but the module has to outlive the view.
  // The explicit keyword stops a module from being turned into a view by an implicit conversion.
  explicit CommunitiesView(CommunitiesInterface& delegate);

  // ---- for the module ----------------------------------------------------------
  void load();
  // Being noexcept, it ends the process through std::terminate if an exception escapes, so
  // whatever it calls must throw nothing or be caught inside.
  void dispose() noexcept;
  // This and the model accessors below dereference their shared_ptr without a check, so the
  // pointer must be set before the call. The result is a borrowed reference: it keeps nothing
  // alive and must not be used once the model is gone.
  [[nodiscard]] shared_models::SectionModel& model() { return *model_; }
  [[nodiscard]] CuratedCommunityModel& curatedCommunitiesModel() {
    return *curatedCommunitiesModel_;
  }
  [[nodiscard]] shared_models::TokenListModel& tokenListModel() { return *tokenListModel_; }
  // Same type as tokenListModel() but a separate instance. Mixing up the two, or their setters,
  // which take the same item type, gives no compile error.
  [[nodiscard]] shared_models::TokenListModel& collectiblesListModel() {
    return *collectiblesListModel_;
  }
  [[nodiscard]] DiscordFileListModel& discordFileListModel() { return *discordFileListModel_; }
  [[nodiscard]] DiscordCategoriesModel& discordCategoriesModel() {
    return *discordCategoriesModel_;
  }
  [[nodiscard]] DiscordChannelsModel& discordChannelsModel() { return *discordChannelsModel_; }
  [[nodiscard]] DiscordImportTasksModel& discordImportTasksModel() {
    return *discordImportTasksModel_;
  }
  // Adds the row unless its id is listed; announces the id either way.
  void addItem(const shared_models::SectionItem& item);
  void setCommunityTags(const std::string& communityTags);
  // A flag apart from the rows lets QML tell a directory that is still loading from one that is
  // simply empty.
  void setCuratedCommunitiesLoading(bool flag);
  void setTokenListItems(const std::vector<shared_models::TokenListItem>& items);
  void setCollectiblesListItems(const std::vector<shared_models::TokenListItem>& items);
  void communityChanged(const std::string& communityId);
  void communityAccessRequested(const std::string& communityId);
  void communityInfoAlreadyRequested();
  // The id, state and error text travel as arguments because no member keeps them.
  void emitImportingCommunityStateChangedSignal(const std::string& communityId, std::int64_t state,
                                                const std::string& errorMsg);

  // ---- QML -----------------------------------------------------------------------
  void setDiscordOldestMessageTimestamp(std::int64_t timestamp);
  [[nodiscard]] std::int64_t getDiscordOldestMessageTimestamp() const {
    return discordOldestMessageTimestamp_;
  }
  void setDownloadingCommunityHistoryArchives(bool flag);
  [[nodiscard]] bool getDownloadingCommunityHistoryArchives() const {
    return downloadingCommunityHistoryArchives_;
  }
  void setDiscordImportHasCommunityImage(bool hasImage);
  [[nodiscard]] bool getDiscordImportHasCommunityImage() const {
    return discordImportHasCommunityImage_;
  }
  void setDiscordImportWarningsCount(std::int64_t count);
  [[nodiscard]] std::int64_t getDiscordImportWarningsCount() const {
    return discordImportWarningsCount_;
  }
  void setDiscordImportErrorsCount(std::int64_t count);
  [[nodiscard]] std::int64_t getDiscordImportErrorsCount() const {
    return discordImportErrorsCount_;
  }
  void setDiscordImportProgress(std::int64_t value);
  [[nodiscard]] std::int64_t getDiscordImportProgress() const { return discordImportProgress_; }
  void setDiscordImportInProgress(bool value);
  [[nodiscard]] bool getDiscordImportInProgress() const { return discordImportInProgress_; }
  void setDiscordImportCancelled(bool value);
  [[nodiscard]] bool getDiscordImportCancelled() const { return discordImportCancelled_; }
  void setDiscordImportProgressStopped(bool stopped);
  [[nodiscard]] bool getDiscordImportProgressStopped() const {
    return discordImportProgressStopped_;
  }
  // Total and current chunk are set by separate calls, so a reader between the two sees a mixed
  // pair: going from 5 of 5 to 0 of 8, setting the total first shows 5 of 8 for a moment. Both
  // start at 0, so a ratio taken before the first total is 0/0, which is NaN in QML.
  void setDiscordImportProgressTotalChunksCount(std::int64_t count);
  [[nodiscard]] std::int64_t getDiscordImportProgressTotalChunksCount() const {
    return discordImportProgressTotalChunksCount_;
  }
  void setDiscordImportProgressCurrentChunk(std::int64_t count);
  [[nodiscard]] std::int64_t getDiscordImportProgressCurrentChunk() const {
    return discordImportProgressCurrentChunk_;
  }
  [[nodiscard]] qml::QVariant getTags() const { return communityTags_; }
  // The model getters have no changed signal among the names above. A binding to one isn't told if
  // the model object is replaced, so keep the same instance and change its rows instead.
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] qml::QVariant getCuratedCommunitiesModel() const {
    return curatedCommunitiesModelVariant_;
  }
  [[nodiscard]] bool getCuratedCommunitiesLoading() const { return curatedCommunitiesLoading_; }
  [[nodiscard]] qml::QVariant getDiscordFileListModel() const {
    return discordFileListModelVariant_;
  }
  [[nodiscard]] qml::QVariant getDiscordCategoriesModel() const {
    return discordCategoriesModelVariant_;
  }
  [[nodiscard]] qml::QVariant getDiscordChannelsModel() const {
    return discordChannelsModelVariant_;
  }
  [[nodiscard]] qml::QVariant getDiscordImportTasksModel() const {
    return discordImportTasksModelVariant_;
  }
  [[nodiscard]] bool getDiscordDataExtractionInProgress() const {
    return discordDataExtractionInProgress_;
  }
  void setDiscordDataExtractionInProgress(bool inProgress);
  // The string getters return copies, so a caller's value stays valid when the field is set again,
  // for example by a handler that starts a new import while holding the old id.
  [[nodiscard]] std::string getDiscordImportCommunityId() const {
    return discordImportCommunityId_;
  }
  void setDiscordImportCommunityId(const std::string& id);
  [[nodiscard]] std::string getDiscordImportCommunityImage() const {
    return discordImportCommunityImage_;
  }
  void setDiscordImportCommunityImage(const std::string& image);
  [[nodiscard]] std::string getDiscordImportCommunityName() const {
    return discordImportCommunityName_;
  }
  void setDiscordImportCommunityName(const std::string& name);
  // The server the export comes from, offered as the new community's name
  // and picture (a file:// URL, "" when the export holds none).
  // The export's server, and the community this profile made of it before
  // ("" when none is here): a second import would make another.
  void setDiscordGuild(const std::string& name, const std::string& icon,
                       const std::string& communityId = "", const std::string& communityName = "");
  [[nodiscard]] std::string getDiscordGuildName() const { return discordGuildName_; }
  [[nodiscard]] std::string getDiscordGuildIcon() const { return discordGuildIcon_; }
  [[nodiscard]] std::string getDiscordGuildCommunityId() const { return discordGuildCommunityId_; }
  [[nodiscard]] std::string getDiscordGuildCommunityName() const {
    return discordGuildCommunityName_;
  }
  void spectateCommunity(const std::string& communityId);
  void clearFileList();
  void clearDiscordCategoriesAndChannels();
  void resetDiscordImport(bool cancelled);
  // Takes fifteen arguments with long runs of one type: four strings, an integer, three strings,
  // four integers, two bools and an integer. Swapped neighbours of the same type compile, and
  // bools and integers convert into each other silently, so check the order at each call.
  void requestImportDiscordCommunity(const std::string& name, const std::string& description,
                                     const std::string& introMessage,
                                     const std::string& outroMessage, std::int64_t access,
                                     const std::string& color, const std::string& tags,
                                     const std::string& imagePath, std::int64_t aX, std::int64_t aY,
                                     std::int64_t bX, std::int64_t bY,
                                     bool historyArchiveSupportEnabled,
                                     bool pinMessageAllMembersEnabled, std::int64_t fromTimestamp);
  [[nodiscard]] std::string getCommunityDetails(const std::string& communityId) const;
  [[nodiscard]] bool isMemberOfCommunity(const std::string& communityId,
                                         const std::string& pubKey) const;
  void removeFileListItem(const std::string& filePath);
  // A JSON array of paths, or paths joined by commas; empty paths make no row.
  void setFileListItems(const std::string& filePaths);
  void requestExtractDiscordChannelsAndCategories();
  // Stops waiting for the files' check under way: its answer is dropped.
  void cancelExtractDiscordChannelsAndCategories();
  void requestCancelDiscordCommunityImport(const std::string& id);
  // The caller passes the selected state along with the id, here and for channels, instead of the
  // id alone.
  void toggleDiscordCategory(const std::string& id, bool selected);
  void toggleDiscordChannel(const std::string& id, bool selected);
  [[nodiscard]] qml::QVariant getTokenListModel() const { return tokenListModelVariant_; }
  [[nodiscard]] qml::QVariant getCollectiblesListModel() const {
    return collectiblesListModelVariant_;
  }

 private:
  // T is deduced from both field and value, so the two must have exactly the same type: a string
  // literal for a std::string field, or a plain int where std::int64_t is another type, won't
  // compile.
  template <typename T>
  void store(T& field, const T& value, std::string_view changed) {
    // Equal values end here without a signal: storing 40 over 40 is silent, 41 over 40 emits once.
    // This also stops a loop in which a handler writes the same value back.
    if (field == value) return;
    field = value;
    // Emitting comes after the assignment because a directly connected handler may call the getter
    // at once and would otherwise read the old value.
    emitSignal(changed);
  }

  qml::QVariant communityTags_;
  // Being a reference, it can't be reseated, which also rules out assigning one view to another.
  // Constness stops at it: delegate() is const yet yields a mutable interface, so const methods of
  // the view can still change the module.
  CommunitiesInterface& delegate_;
  // Members are built in declaration order and destroyed in reverse. With each model declared
  // before its variant, the model exists when the variant is initialised and the variant is gone
  // before this reference to the model is dropped. Keep the pairs in this order.
  std::shared_ptr<shared_models::SectionModel> model_;
  qml::QVariant modelVariant_;
  std::shared_ptr<CuratedCommunityModel> curatedCommunitiesModel_;
  qml::QVariant curatedCommunitiesModelVariant_;
  bool curatedCommunitiesLoading_ = false;
  std::shared_ptr<DiscordFileListModel> discordFileListModel_;
  qml::QVariant discordFileListModelVariant_;
  std::shared_ptr<DiscordCategoriesModel> discordCategoriesModel_;
  qml::QVariant discordCategoriesModelVariant_;
  std::shared_ptr<DiscordChannelsModel> discordChannelsModel_;
  qml::QVariant discordChannelsModelVariant_;
  std::int64_t discordOldestMessageTimestamp_ = 0;
  std::int64_t discordImportErrorsCount_ = 0;
  std::int64_t discordImportWarningsCount_ = 0;
  std::int64_t discordImportProgress_ = 0;
  bool discordImportInProgress_ = false;
  bool discordImportCancelled_ = false;
  bool discordImportProgressStopped_ = false;
  std::int64_t discordImportProgressTotalChunksCount_ = 0;
  std::int64_t discordImportProgressCurrentChunk_ = 0;
  bool discordDataExtractionInProgress_ = false;
  std::string discordImportCommunityId_;
  std::string discordImportCommunityName_;
  std::string discordImportCommunityImage_;
  // Has its own setter and signal, apart from the image string, so changing one through store
  // leaves the other as it was.
  bool discordImportHasCommunityImage_ = false;
  std::string discordGuildName_;
  std::string discordGuildIcon_;
  // Stays "" when no earlier community is known, which is also what setDiscordGuild receives when
  // its last two arguments are left out.
  std::string discordGuildCommunityId_;
  std::string discordGuildCommunityName_;
  std::shared_ptr<DiscordImportTasksModel> discordImportTasksModel_;
  qml::QVariant discordImportTasksModelVariant_;
  bool downloadingCommunityHistoryArchives_ = false;
  std::shared_ptr<shared_models::TokenListModel> tokenListModel_;
  qml::QVariant tokenListModelVariant_;
  std::shared_ptr<shared_models::TokenListModel> collectiblesListModel_;
  qml::QVariant collectiblesListModelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::communities
