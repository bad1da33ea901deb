/*
 * Turns queued notification signals into events on the bus and calls on the desktop. Most slots
 * fill a NotificationDetails and pass it to processNotification, which picks a delivery way from
 * the settings or drops the request; notificationCheck then publishes and shows what is left. A
 * click travels the other way: the identifier made by toIdentifier when the OS notification was
 * shown is parsed back into details and becomes a navigation event. The slots share desktop_,
 * which is null before init and after release, so they test it before each use.
 */
#include "app/core/notifications/notifications_manager.h"

#include <utility>

#include "app/core/notifications/notification_args.h"
#include "logging/logger.h"
#include "qml_bridge/text/text_start.h"

namespace velkor::core {

namespace {

const logging::Logger kLog{"notifications-manager"};

constexpr std::string_view kAnonymousTitle = "Velkor";
constexpr std::string_view kAnonymousMessage = "You have a new message";

// Three decisions rest on this test: which event a click emits, which settings apply, and whether
// an open chat suppresses the notification. A new message type has to be added here to be treated
// as one.
bool isMessageKind(NotificationType type) {
  return type == NotificationType::NewMessage ||
         type == NotificationType::NewMessageWithPersonalMention ||
         type == NotificationType::NewMessageWithGlobalMention;
}

// The GlobalEvents signals and the slots they reach, in connection order.
constexpr std::pair<std::string_view, std::string_view> kGlobalEventConnections[] = {
    {"showTestNotification(QString,QString)", "onShowTestNotification(QString,QString)"},
    {"showMessageNotification(QString,QString,QString,bool,bool,QString,bool,QString,int,bool,"
     "bool)",
     "onShowMessageNotification(QString,QString,QString,bool,bool,QString,bool,QString,int,bool,"
     "bool)"},
    {"showNewContactRequestNotification(QString,QString,QString)",
     "onShowNewContactRequestNotification(QString,QString,QString)"},
    {"newCommunityMembershipRequestNotification(QString,QString,QString)",
     "onNewCommunityMembershipRequestNotification(QString,QString,QString)"},
    {"myRequestToJoinCommunityAcccepted(QString,QString,QString)",
     "onMyRequestToJoinCommunityAcccepted(QString,QString,QString)"},
    {"myRequestToJoinCommunityRejected(QString,QString,QString)",
     "onMyRequestToJoinCommunityRejected(QString,QString,QString)"},
    {"meMentionedIconBadgeNotification(int)", "onMeMentionedIconBadgeNotification(int)"},
    {"showAcceptedContactRequest(QString,QString,QString)",
     "onShowAcceptedContactRequest(QString,QString,QString)"},
    {"showCommunityTokenPermissionCreatedNotification(QString,QString,QString)",
     "onShowCommunityTokenPermissionCreatedNotification(QString,QString,QString)"},
    {"showCommunityTokenPermissionUpdatedNotification(QString,QString,QString)",
     "onShowCommunityTokenPermissionUpdatedNotification(QString,QString,QString)"},
    {"showCommunityTokenPermissionDeletedNotification(QString,QString,QString)",
     "onShowCommunityTokenPermissionDeletedNotification(QString,QString,QString)"},
    {"showCommunityTokenPermissionCreationFailedNotification(QString,QString,QString)",
     "onShowCommunityTokenPermissionCreationFailedNotification(QString,QString,QString)"},
    {"showCommunityTokenPermissionUpdateFailedNotification(QString,QString,QString)",
     "onShowCommunityTokenPermissionUpdateFailedNotification(QString,QString,QString)"},
    {"showCommunityTokenPermissionDeletionFailedNotification(QString,QString,QString)",
     "onShowCommunityTokenPermissionDeletionFailedNotification(QString,QString,QString)"},
};

}  // namespace

// Both arguments are kept as references, so the emitter and the settings must outlive this object.
// The desktop arrives later, through init.
NotificationsManager::NotificationsManager(EventEmitter& events, NotificationSettings& settings)
    : events_(events), settings_(settings) {}

const qml::BridgedType<NotificationsManager>& NotificationsManager::bridgedType() {
  using B = qml::BridgedType<NotificationsManager>;
  using M = NotificationsManager;
  // Built once, on the first call, and shared by all instances. The names after each slot follow
  // the order of its C++ parameters, and connectRequest finds slots by text, so a renamed slot
  // must change here and in kGlobalEventConnections together.
  static const B type{
      "NotificationsManager",
      qml::QObject::staticMetaObject(),
      {},
      {
          B::slot("onOSNotificationClicked", &M::onOSNotificationClicked, {"identifier"}),
          B::slot("onShowTestNotification", &M::onShowTestNotification, {"title", "message"}),
          B::slot(
              "onShowMessageNotification", &M::onShowMessageNotification,
              {"title", "message", "sectionId", "isCommunitySection", "isSectionActive", "chatId",
               "isChatActive", "messageId", "notificationType", "isOneToOne", "isGroupChat"}),
          B::slot("onShowCommunityTokenPermissionCreatedNotification",
                  &M::onShowCommunityTokenPermissionCreatedNotification,
                  {"sectionId", "title", "message"}),
          B::slot("onShowCommunityTokenPermissionUpdatedNotification",
                  &M::onShowCommunityTokenPermissionUpdatedNotification,
                  {"sectionId", "title", "message"}),
          B::slot("onShowCommunityTokenPermissionDeletedNotification",
                  &M::onShowCommunityTokenPermissionDeletedNotification,
                  {"sectionId", "title", "message"}),
          B::slot("onShowCommunityTokenPermissionCreationFailedNotification",
                  &M::onShowCommunityTokenPermissionCreationFailedNotification,
                  {"sectionId", "title", "message"}),
          B::slot("onShowCommunityTokenPermissionUpdateFailedNotification",
                  &M::onShowCommunityTokenPermissionUpdateFailedNotification,
                  {"sectionId", "title", "message"}),
          B::slot("onShowCommunityTokenPermissionDeletionFailedNotification",
                  &M::onShowCommunityTokenPermissionDeletionFailedNotification,
                  {"sectionId", "title", "message"}),
          B::slot("onShowNewContactRequestNotification", &M::onShowNewContactRequestNotification,
                  {"title", "message", "sectionId"}),
          B::slot("onShowAcceptedContactRequest", &M::onShowAcceptedContactRequest,
                  {"title", "message", "sectionId"}),
          B::slot("onNewCommunityMembershipRequestNotification",
                  &M::onNewCommunityMembershipRequestNotification,
                  {"title", "message", "sectionId"}),
          B::slot("onMyRequestToJoinCommunityAcccepted", &M::onMyRequestToJoinCommunityAcccepted,
                  {"title", "message", "sectionId"}),
          B::slot("onMyRequestToJoinCommunityRejected", &M::onMyRequestToJoinCommunityRejected,
                  {"title", "message", "sectionId"}),
          B::slot("onMeMentionedIconBadgeNotification", &M::onMeMentionedIconBadgeNotification,
                  {"allMentions"}),
      },
      {}};
  return type;
}

void NotificationsManager::init(std::unique_ptr<NotificationDesktop> desktop,
                                QbObject* globalEvents) {
  // Ownership is taken before anything is connected, so a slot that runs later finds the desktop
  // in place. With a null desktop nothing is connected, not even the globalEvents signals.
  desktop_ = std::move(desktop);
  if (desktop_ == nullptr) {
    return;
  }
  // A desktop without a notification object loses only the click connection; the requests below
  // are still connected.
  if (QbObject* clicks = desktop_->notificationObject()) {
    connectRequest(clicks, "notificationClicked(QString)", "onOSNotificationClicked(QString)");
  }
  if (globalEvents != nullptr) {
    for (const auto& [signal, slot] : kGlobalEventConnections) {
      connectRequest(globalEvents, signal, slot);
    }
  }
}

// Connects one signal to a slot of this object, both given as signature text. A mismatch therefore
// shows up at run time as a logged error, not when compiling, and the remaining connections are
// still tried.
void NotificationsManager::connectRequest(QbObject* sender, std::string_view signal,
                                          std::string_view slot) {
  // Queued delivery runs the slot later from the event loop, not inside the sender's emit, so the
  // arguments are copied and the state may have changed by then.
  if (!qml::signalConnect(sender, signal, vptr(), slot, qml::ConnectionType::Queued)) {
    kLog.error("could not connect a notification request", {{"signal", signal}, {"slot", slot}});
  }
}

// From here on notificationSetUp() is false, and the null tests in the slots keep a late call away
// from the deleted desktop.
void NotificationsManager::release() {
  desktop_.reset();
  dispose();
}

void NotificationsManager::onOSNotificationClicked(const std::string& identifier) {
  kLog.debug("OS notification clicked", {{"identifier", identifier}});
  // The window is raised before the identifier is read, so a click on a test notification or one
  // with unusable details still brings the application to the front.
  if (desktop_ != nullptr) {
    desktop_->makeMainWindowActive();
  }
  // Reverses toIdentifier, which notificationCheck used when it showed the notification.
  const NotificationDetails details = notificationDetailsFromIdentifier(identifier);
  if (isEmpty(details)) {
    kLog.info("Notification details are empty");
    return;
  }
  if (details.notificationType == NotificationType::TestNotification) {
    kLog.info("Test notification was clicked");
    return;
  }
  // For the three message types a click opens the chat at the message, so the event carries just
  // the section, chat and message ids. Other types fall through and send their whole details for
  // the listeners to interpret.
  if (isMessageKind(details.notificationType)) {
    auto target = std::make_shared<MakeSectionChatActiveArgs>();
    target->sectionId = details.sectionId;
    target->chatId = details.chatId;
    target->messageId = details.messageId;
    events_.emit(kMakeSectionChatActive, std::move(target));
    return;
  }
  auto click = std::make_shared<OsNotificationClickArgs>();
  click->details = details;
  events_.emit(kOsNotificationClicked, std::move(click));
}

void NotificationsManager::onShowTestNotification(const std::string& title,
                                                  const std::string& message) {
  // The remaining fields keep their defaults. This type has no setting of its own, so only the
  // general switch can stop it, and notificationCheck shows it on the desktop even while the
  // window is active.
  NotificationDetails details;
  details.notificationType = NotificationType::TestNotification;
  processNotification(title, message, details);
}

void NotificationsManager::onShowMessageNotification(
    const std::string& title, const std::string& message, const std::string& sectionId,
    bool isCommunitySection, bool isSectionActive, const std::string& chatId, bool isChatActive,
    const std::string& messageId, int notificationType, bool isOneToOne, bool isGroupChat) {
  // The number comes from outside as a plain int and must be checked before the cast: 16 passes,
  // 17 and -1 are dropped. Passing does not make it a message type; 10, for instance, is later
  // routed by the identity verification setting.
  if (!isNotificationType(notificationType)) {
    kLog.warn("message notification of an unknown type dropped",
              {{"notificationType", notificationType}});
    return;
  }
  NotificationDetails details;
  details.notificationType = static_cast<NotificationType>(notificationType);
  details.sectionId = sectionId;
  details.isCommunitySection = isCommunitySection;
  // Whether the section and chat are open is recorded as the sender saw it. The window's own state
  // is asked for later, in notificationCheck.
  details.sectionActive = isSectionActive;
  details.chatId = chatId;
  details.chatActive = isChatActive;
  details.isOneToOne = isOneToOne;
  details.isGroupChat = isGroupChat;
  details.messageId = messageId;
  processNotification(title, message, details);
}

// Common path of the slots that know just a section and two texts. The section id comes before the
// texts here, and since all three are strings, swapped arguments would still compile.
void NotificationsManager::processSectionNotification(NotificationType type,
                                                      const std::string& sectionId,
                                                      const std::string& title,
                                                      const std::string& message) {
  NotificationDetails details;
  details.notificationType = type;
  details.sectionId = sectionId;
  // Relies on the six token permission types being numbered without a gap, 11 to 16.
  // JoinCommunityRequest is 4, so it gives false.
  details.isCommunitySection = type >= NotificationType::CommunityTokenPermissionCreated &&
                               type <= NotificationType::CommunityTokenPermissionDeletionFailed;
  processNotification(title, message, details);
}

// The six token permission slots receive the section id first, as their signals send it; the
// contact and membership slots below receive it last.
void NotificationsManager::onShowCommunityTokenPermissionCreatedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) {
  processSectionNotification(NotificationType::CommunityTokenPermissionCreated, sectionId, title,
                             message);
}

void NotificationsManager::onShowCommunityTokenPermissionUpdatedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) {
  processSectionNotification(NotificationType::CommunityTokenPermissionUpdated, sectionId, title,
                             message);
}

void NotificationsManager::onShowCommunityTokenPermissionDeletedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) {
  processSectionNotification(NotificationType::CommunityTokenPermissionDeleted, sectionId, title,
                             message);
}

// Failures take the same path as successes, and the type alone tells them apart for listeners and
// for a later click.
void NotificationsManager::onShowCommunityTokenPermissionCreationFailedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) {
  processSectionNotification(NotificationType::CommunityTokenPermissionCreationFailed, sectionId,
                             title, message);
}

void NotificationsManager::onShowCommunityTokenPermissionUpdateFailedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) {
  processSectionNotification(NotificationType::CommunityTokenPermissionUpdateFailed, sectionId,
                             title, message);
}

void NotificationsManager::onShowCommunityTokenPermissionDeletionFailedNotification(
    const std::string& sectionId, const std::string& title, const std::string& message) {
  processSectionNotification(NotificationType::CommunityTokenPermissionDeletionFailed, sectionId,
                             title, message);
}

// The one section notification here with a setting of its own: processNotification can drop it,
// and notificationCheck can keep it quiet.
void NotificationsManager::onShowNewContactRequestNotification(const std::string& title,
                                                               const std::string& message,
                                                               const std::string& sectionId) {
  processSectionNotification(NotificationType::NewContactRequest, sectionId, title, message);
}

// Unlike a new contact request, this has no setting of its own and is stopped only by the general
// switch.
void NotificationsManager::onShowAcceptedContactRequest(const std::string& title,
                                                        const std::string& message,
                                                        const std::string& sectionId) {
  processSectionNotification(NotificationType::AcceptedContactRequest, sectionId, title, message);
}

// The parameters arrive with the section id last and are put in front for
// processSectionNotification.
void NotificationsManager::onNewCommunityMembershipRequestNotification(
    const std::string& title, const std::string& message, const std::string& sectionId) {
  processSectionNotification(NotificationType::JoinCommunityRequest, sectionId, title, message);
}

// This exact spelling is also part of the signature texts in kGlobalEventConnections and of the
// slot name in bridgedType(), so the three must stay equal.
void NotificationsManager::onMyRequestToJoinCommunityAcccepted(const std::string& title,
                                                               const std::string& message,
                                                               const std::string& sectionId) {
  processSectionNotification(NotificationType::MyRequestToJoinCommunityAccepted, sectionId, title,
                             message);
}

void NotificationsManager::onMyRequestToJoinCommunityRejected(const std::string& title,
                                                              const std::string& message,
                                                              const std::string& sectionId) {
  processSectionNotification(NotificationType::MyRequestToJoinCommunityRejected, sectionId, title,
                             message);
}

// Bypasses processNotification, so the badge follows the count even when notifications are turned
// off.
void NotificationsManager::onMeMentionedIconBadgeNotification(int allMentions) {
  if (desktop_ != nullptr) {
    desktop_->showIconBadgeNotification(allMentions);
  }
}

void NotificationsManager::processNotification(const std::string& fullTitle,
                                               const std::string& fullMessage,
                                               const NotificationDetails& details) {
  // The general switch comes before everything else, so turning it off also suppresses the
  // activity centre entry, not just banners and sound.
  if (!settings_.getNotifSettingAllowNotifications()) {
    return;
  }
  // Peers write these: no toast, entry or desktop notification made of them
  // holds more than it can show.
  const std::string title = text::textStart(fullTitle, text::kMostTitleLetters);
  // The shortened copies are what every later step uses: the events, the log lines and the
  // desktop.
  const std::string message = text::textStart(fullMessage, text::kMostLineLetters);
  const NotificationType type = details.notificationType;
  // Drops the request if its setting is off. Any other value goes on, including quiet delivery,
  // which notificationCheck handles because it still wants the activity centre entry.
  auto deliverUnlessOff = [&](const std::string& way) {
    if (way != kTurnOff) {
      notificationCheck(title, message, details, way);
    }
  };

  if (type == NotificationType::NewContactRequest) {
    deliverUnlessOff(settings_.getNotifSettingContactRequests());
    return;
  }
  if (type == NotificationType::IdentityVerificationRequest) {
    deliverUnlessOff(settings_.getNotifSettingIdentityVerificationRequests());
    return;
  }
  // Types without a setting, such as test, membership and token permission notifications, are
  // delivered with an empty way, which is neither off nor quiet.
  if (!isMessageKind(type)) {
    notificationCheck(title, message, details, "");
    return;
  }

  const std::string allMessages = settings_.getNotifSettingAllMessages();
  // When all messages are on, that one setting decides, and the exemptions and finer settings
  // below are not read. They count only once it is off.
  if (allMessages != kTurnOff) {
    notificationCheck(title, message, details, allMessages);
    return;
  }

  // Communities are judged by the exemptions stored under their section id, never by the global
  // mention or chat settings further down.
  if (details.isCommunitySection) {
    const NotificationExemptions exemptions =
        settings_.getNotifSettingExemptions(details.sectionId);
    // Muting beats the finer choices, so even a personal mention is dropped.
    if (exemptions.muteAllMessages) {
      return;
    }
    if (type == NotificationType::NewMessageWithPersonalMention) {
      deliverUnlessOff(exemptions.personalMentions);
    } else if (type == NotificationType::NewMessageWithGlobalMention) {
      deliverUnlessOff(exemptions.globalMentions);
    } else {
      deliverUnlessOff(exemptions.otherMessages);
    }
    return;
  }

  // Outside communities the exemptions are looked up by chat id, and only their mute flag is used.
  // Muting is tested first so that it also silences mentions.
  if (details.isOneToOne || details.isGroupChat) {
    if (settings_.getNotifSettingExemptions(details.chatId).muteAllMessages) {
      return;
    }
  }
  // The mention type is tested before the kind of chat. A personal mention in a one-to-one chat
  // thus follows the personal mentions setting, and the one-to-one setting decides for plain
  // messages alone. A plain message that is neither one-to-one nor group matches no branch and is
  // dropped.
  if (type == NotificationType::NewMessageWithPersonalMention) {
    deliverUnlessOff(settings_.getNotifSettingPersonalMentions());
  } else if (type == NotificationType::NewMessageWithGlobalMention) {
    deliverUnlessOff(settings_.getNotifSettingGlobalMentions());
  } else if (details.isOneToOne) {
    deliverUnlessOff(settings_.getNotifSettingOneToOneChats());
  } else if (details.isGroupChat) {
    // Private group chats follow their own setting, as one-to-one chats do.
    deliverUnlessOff(settings_.getNotifSettingGroupChats());
  }
}

void NotificationsManager::notificationCheck(const std::string& title, const std::string& message,
                                             const NotificationDetails& details,
                                             const std::string& deliveryWay) {
  const NotificationType type = details.notificationType;
  // Both events below share this one object, so it is filled completely before the first is
  // emitted.
  auto content = std::make_shared<NotificationContentArgs>();
  content->title = title;
  content->message = message;
  content->details = details;

  // Plain messages get no activity centre entry; mentions and all other types do. This stands
  // before the returns below, so a quiet mention, or one in the open chat, is still recorded.
  if (type != NotificationType::NewMessage) {
    kLog.debug("Add AC notification", {{"title", title}, {"message", message}});
    events_.emit(kAddNotificationToActivityCenter, content);
  }

  // Without a desktop the window counts as inactive, so no in-app notification is emitted, and the
  // null tests below skip the OS notification and the sound.
  const bool windowActive = desktop_ != nullptr && desktop_->isMainWindowActive();

  if (type == NotificationType::NewContactRequest ||
      type == NotificationType::IdentityVerificationRequest || isMessageKind(type)) {
    // Quiet delivery ends here, after the activity centre entry and before any banner, OS
    // notification or sound.
    if (deliveryWay == kDeliverQuietly) {
      return;
    }
    // All of these must hold for the user to be looking at the chat already. If the chat is open
    // but the window is in the background, the notification is still shown.
    if (isMessageKind(type) && details.sectionActive && details.chatActive && windowActive) {
      return;
    }
  }

  // An active window gets the in-app notification and an inactive one the OS notification. A test
  // notification with the window active gets both.
  bool showOnDesktop = !windowActive;
  if (windowActive) {
    kLog.debug("Add APP notification", {{"title", title}, {"message", message}});
    events_.emit(kDisplayAppNotification, content);
    showOnDesktop = type == NotificationType::TestNotification;
  }

  if (showOnDesktop) {
    // The events above keep the texts as requested: the preview setting only
    // changes what the OS shows.
    std::string osTitle = title;
    std::string osMessage = message;
    // Values other than 0 and 1 leave both texts as they are.
    const int preview = settings_.getNotificationMessagePreview();
    if (preview == 0) {
      osTitle = kAnonymousTitle;
      osMessage = kAnonymousMessage;
    } else if (preview == 1) {
      osMessage = kAnonymousMessage;
    }
    // Built from the details, not from the displayed texts, so a click leads to the right place
    // even when the preview hides them.
    const std::string identifier = toIdentifier(details);
    kLog.debug("Add OS notification",
               {{"title", osTitle}, {"message", osMessage}, {"identifier", identifier}});
    if (desktop_ != nullptr) {
      desktop_->showNotification(osTitle, osMessage, identifier);
    }
  }

  // Reached for in-app and OS notifications alike. The volume is read and set before each play, so
  // a changed setting takes effect with the next sound.
  if (settings_.getNotificationSoundsEnabled() && desktop_ != nullptr) {
    desktop_->setPlayerVolume(settings_.getNotificationVolume());
    desktop_->playSound(std::string(kNotificationSound));
  }
}

}  // namespace velkor::core
