// The main module as QML sees it, and the interface every holder reaches it
// through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/modules/main/io_interface.h"
#include "app/modules/main/view.h"
#include "app/modules/shared/value_error.h"
#include "support/slot_signatures.h"

namespace velkor::main_module::test {
namespace {

// A class that overrides nothing fails loudly at the first call of any
// operation, queries included.
TEST(MainInterfaceTest, EveryOperationRefusesWithoutAnOverride) {
  // The interface can be instantiated, so an override forgotten in a derived class is no compile
  // error; it shows only as a throw when the operation is called.
  MainInterface bare;
  // The lambdas delay the calls until the loop; a throw while the list is being built would end
  // the test at once. Nothing enumerates the interface, so a new operation is covered only once it
  // gets its own entry.
  const std::vector<std::function<void()>> calls = {
      [&] { bare.dispose(); },
      [&] { bare.load(); },
      [&] { (void)bare.calculateProfileSectionHasNotification(); },
      [&] { bare.walletSectionDidLoad(); },
      [&] { bare.onChatsLoadingFailed(); },
      [&] { (void)bare.getActiveSectionId(); },
      [&] { bare.toggleSection(SectionType::Browser); },
      [&] { bare.communityEdited(CommunityDto{}); },
      [&] { bare.displayEphemeralNotification("t", "s", core::NotificationDetails{}); },
      [&] {
        // The two overloads have separate bodies, so overriding one leaves the other refusing;
        // hence an entry for each.
        bare.displayEphemeralNotification("t", "s", "", false, 0, "", core::NotificationDetails{});
      },
      [&] { (void)bare.getCommunitySectionModule("0x1"); },
      [&] { (void)bare.getContactDetailsAsJson("0x1", true); },
      [&] { (void)bare.getVerificationRequestFrom("0x1"); },
      [&] { (void)bare.getMondrelSharedModule(); },
      [&] { bare.windowDeactivated(); },
      [&] { bare.spectateCommunity("0x1"); },
      [&] { bare.communityIntroduced(CommunityDto{}); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // With a try around each call, one refusal does not stop the loop. A failure is told by its
    // index, counted from 0: call 0 is dispose(), call 5 is getActiveSectionId().
    try {
      calls[i]();
      // Reached only if the call returned normally; the failure is not fatal, so the remaining
      // calls are still checked.
      ADD_FAILURE() << "call " << i << " did not refuse";
    } catch (const shared::ValueError& refusal) {
      // what() returns a C string, so the text has to be compared and not the pointer. An
      // exception of another type is not caught here and ends the test as failed.
      EXPECT_STREQ(refusal.what(), "No implementation available");
    }
  }
}

// "mainModule" in the order of its tables; what was added for the confirmed
// spectate and the intro message follows at the end.
TEST(MainViewContractTest, SignalsSlotsAndPropertiesInTheirOrder) {
  // The meta-object belongs to the type, so the tables can be read without building a View and its
  // delegate.
  const auto& meta = View::bridgedType().metaObject();
  // Vectors compare by length and position, so a signal that is added, renamed or moved fails. Qt
  // numbers methods in the order of their table, and moving one shifts the index of those between
  // its old and new place.
  EXPECT_EQ(
      velkor::test::signalNames(meta),
      (std::vector<std::string>{
          "activeSectionChanged", "modelChanged", "chatSearchModelChanged",
          "ephemeralNotificationModelChanged", "openStoreToKeychainPopup", "mailserverWorking",
          "mailserverNotWorking", "displayWindowsOsNotification", "sectionsLoadedChanged",
          "chatsLoadingFailedChanged", "resolvedENS", "openActivityCenter",
          "openCommunityMembershipRequestsView", "onlineDuduveChanged", "displayUserProfile",
          "displayMondrelSharedModuleFlow", "destroyMondrelSharedModuleFlow",
          "spectateCommunityRequested", "communityIntroduced"}));
  // The entries hold argument names but no types: renaming chatId in switchTo would fail here,
  // while a change of its type alone would not show.
  EXPECT_EQ(velkor::test::slotSignatures(meta),
            (std::vector<std::string>{
                "getModel()",
                "rebuildChatSearchModel()",
                "onNotificationsCountChanged()",
                "getChatSearchModel()",
                "getEphemeralNotificationModel()",
                "displayEphemeralNotification(title,subTitle,icon,loading,ephNotifType,url)",
                "removeEphemeralNotification(id)",
                "ephemeralNotificationClicked(id)",
                "getActiveSection()",
                "setNthEnabledSectionActive(nth)",
                "setActiveSectionById(sectionId)",
                "setActiveSectionBySectionType(sectionType)",
                "switchTo(sectionId,chatId)",
                "setCurrentUserDuduve(duduve)",
                "getSectionsLoaded()",
                "getChatsLoadingFailed()",
                "prepareCommunitySectionModuleForCommunityId(communityId)",
                "getCommunitySectionModule()",
                "getChatSectionModule()",
                "getAppSearchModule()",
                "getContactDetailsAsJson(publicKey,getVerificationRequest)",
                "isEnsVerified(publicKey)",
                "resolveENS(ensName,uuid)",
                "isConnected()",
                "getMondrelSharedModule()",
                "activateVelkorDeepLink(velkorDeepLink)",
                "windowActivated()",
                "windowDeactivated()",
                "spectateCommunity(communityId)"}));
  // Each entry is the property, a colon and its notify signal. Nothing after the colon, as in
  // "appSearchModule:", means no notify signal, so a QML binding does not refresh by itself when
  // the value changes. The signal need not share the property's name: isOnline is announced by
  // onlineDuduveChanged.
  EXPECT_EQ(velkor::test::propertySignatures(meta),
            (std::vector<std::string>{
                "sectionsModel:modelChanged", "chatSearchModel:chatSearchModelChanged",
                "ephemeralNotificationModel:ephemeralNotificationModelChanged",
                "activeSection:activeSectionChanged", "sectionsLoaded:sectionsLoadedChanged",
                "chatsLoadingFailed:chatsLoadingFailedChanged",
                "appSearchModule:", "isOnline:onlineDuduveChanged", "mondrelSharedModule:"}));
}

}  // namespace
}  // namespace velkor::main_module::test
