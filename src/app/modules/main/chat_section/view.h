/*
 * Gives the module and QML two ways into the same state. The module works on the models through
 * accessors that return references and changes the flags through setters, while QML reads
 * ready-made variants and plain values through const getters. Most members therefore come in
 * pairs, a shared pointer to a model and the variant wrapping it, both set up in the constructor
 * and kept for the view's whole life. The one value passed from one QML call to another is the
 * chat id stored for getChatContentModule().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/chat_section/active_item.h"
#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/main/chat_section/model.h"
#include "app/modules/shared_models/token_list_model.h"
#include "app/modules/shared_models/token_permissions_model.h"
#include "app/modules/shared_models/user_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// The QObject through which QML works with one chat section: it owns the
// section's lists and flags and hands every QML call to its module. Created
// and owned by the module; GUI thread only.
class ChatSectionView : public qml::Bridged<ChatSectionView> {
 public:
  // These constants serve both the registration in bridgedType() and the calls to emitSignal(), so
  // a signal is renamed in one place for C++. QML handlers use the text itself and have to be
  // changed along with it.
  static constexpr std::string_view kChatsLoadedChanged = "chatsLoadedChanged";
  static constexpr std::string_view kListOfMyContactsChanged = "listOfMyContactsChanged";
  static constexpr std::string_view kActiveItemChanged = "activeItemChanged";
  static constexpr std::string_view kOpenNoPermissionsToJoinPopup = "openNoPermissionsToJoinPopup";
  static constexpr std::string_view kLoadingHistoryMessagesInProgressChanged =
      "loadingHistoryMessagesInProgressChanged";
  static constexpr std::string_view kRequiresTokenPermissionToJoinChanged =
      "requiresTokenPermissionToJoinChanged";
  static constexpr std::string_view kAmIMemberChanged = "amIMemberChanged";
  static constexpr std::string_view kAllTokenRequirementsMetChanged =
      "allTokenRequirementsMetChanged";

  [[nodiscard]] static const qml::BridgedType<ChatSectionView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ChatSectionInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return "chat-section-module"; }
  [[nodiscard]] static std::shared_ptr<ChatSectionView> newView(ChatSectionInterface& delegate);

  explicit ChatSectionView(ChatSectionInterface& delegate);

  // ---- for the module ----------------------------------------------------------
  void load();
  // May be called more than once; calls after the first do nothing.
  void dispose() noexcept;
  // The references from these accessors belong to the view and must not be kept beyond its life.
  // No null check is needed, since the constructor fills the pointers and dispose() leaves them
  // set.
  [[nodiscard]] ChatSectionModel& chatsModel() { return *model_; }
  [[nodiscard]] ChatSectionModel& editCategoryChannelsModel() { return *editCategoryChannels_; }
  [[nodiscard]] shared_models::UserModel& contactRequestsModel() { return *contactRequests_; }
  [[nodiscard]] shared_models::UserModel& listOfMyContacts() { return *listOfMyContacts_; }
  [[nodiscard]] ActiveItem& activeItem() { return *activeItem_; }
  [[nodiscard]] shared_models::TokenPermissionsModel& tokenPermissionsModel() {
    return *tokenPermissions_;
  }
  [[nodiscard]] shared_models::TokenListModel& tokenListModel() { return *tokenList_; }
  [[nodiscard]] shared_models::TokenListModel& collectiblesListModel() { return *collectibles_; }
  // Updates what QML sees as the active item. A choice made in QML takes another way: its
  // setActiveItem slot goes to the module and does not change this view by itself.
  void activeItemSet(const ChatSectionItemPtr& item);
  void chatsLoaded();
  void setLoadingHistoryMessagesInProgress(bool value);
  void setRequiresTokenPermissionToJoin(bool value);
  void setAmIMember(bool value);
  void setAllTokenRequirementsMet(bool value);
  void emitOpenNoPermissionsToJoinPopupSignal(const std::string& communityName,
                                              const std::string& userName,
                                              const std::string& communityId,
                                              const std::string& requestId);

  // ---- QML -----------------------------------------------------------------------
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] bool getChatsLoaded() const { return chatsLoaded_; }
  [[nodiscard]] qml::QVariant getEditCategoryChannels() const { return editCategoryVariant_; }
  [[nodiscard]] qml::QVariant getContactRequestsModel() const { return contactRequestsVariant_; }
  void populateMyContacts(const std::string& pubKeys);
  void clearMyContacts();
  [[nodiscard]] qml::QVariant getListOfMyContacts() const { return listOfMyContactsVariant_; }
  [[nodiscard]] qml::QVariant getActiveItem() const { return activeItemVariant_; }
  // First half of a two-step call: this stores the id and getChatContentModule() uses it up. Only
  // the latest id is kept, so preparing "a" and then "b" before one get asks for "b", and "a" is
  // lost.
  void prepareChatContentModuleForChatId(const std::string& chatId) { tmpChatId_ = chatId; }
  // Not const, because reading the module also clears the prepared id. Each call has to follow its
  // own prepare.
  qml::QVariant getChatContentModule();
  [[nodiscard]] std::string getItemAsJson(const std::string& itemId) const;
  void createGroupChat(const std::string& communityID, const std::string& groupName,
                       const std::string& pubKeys);
  // channels is a JSON array of ids, read by channelIdsOf().
  void createCommunityCategory(const std::string& name, const std::string& channels);
  void editCommunityCategory(const std::string& categoryId, const std::string& name,
                             const std::string& channels);
  [[nodiscard]] bool getLoadingHistoryMessagesInProgress() const {
    return loadingHistoryMessagesInProgress_;
  }
  [[nodiscard]] qml::QVariant getTokenListModel() const { return tokenListVariant_; }
  [[nodiscard]] qml::QVariant getCollectiblesListModel() const { return collectiblesVariant_; }
  [[nodiscard]] qml::QVariant getTokenPermissionsModel() const { return tokenPermissionsVariant_; }
  // channelIDs is text separated by commas, read by splitChannelIds().
  void createOrEditCommunityTokenPermission(const std::string& communityId,
                                            const std::string& permissionId,
                                            std::int64_t permissionType,
                                            const std::string& tokenCriteriaJson,
                                            const std::string& channelIDs, bool isPrivate);
  [[nodiscard]] bool getRequiresTokenPermissionToJoin() const {
    return requiresTokenPermissionToJoin_;
  }
  [[nodiscard]] bool getAmIMember() const { return amIMember_; }
  [[nodiscard]] bool getAllTokenRequirementsMet() const { return allTokenRequirementsMet_; }

  // A JSON array of ids as a list: a non-string element gives an empty id,
  // anything but an array an empty list.
  [[nodiscard]] static std::vector<std::string> channelIdsOf(const std::string& channels);
  // Ids separated by commas, kept as they are (empty pieces included).
  [[nodiscard]] static std::vector<std::string> splitChannelIds(const std::string& channelIDs);

 private:
  // A reference that the view does not own: the module has to stay alive as long as QML can still
  // call a slot.
  ChatSectionInterface& delegate_;
  // From here on, each pointer must stay declared before its variant, because the constructor
  // builds the variant from the object behind the pointer and members are initialised in this
  // order.
  std::shared_ptr<ChatSectionModel> model_;
  qml::QVariant modelVariant_;
  std::shared_ptr<ChatSectionModel> editCategoryChannels_;
  qml::QVariant editCategoryVariant_;
  std::shared_ptr<ActiveItem> activeItem_;
  qml::QVariant activeItemVariant_;
  // Filled by prepareChatContentModuleForChatId() and empty again after the next
  // getChatContentModule().
  std::string tmpChatId_;
  std::shared_ptr<shared_models::UserModel> contactRequests_;
  qml::QVariant contactRequestsVariant_;
  std::shared_ptr<shared_models::UserModel> listOfMyContacts_;
  qml::QVariant listOfMyContactsVariant_;
  std::shared_ptr<shared_models::TokenPermissionsModel> tokenPermissions_;
  qml::QVariant tokenPermissionsVariant_;
  // The token list and the collectibles have the same model type, so the compiler would not notice
  // if the two were mixed up.
  std::shared_ptr<shared_models::TokenListModel> tokenList_;
  qml::QVariant tokenListVariant_;
  std::shared_ptr<shared_models::TokenListModel> collectibles_;
  qml::QVariant collectiblesVariant_;
  // The setters compare with these starting values, so the first signal for a flag comes when it
  // turns true.
  bool loadingHistoryMessagesInProgress_ = false;
  bool allTokenRequirementsMet_ = false;
  bool requiresTokenPermissionToJoin_ = false;
  bool amIMember_ = false;
  // Set by chatsLoaded() and not reset afterwards, even by dispose().
  bool chatsLoaded_ = false;
  // Makes dispose() run its steps once.
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
