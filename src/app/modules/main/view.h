/*
 * Joins MainInterface to QML through signal names, thin emitters and slots. Traffic runs both
 * ways: the module pushes state in and has signals raised, while QML reads the getters and calls
 * slots. The sections, active section, chat search and notification objects each have a shared
 * pointer, which C++ callers reach as a plain reference, and a QVariant, which the matching getter
 * returns to QML. References handed out by the accessors point into objects the view keeps, so
 * they must not be held longer than the view.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/chat_search_model.h"
#include "app/modules/main/ephemeral_notification_model.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/shared_models/section_details.h"
#include "app/modules/shared_models/section_model.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::main_module {

// The QML face of the main module, published as "mainModule": the sections,
// the active section, the chat search and the toasts; every slot hands on to
// the module. Owned by the main module; GUI thread only.
class View : public qml::Bridged<View> {
 public:
  // The text is the contract with QML, which finds a signal by its name: a handler for
  // "activeSectionChanged" is written onActiveSectionChanged. Changing a string here therefore
  // breaks handlers without any compile error. The views point at literals, so they stay valid for
  // the whole run.
  static constexpr std::string_view kActiveSectionChanged = "activeSectionChanged";
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kChatSearchModelChanged = "chatSearchModelChanged";
  static constexpr std::string_view kEphemeralNotificationModelChanged =
      "ephemeralNotificationModelChanged";
  static constexpr std::string_view kOpenStoreToKeychainPopup = "openStoreToKeychainPopup";
  static constexpr std::string_view kMailserverWorking = "mailserverWorking";
  static constexpr std::string_view kMailserverNotWorking = "mailserverNotWorking";
  static constexpr std::string_view kDisplayWindowsOsNotification = "displayWindowsOsNotification";
  static constexpr std::string_view kSectionsLoadedChanged = "sectionsLoadedChanged";
  static constexpr std::string_view kChatsLoadingFailedChanged = "chatsLoadingFailedChanged";
  static constexpr std::string_view kResolvedENS = "resolvedENS";
  static constexpr std::string_view kOpenActivityCenter = "openActivityCenter";
  static constexpr std::string_view kOpenCommunityMembershipRequestsView =
      "openCommunityMembershipRequestsView";
  static constexpr std::string_view kOnlineDuduveChanged = "onlineDuduveChanged";
  static constexpr std::string_view kDisplayUserProfile = "displayUserProfile";
  static constexpr std::string_view kDisplayMondrelSharedModuleFlow =
      "displayMondrelSharedModuleFlow";
  static constexpr std::string_view kDestroyMondrelSharedModuleFlow =
      "destroyMondrelSharedModuleFlow";
  static constexpr std::string_view kSpectateCommunityRequested = "spectateCommunityRequested";
  static constexpr std::string_view kCommunityIntroduced = "communityIntroduced";

  // Static because the description belongs to the class and not to one view, so it can be asked
  // for before any view exists.
  [[nodiscard]] static const qml::BridgedType<View>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] MainInterface& delegate() const { return delegate_; }
  // Gives shared ownership of the new view, but the view holds the delegate by plain reference and
  // does not keep it alive. The module must outlive each view made for it.
  [[nodiscard]] static std::shared_ptr<View> newView(MainInterface& delegate);

  explicit View(MainInterface& delegate);
  void setup() override;
  [[nodiscard]] std::string_view logTopic() const override { return "main-module-controller"; }

  // ---- for the main module ----
  void load();
  // The accessor is const yet returns a mutable model: constness covers the view's pointer, not
  // the object behind it. The main module fills the sections through this reference.
  [[nodiscard]] shared_models::SectionModel& model() const { return *model_; }
  [[nodiscard]] shared_models::SectionDetails& activeSection() const { return *activeSection_; }
  [[nodiscard]] ChatSearchModel& chatSearchModel() const { return *chatSearchModel_; }
  [[nodiscard]] EphemeralNotificationModel& ephemeralNotificationModel() const {
    return *ephemeralNotificationModel_;
  }
  void sectionsLoaded();
  void chatsLoadingFailed();
  // Carries no arguments, so a listener learns only that the event took place and has to read any
  // detail elsewhere.
  void emitMailserverWorking() { emitSignal(kMailserverWorking); }
  void emitMailserverNotWorking() { emitSignal(kMailserverNotWorking); }
  void activeSectionSet(const SectionItem& item);
  void editItem(const SectionItem& item);
  void setConnected(bool connected);
  void emitResolvedENSSignal(const std::string& resolvedPubKey, const std::string& resolvedAddress,
                             const std::string& uuid);
  void emitDisplayUserProfileSignal(const std::string& publicKey);
  void emitOpenActivityCenterSignal() { emitSignal(kOpenActivityCenter); }
  void emitOpenCommunityMembershipRequestsViewSignal(const std::string& sectionId);
  void emitDisplayMondrelSharedModuleFlow() { emitSignal(kDisplayMondrelSharedModuleFlow); }
  void emitDestroyMondrelSharedModuleFlow() { emitSignal(kDestroyMondrelSharedModuleFlow); }
  // A link named a community the user has no section for: QML asks the
  // person before the community is shown.
  void emitSpectateCommunityRequested(const std::string& communityId);
  void emitCommunityIntroduced(const std::string& communityId, const std::string& name,
                               const std::string& introMessage);
  // An exception leaving this method would end the program, because it is noexcept, so each step
  // of the teardown has to deal with its own failures.
  void dispose() noexcept;

  // ---- QML slots ----
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  void onNotificationsCountChanged();
  // Returns a copy of the stored QVariant. QML gets the model through it, while C++ code goes
  // through chatSearchModel() and needs no unpacking.
  [[nodiscard]] qml::QVariant getChatSearchModel() const { return chatSearchModelVariant_; }
  [[nodiscard]] qml::QVariant getEphemeralNotificationModel() const {
    return ephemeralNotificationModelVariant_;
  }
  void displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                    const std::string& icon, bool loading,
                                    std::int64_t ephNotifType, const std::string& url);
  void removeEphemeralNotification(const std::string& id);
  void ephemeralNotificationClicked(const std::string& id);
  [[nodiscard]] qml::QVariant getActiveSection() const { return activeSectionVariant_; }
  void setNthEnabledSectionActive(std::int64_t nth);
  void setActiveSectionBySectionType(std::int64_t sectionType);
  void setCurrentUserDuduve(std::int64_t duduve);
  [[nodiscard]] bool getSectionsLoaded() const { return sectionsLoaded_; }
  [[nodiscard]] bool getChatsLoadingFailed() const { return chatsLoadingFailed_; }
  void prepareCommunitySectionModuleForCommunityId(const std::string& communityId);
  // Unlike the other getters here this one is not const, so it cannot be called through a const
  // View and callers should not assume that reading it leaves the view unchanged.
  [[nodiscard]] qml::QVariant getCommunitySectionModule();
  void resolveENS(const std::string& ensName, const std::string& uuid);

 private:
  // A reference member cannot be pointed elsewhere later, so a view serves one module for its
  // whole life.
  MainInterface& delegate_;
  // Members are built in the order they are declared and destroyed in reverse. Each object stands
  // before its QVariant, so the variant can be made from a finished object and goes away before
  // the view lets go of that object. Keep the pairs in this order.
  std::shared_ptr<shared_models::SectionModel> model_;
  qml::QVariant modelVariant_;
  // This flag and the next both start false, so a read before the module has reported anything
  // says neither loaded nor failed. QML has to treat that pair as a state of its own.
  bool sectionsLoaded_ = false;
  bool chatsLoadingFailed_ = false;
  std::shared_ptr<shared_models::SectionDetails> activeSection_;
  qml::QVariant activeSectionVariant_;
  std::shared_ptr<ChatSearchModel> chatSearchModel_;
  qml::QVariant chatSearchModelVariant_;
  std::shared_ptr<EphemeralNotificationModel> ephemeralNotificationModel_;
  qml::QVariant ephemeralNotificationModelVariant_;
  // Starts empty and is the only community id the view stores, so there is room for one community
  // at a time.
  std::string tmpCommunityId_;
};

}  // namespace velkor::main_module
