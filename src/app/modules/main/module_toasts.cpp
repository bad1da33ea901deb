// Toasts, what clicking one or an OS notification opens, and the window
// becoming active or not.
#include <chrono>
#include <iostream>

#include "app/modules/main/module.h"
#include "qml_bridge/text/text_start.h"

namespace velkor::main_module {
namespace {

// Applies to each toast built in this file, whatever its type or loading flag: five seconds.
constexpr std::int64_t kToastDurationInMs = 5000;

}  // namespace

// Returns the system clock in nanoseconds, pushed up where needed so that ids strictly increase.
// That clock can be set back: with lastToastId_ at 1000 and a reading of 990, the id is 1001.
// Removal and clicks look a toast up by this id alone, so a repeated one would make them
// ambiguous.
std::int64_t Module::nextToastId() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t clock = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  // Two toasts in one clock tick still get two ids.
  lastToastId_ = std::max(clock, lastToastId_ + 1);
  return lastToastId_;
}

// Picks icon and toast type from the notification type, then hands over to the longer overload. A
// type without a case here shows no toast. The details go along whole, since a later click is
// routed from them.
void Module::displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                          const core::NotificationDetails& details) {
  using core::NotificationType;
  switch (details.notificationType) {
    case NotificationType::NewMessage:
    case NotificationType::NewMessageWithPersonalMention:
    case NotificationType::NewMessageWithGlobalMention:
    case NotificationType::CommunityTokenPermissionCreated:
    case NotificationType::CommunityTokenPermissionUpdated:
    case NotificationType::CommunityTokenPermissionDeleted:
    case NotificationType::CommunityTokenPermissionCreationFailed:
    case NotificationType::CommunityTokenPermissionUpdateFailed:
    case NotificationType::CommunityTokenPermissionDeletionFailed:
      displayEphemeralNotification(title, subTitle, "", false, 0, "", details);
      return;
    case NotificationType::NewContactRequest:
    case NotificationType::IdentityVerificationRequest:
      displayEphemeralNotification(title, subTitle, "contact", false, 0, "", details);
      return;
    case NotificationType::AcceptedContactRequest:
      displayEphemeralNotification(title, subTitle, "checkmark-circle", false, 1, "", details);
      return;
    default:
      return;
  }
}

// Does the actual building, for callers that choose icon, loading state and link themselves. Both
// texts are cut to the same letter limit before they enter the model.
void Module::displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                          const std::string& icon, bool loading,
                                          std::int64_t ephNotifType, const std::string& url,
                                          const core::NotificationDetails& details) {
  // Only 1 selects Success; 0 and every other number fall back to Default.
  const EphemeralNotificationType type =
      ephNotifType == 1 ? EphemeralNotificationType::Success : EphemeralNotificationType::Default;
  // A toast is one line each: what it cannot show it does not lay out.
  view_->ephemeralNotificationModel().addItem(EphemeralNotificationItem::initItem(
      nextToastId(), text::textStart(title, text::kMostToastLetters), kToastDurationInMs,
      text::textStart(subTitle, text::kMostToastLetters), icon, loading, type, url, details));
}

void Module::removeEphemeralNotification(std::int64_t id) {
  view_->ephemeralNotificationModel().removeItemWithId(id);
}

// The toast carries its own target, so the id is enough to find where a click leads. Message
// toasts open the exact chat and message here, and other types share the routing of OS
// notifications.
void Module::ephemeralNotificationClicked(std::int64_t id) {
  const EphemeralNotificationItem item = view_->ephemeralNotificationModel().getItemWithId(id);
  // A toast that carries no details has nowhere to lead, so its click ends here.
  if (core::isEmpty(item.details())) return;
  using core::NotificationType;
  switch (item.details().notificationType) {
    case NotificationType::NewMessage:
    case NotificationType::NewMessageWithPersonalMention:
    case NotificationType::NewMessageWithGlobalMention:
      controller_->switchTo(item.details().sectionId, item.details().chatId,
                            item.details().messageId);
      return;
    default:
      // Types without a case there do nothing: a click on an AcceptedContactRequest toast, for
      // example, changes no section.
      osNotificationClicked(item.details());
  }
}

void Module::osNotificationClicked(const core::NotificationDetails& details) {
  using core::NotificationType;
  switch (details.notificationType) {
    case NotificationType::NewContactRequest:
      // Empty chat and message ids mean that only the section is named. The switch comes before
      // the signal, so the section is requested before the activity center is asked to open.
      controller_->switchTo(details.sectionId, "", "");
      view_->emitOpenActivityCenterSignal();
      return;
    case NotificationType::JoinCommunityRequest:
      controller_->switchTo(details.sectionId, "", "");
      view_->emitOpenCommunityMembershipRequestsViewSignal(details.sectionId);
      return;
    case NotificationType::MyRequestToJoinCommunityAccepted:
      controller_->switchTo(details.sectionId, "", "");
      return;
    case NotificationType::MyRequestToJoinCommunityRejected:
      // Handled apart from the default only to leave a line in the output; no section is switched.
      std::cout << "There is no particular action clicking on a notification informing you about "
                   "rejection to join community"
                << std::endl;
      return;
    default:
      return;
  }
}

// The 1 gives the Success look, and the details are default-constructed because this toast has no
// section or message to point to.
void Module::onMyRequestAdded() {
  displayEphemeralNotification("Your request has been submitted", "", "checkmark-circle", false, 1,
                               "", core::NotificationDetails{});
}

// Archive import is slowed while the window is active and sped up again once it is not, so the two
// handlers work as a pair.
void Module::windowActivated() { controller_->slowdownArchivesImport(); }

void Module::windowDeactivated() { controller_->speedupArchivesImport(); }

}  // namespace velkor::main_module
