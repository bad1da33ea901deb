/*
 * Joins the controller and the view of the activity centre behind one interface. Requests that
 * come from QML through the view pass to the controller, and reports of what has changed pass to
 * the view, which updates its rows or emits a signal. A request such as accepting notifications
 * therefore does not touch the list itself: the rows change when the matching method ending in
 * Done is called. The short forwards dereference controller_ or view_ unchecked, so both must
 * exist before they are called.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/activity_center/controller.h"
#include "app/modules/main/activity_center/io_interface.h"
#include "app/modules/main/activity_center/view.h"

namespace velkor::main_module {
// Held only by reference here, so a declaration is enough and the header need not include the main
// module's interface.
class MainInterface;
}

namespace velkor::activity_center {

// The activity centre: the user's notifications, filtered, counted, marked,
// accepted and dismissed, and the jump to what one is about. Owned by the
// main module; GUI thread only.
class ActivityCenterModule final : public ActivityCenterInterface {
 public:
  // The delegate is kept as a reference and not owned, so it must stay alive as long as the module
  // uses it.
  ActivityCenterModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                       ActivityCenterService& activityCenterService,
                       contacts::ContactsService& contactsService,
                       message::MessageService& messageService, chat::ChatService& chatService,
                       community::CommunityService& communityService);
  ~ActivityCenterModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // Called back by ActivityCenterView::load(), so it runs before that load() returns.
  void viewDidLoad() override;
  bool hasMoreToShow() override { return controller_->hasMoreToShow(); }
  // The QML property of this name is bound to this method, so a read of it asks the controller; no
  // count is stored in the module or the view.
  int unreadActivityCenterNotificationsCount() override {
    return controller_->unreadActivityCenterNotificationsCount();
  }
  bool hasUnseenActivityCenterNotifications() override {
    return controller_->hasUnseenActivityCenterNotifications();
  }
  // Carries no number: the view only emits the signal, and QML gets the new count by reading
  // unreadActivityCenterNotificationsCount() again.
  void unreadActivityCenterNotificationsCountChanged() override {
    view_->unreadActivityCenterNotificationsCountChanged();
  }
  void hasUnseenActivityCenterNotificationsChanged() override {
    view_->hasUnseenActivityCenterNotificationsChanged();
  }
  std::vector<ActivityCenterItemPtr> convertToItems(
      const std::vector<ActivityCenterNotificationDtoPtr>& notifications) override;
  void fetchActivityCenterNotifications() override;
  std::string markAllActivityCenterNotificationsRead() override {
    return controller_->markAllActivityCenterNotificationsRead();
  }
  void markAllActivityCenterNotificationsReadDone() override {
    view_->markAllActivityCenterNotificationsReadDone();
  }
  void dismissActivityCenterNotificationsDone(const Ids& ids) override {
    view_->dismissActivityCenterNotificationsDone(ids);
  }
  // The view's method of this name takes one id, while its remove, accept and dismiss counterparts
  // take the whole list.
  void markActivityCenterNotificationReadDone(const Ids& ids) override;
  void markActivityCenterNotificationUnreadDone(const Ids& ids) override;
  void removeActivityCenterNotifications(const Ids& ids) override {
    view_->removeActivityCenterNotifications(ids);
  }
  void acceptActivityCenterNotificationsDone(const Ids& ids) override {
    view_->acceptActivityCenterNotificationsDone(ids);
  }
  std::string markActivityCenterNotificationRead(const std::string& notificationId,
                                                 const std::string& communityId,
                                                 const std::string& channelId, int nType) override;
  std::string markActivityCenterNotificationUnread(const std::string& notificationId,
                                                   const std::string& communityId,
                                                   const std::string& channelId,
                                                   int nType) override;
  void markAsSeenActivityCenterNotifications() override {
    controller_->markAsSeenActivityCenterNotifications();
  }
  void addActivityCenterNotifications(
      const std::vector<ActivityCenterNotificationDtoPtr>& notifications) override;
  void resetActivityCenterNotifications(
      const std::vector<ActivityCenterNotificationDtoPtr>& notifications) override;
  std::string acceptActivityCenterNotifications(const Ids& ids) override {
    return controller_->acceptActivityCenterNotifications(ids);
  }
  std::string dismissActivityCenterNotifications(const Ids& ids) override {
    return controller_->dismissActivityCenterNotifications(ids);
  }
  void switchTo(const std::string& sectionId, const std::string& chatId,
                const std::string& messageId) override {
    controller_->switchTo(sectionId, chatId, messageId);
  }
  std::string getDetails(const std::string& sectionId, const std::string& chatId) override;
  std::string getChatDetailsAsJson(const std::string& chatId) override;
  void setActiveNotificationGroup(int group) override;
  // The QML property is declared as an int, so the controller's value is cast here;
  // setActiveNotificationGroup() takes the same int form.
  int getActiveNotificationGroup() override {
    return static_cast<int>(controller_->getActiveNotificationGroup());
  }
  void setActivityCenterReadType(int readType) override;
  int getActivityCenterReadType() override {
    return static_cast<int>(controller_->getActivityCenterReadType());
  }
  void setActivityGroupCounters(const GroupCounters& counters) override {
    view_->setActivityGroupCounters(counters);
  }

  // `chats`: the channels of the message's community (none outside one).
  [[nodiscard]] MessageItemPtr createMessageItemFromDto(const message::MessageDto& message,
                                                        const std::string& communityId,
                                                        const std::vector<chat::ChatDto>& chats);
  [[nodiscard]] ActivityCenterView& view() const { return *view_; }
  [[nodiscard]] ActivityCenterController& controller() const { return *controller_; }

 private:
  main_module::MainInterface& delegate_;
  // Members are destroyed in reverse order, so viewVariant_ and the module's share of view_ are
  // released before the controller that the view's slots reach through this module.
  std::unique_ptr<ActivityCenterController> controller_;
  std::shared_ptr<ActivityCenterView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::activity_center
