/*
 * Declares a sender object with one signal for each kind of notification and one emitter method
 * for each signal. The signals themselves exist only as names and table rows, not as C++ members,
 * so listeners connect by text and the compiler does not check that a name or a parameter list
 * fits. Adding a signal takes a name constant, a row in the table and an emitter. The emitters are
 * const and return nothing, so a caller does not learn whether anyone was listening.
 */
#pragma once

#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::global {

// The hub of notification requests: modules that notice something worth
// telling the user call an emitter here, and the notifications manager, which
// connects every signal to its own slot of the same name with "on" in front,
// decides what the user gets. One per process, reached through the global
// singleton; never shown to QML. GUI thread only.
class GlobalEvents : public qml::Bridged<GlobalEvents> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kShowTestNotification = "showTestNotification";
  // The token permission names come in pairs, one for a change that went through and one for an
  // attempt that failed, for each of creation, update and deletion.
  static constexpr std::string_view kShowCommunityTokenPermissionCreatedNotification =
      "showCommunityTokenPermissionCreatedNotification";
  static constexpr std::string_view kShowCommunityTokenPermissionUpdatedNotification =
      "showCommunityTokenPermissionUpdatedNotification";
  static constexpr std::string_view kShowCommunityTokenPermissionDeletedNotification =
      "showCommunityTokenPermissionDeletedNotification";
  static constexpr std::string_view kShowCommunityTokenPermissionCreationFailedNotification =
      "showCommunityTokenPermissionCreationFailedNotification";
  static constexpr std::string_view kShowCommunityTokenPermissionUpdateFailedNotification =
      "showCommunityTokenPermissionUpdateFailedNotification";
  static constexpr std::string_view kShowCommunityTokenPermissionDeletionFailedNotification =
      "showCommunityTokenPermissionDeletionFailedNotification";
  // The text must equal the name a listener connects to. Renaming only the constant changes
  // nothing at run time, whereas changing the text breaks each connection made by the old name.
  static constexpr std::string_view kShowMessageNotification = "showMessageNotification";
  static constexpr std::string_view kShowNewContactRequestNotification =
      "showNewContactRequestNotification";
  static constexpr std::string_view kNewCommunityMembershipRequestNotification =
      "newCommunityMembershipRequestNotification";
  // The spelling is the same in the constant, the signal text and the emitter. Listeners match on
  // the text, so it cannot be altered here alone.
  static constexpr std::string_view kMyRequestToJoinCommunityAcccepted =
      "myRequestToJoinCommunityAcccepted";
  static constexpr std::string_view kMyRequestToJoinCommunityRejected =
      "myRequestToJoinCommunityRejected";
  static constexpr std::string_view kShowAcceptedContactRequest = "showAcceptedContactRequest";
  static constexpr std::string_view kMeMentionedIconBadgeNotification =
      "meMentionedIconBadgeNotification";

  // Returns the same object on each call; the first call builds it from the signal table.
  [[nodiscard]] static const qml::BridgedType<GlobalEvents>& bridgedType();

  // The fourteen signals, in declaration order, by their Qt signatures.
  [[nodiscard]] static const std::vector<std::string>& signalSignatures();

  // Like the other emitters, sends at once and keeps nothing: a Qt signal emitted before a
  // listener is connected is lost, not delivered later.
  void showTestNotification(const std::string& title, const std::string& message) const;
  // In the permission emitters `sectionId` is the first parameter. The three parameters share one
  // type, so only the order tells them apart.
  void showCommunityTokenPermissionCreatedNotification(const std::string& sectionId,
                                                       const std::string& title,
                                                       const std::string& message) const;
  void showCommunityTokenPermissionUpdatedNotification(const std::string& sectionId,
                                                       const std::string& title,
                                                       const std::string& message) const;
  void showCommunityTokenPermissionDeletedNotification(const std::string& sectionId,
                                                       const std::string& title,
                                                       const std::string& message) const;
  // Reports that a creation did not go through. Title and message are passed on as given, so the
  // caller supplies the finished wording.
  void showCommunityTokenPermissionCreationFailedNotification(const std::string& sectionId,
                                                              const std::string& title,
                                                              const std::string& message) const;
  void showCommunityTokenPermissionUpdateFailedNotification(const std::string& sectionId,
                                                            const std::string& title,
                                                            const std::string& message) const;
  void showCommunityTokenPermissionDeletionFailedNotification(const std::string& sectionId,
                                                              const std::string& title,
                                                              const std::string& message) const;
  // The flags describe the chat and section at the moment of the call; the listener gets these
  // values, not a way to look them up again. `notificationType` travels as a plain int, so an enum
  // has to be converted by the caller.
  void showMessageNotification(const std::string& title, const std::string& message,
                               const std::string& sectionId, bool isCommunitySection,
                               bool isSectionActive, const std::string& chatId, bool isChatActive,
                               const std::string& messageId, int notificationType, bool isOneToOne,
                               bool isGroupChat) const;
  // Here `sectionId` is the last parameter, as in the other contact and membership emitters below.
  void showNewContactRequestNotification(const std::string& title, const std::string& message,
                                         const std::string& sectionId) const;
  void newCommunityMembershipRequestNotification(const std::string& title,
                                                 const std::string& message,
                                                 const std::string& sectionId) const;
  void myRequestToJoinCommunityAcccepted(const std::string& title, const std::string& message,
                                         const std::string& sectionId) const;
  void myRequestToJoinCommunityRejected(const std::string& title, const std::string& message,
                                        const std::string& sectionId) const;
  void showAcceptedContactRequest(const std::string& title, const std::string& message,
                                  const std::string& sectionId) const;
  // The one emitter without any text; the number is passed on unchanged, with no range check.
  void meMentionedIconBadgeNotification(int allMentions) const;

 private:
  // Shared path of the emitters that carry only strings. `name` must be one of the constants
  // above, and `texts` must have the length and order of that signal's row.
  void emitTexts(std::string_view name, std::initializer_list<std::string_view> texts) const;
};

}  // namespace velkor::global
