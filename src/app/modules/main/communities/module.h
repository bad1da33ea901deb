/*
 * Declares the module that stands between the communities view and controller and overrides the
 * calls of CommunitiesInterface. Requests such as joining or importing a community come in through
 * the same interface as the reports that answer them, so one object sees both sides of an
 * exchange. It owns the view, the controller and a nested tokens module, which works against its
 * own interface. Helper methods turn service DTOs into the item types of the models. Two flags,
 * one for loading and one for disposal, are kept apart and can be read from outside.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/communities/controller.h"
#include "app/modules/main/communities/io_interface.h"
#include "app/modules/main/communities/models/curated_community_item.h"
#include "app/modules/main/communities/tokens/module.h"
#include "app/modules/main/communities/view.h"
#include "app/modules/shared_models/member_item.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::main_module {
// A forward declaration is enough because the class only holds a reference to the main module. A
// .cpp file that calls the delegate must include the full interface.
class MainInterface;
}

namespace velkor::communities {

// The communities portal: every known community, the directory, creating,
// importing, joining and previewing communities and the Discord import.
// Published to QML as "communitiesModule". Owned by the main module; GUI
// thread only.
class CommunitiesModule final : public CommunitiesInterface {
 public:
  // The services and the delegate are taken by reference, so they must outlive the module. The
  // community tokens, transaction and network services are also the three that the constructor of
  // CommunityTokensModule asks for, together with the event emitter and a CommunitiesInterface as
  // parent.
  CommunitiesModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                    community::CommunityService& communityService,
                    contacts::ContactsService& contactsService, token::TokenService& tokenService,
                    community_tokens::CommunityTokensService& communityTokensService,
                    transaction::TransactionService& transactionService,
                    network::NetworkService& networkService);
  ~CommunitiesModule() override;

  // The three accessors below dereference their pointers without a check, so a caller may use them
  // only while the module holds the object in question. The references they return do not extend
  // its life and must not be kept longer than the module.
  [[nodiscard]] CommunitiesView& view() { return *view_; }
  [[nodiscard]] CommunitiesController& controller() { return *controller_; }
  [[nodiscard]] tokens::CommunityTokensModule& communityTokensModule() {
    return *communityTokensModule_;
  }
  // Lets an owner tell a disposed module from one that has not been loaded yet, which isLoaded()
  // alone cannot express.
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // The noexcept is stricter than an ordinary override: an exception that escaped from the
  // teardown would end the program through std::terminate. Code added to it has to handle its own
  // failures.
  void dispose() noexcept override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void onActivated() override;
  void communityDataLoaded() override;
  void setCommunityTags(const std::string& communityTags) override;
  void setAllCommunities(const std::vector<CommunityDto>& communities) override;
  void setCuratedCommunities(const std::vector<CommunityDto>& curatedCommunities) override;
  // Builds and returns a section item for one community, so the conversion is available through
  // the interface and not only inside this class.
  [[nodiscard]] shared_models::SectionItem getCommunityItem(const CommunityDto& community) override;
  void navigateToCommunity(const std::string& communityId) override;
  std::string spectateCommunity(const std::string& communityId) override;
  // Neighbouring arguments often share a type: aX, aY, bX and bY are all std::int64_t, and the
  // first four arguments are all strings. A swapped pair compiles without a warning, so check the
  // order at each call and in the interface.
  void createCommunity(const std::string& name, const std::string& description,
                       const std::string& introMessage, const std::string& outroMessage,
                       std::int64_t access, const std::string& color, const std::string& tags,
                       const std::string& imagePath, std::int64_t aX, std::int64_t aY,
                       std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
                       bool pinMessageAllMembersEnabled, const std::string& bannerJsonStr) override;
  // The first fourteen parameters, from name to pinMessageAllMembersEnabled, match createCommunity
  // in type and order. The tail differs: a list of files and a start timestamp take the place of
  // the banner text. Change a shared setting in both signatures.
  void requestImportDiscordCommunity(
      const std::string& name, const std::string& description, const std::string& introMessage,
      const std::string& outroMessage, std::int64_t access, const std::string& color,
      const std::string& tags, const std::string& imagePath, std::int64_t aX, std::int64_t aY,
      std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
      bool pinMessageAllMembersEnabled, const std::vector<std::string>& filesToImport,
      std::int64_t fromTimestamp) override;
  [[nodiscard]] bool isUserMemberOfCommunity(const std::string& communityId) override;
  [[nodiscard]] bool userCanJoin(const std::string& communityId) override;
  [[nodiscard]] bool isCommunityRequestPending(const std::string& communityId) override;
  void cancelRequestToJoinCommunity(const std::string& communityId) override;
  void requestToJoinCommunity(const std::string& communityId, const std::string& ensName) override;
  void requestCommunityInfo(const std::string& communityId, bool importing) override;
  void importCommunity(const std::string& communityKey) override;
  void communityEdited(const CommunityDto& community) override;
  void communityAdded(const CommunityDto& community) override;
  void curatedCommunityAdded(const CommunityDto& community) override;
  void curatedCommunityEdited(const CommunityDto& community) override;
  void communityImported(const CommunityDto& community) override;
  void communityDataImported(const CommunityDto& community) override;
  void onImportCommunityErrorOccured(const std::string& communityId,
                                     const std::string& error) override;
  void viewDidLoad() override;
  void communityMuted(const std::string& communityId, bool muted) override;
  void communityAccessRequested(const std::string& communityId) override;
  void requestExtractDiscordChannelsAndCategories(
      const std::vector<std::string>& filesToImport) override;
  void cancelExtractDiscordChannelsAndCategories() override;
  // The answer arrives apart from the request, so the wizard may have let go of the files by then;
  // answerLetGo_ exists for that case. The errors are keyed by text, and their count is passed
  // separately.
  void discordCategoriesAndChannelsExtracted(
      const std::vector<community::DiscordCategoryDto>& categories,
      const std::vector<community::DiscordChannelDto>& channels,
      std::int64_t oldestMessageTimestamp,
      const std::unordered_map<std::string, community::DiscordImportError>& errors,
      std::int64_t errorsCount, const std::string& guildName, const std::string& guildIcon,
      const std::string& guildCommunityId, const std::string& guildCommunityName) override;
  // Each report carries the community's identity along with the task list and the counters, so a
  // receiver needs no earlier report to know which import it belongs to. The last two arguments
  // share a type, total first and current second.
  void discordImportProgressUpdated(const std::string& communityId,
                                    const std::string& communityName,
                                    const std::string& communityImage,
                                    const std::vector<community::DiscordImportTaskProgress>& tasks,
                                    double progress, std::int64_t errorsCount,
                                    std::int64_t warningsCount, bool stopped,
                                    std::int64_t totalChunksCount,
                                    std::int64_t currentChunk) override;
  void discordImportFinished(const std::string& communityId) override;
  void requestCancelDiscordCommunityImport(const std::string& communityId) override;
  void communityHistoryArchivesDownloadStarted(const std::string& communityId) override;
  void communityHistoryArchivesDownloadFinished(const std::string& communityId) override;
  // The curated list has three separate reports: loading, failed and loaded. Only the last one
  // carries communities.
  void curatedCommunitiesLoading() override;
  void curatedCommunitiesLoadingFailed() override;
  void curatedCommunitiesLoaded(const std::vector<CommunityDto>& curatedCommunities) override;
  void communityInfoAlreadyRequested() override;

  // From here on the methods are not overrides: they are public helpers of the concrete class and
  // cannot be reached through CommunitiesInterface.
  [[nodiscard]] shared_models::MemberItemPtr createMemberItem(const std::string& memberId,
                                                              const std::string& requestId);
  [[nodiscard]] CuratedCommunityItem getCuratedCommunityItem(const CommunityDto& community);
  void buildTokenList();
  [[nodiscard]] DiscordCategoryItem getDiscordCategoryItem(
      const community::DiscordCategoryDto& category);
  // Unticked, or without some of its files, where the person left its
  // files out in the first step.
  [[nodiscard]] DiscordChannelItem getDiscordChannelItem(
      const community::DiscordChannelDto& channel, const std::vector<std::string>& leftOutFiles);
  [[nodiscard]] DiscordImportTaskItem getDiscordImportTaskItem(
      const community::DiscordImportTaskProgress& task);

 private:
  // Not owned. The main module owns this one, which is why a plain reference is enough.
  main_module::MainInterface& delegate_;
  // Members are destroyed in reverse order of declaration: the tokens module goes first, then the
  // variant, then this object's share of the view, and the controller after them. Keep that in
  // mind before moving a declaration.
  std::unique_ptr<CommunitiesController> controller_;
  // Shared ownership: another holder of the pointer can keep the view alive after this module has
  // let go of its share.
  std::shared_ptr<CommunitiesView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  // The wizard let go of the files being read: the read's answer is dropped.
  bool answerLetGo_ = false;
  // Sole owner of the nested module. Its destructor calls its own dispose(), so destroying this
  // pointer also disconnects the event handlers of the tokens screens.
  std::unique_ptr<tokens::CommunityTokensModule> communityTokensModule_;
  bool disposed_ = false;
};

}  // namespace velkor::communities
