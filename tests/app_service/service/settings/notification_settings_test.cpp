// The eleven notification settings: the service's getters and setters and
// the QML object "appSettings" read and written from an offscreen engine.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::settings {
namespace {

class NotificationSettingsTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    service_ = qml::makeBridged<SettingsService>(events_);
  }
  void TearDown() override {
    service_.reset();
    LoggedInTest::TearDown();
  }
  std::shared_ptr<SettingsService> service_;
};

// Every property: its read and write methods and a value that differs from
// the backend's initial one.
struct Row {
  const char* property;
  const char* readMethod;
  const char* writeMethod;
  Json fallback;
  Json changed;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {.property = "notifSettingAllowNotifications",
       .readMethod = "settings_notificationsGetAllowNotifications",
       .writeMethod = "settings_notificationsSetAllowNotifications",
       .fallback = true,
       .changed = false},
      {.property = "notifSettingOneToOneChats",
       .readMethod = "settings_notificationsGetOneToOneChats",
       .writeMethod = "settings_notificationsSetOneToOneChats",
       .fallback = "SendAlerts",
       .changed = "DeliverQuietly"},
      {.property = "notifSettingGroupChats",
       .readMethod = "settings_notificationsGetGroupChats",
       .writeMethod = "settings_notificationsSetGroupChats",
       .fallback = "SendAlerts",
       .changed = "TurnOff"},
      {.property = "notifSettingPersonalMentions",
       .readMethod = "settings_notificationsGetPersonalMentions",
       .writeMethod = "settings_notificationsSetPersonalMentions",
       .fallback = "SendAlerts",
       .changed = "TurnOff"},
      {.property = "notifSettingGlobalMentions",
       .readMethod = "settings_notificationsGetGlobalMentions",
       .writeMethod = "settings_notificationsSetGlobalMentions",
       .fallback = "SendAlerts",
       .changed = "DeliverQuietly"},
      {.property = "notifSettingAllMessages",
       .readMethod = "settings_notificationsGetAllMessages",
       .writeMethod = "settings_notificationsSetAllMessages",
       .fallback = "TurnOff",
       .changed = "SendAlerts"},
      {.property = "notifSettingContactRequests",
       .readMethod = "settings_notificationsGetContactRequests",
       .writeMethod = "settings_notificationsSetContactRequests",
       .fallback = "SendAlerts",
       .changed = "TurnOff"},
      {.property = "notifSettingIdentityVerificationRequests",
       .readMethod = "settings_notificationsGetIdentityVerificationRequests",
       .writeMethod = "settings_notificationsSetIdentityVerificationRequests",
       .fallback = "SendAlerts",
       .changed = "TurnOff"},
      {.property = "notificationSoundsEnabled",
       .readMethod = "settings_notificationsGetSoundEnabled",
       .writeMethod = "settings_notificationsSetSoundEnabled",
       .fallback = true,
       .changed = false},
      {.property = "volume",
       .readMethod = "settings_notificationsGetVolume",
       .writeMethod = "settings_notificationsSetVolume",
       .fallback = 50,
       .changed = 80},
      {.property = "notificationMessagePreview",
       .readMethod = "settings_notificationsGetMessagePreview",
       .writeMethod = "settings_notificationsSetMessagePreview",
       .fallback = 2,
       .changed = 0},
  };
  return table;
}

// A QML engine that sees the service as "appSettings".
class AppSettingsQml {
 public:
  explicit AppSettingsQml(SettingsService& service) {
    engine_.rootContext()->setContextProperty("appSettings",
                                              reinterpret_cast<QObject*>(service.vptr()));
  }
  QVariant evaluate(const QString& expression) {
    QQmlComponent component(&engine_);
    component.setData(
        ("import QtQml 2.15\nQtObject { property var result: " + expression + " }").toUtf8(),
        QUrl("qrc:/appsettings_test.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object ? object->property("result") : QVariant();
  }
  void run(const QString& statement) {
    QQmlComponent component(&engine_);
    component.setData(
        ("import QtQml 2.15\nQtObject { Component.onCompleted: { " + statement + " } }").toUtf8(),
        QUrl("qrc:/appsettings_run.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
  }

 private:
  QQmlEngine engine_;
};

Json toJson(const QVariant& value) {
  switch (value.userType()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::QString:
      return value.toString().toStdString();
    default:
      return value.toLongLong();
  }
}

QString qmlLiteral(const Json& value) { return QString::fromStdString(value.dump()); }

TEST_F(NotificationSettingsTest, QmlReadsAndWritesEveryProperty) {
  service_->init();
  AppSettingsQml qml(*service_);
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.property);
    const QString property = QString("appSettings.") + row.property;
    EXPECT_EQ(toJson(qml.evaluate(property)), row.fallback);
    clearCalls();
    qml.run(property + " = " + qmlLiteral(row.changed));
    EXPECT_EQ(rpcCalls(row.writeMethod), std::vector<Json>{Json::array({row.changed})});
    EXPECT_EQ(toJson(qml.evaluate(property)), row.changed);
    EXPECT_EQ(backendResult(row.readMethod), row.changed);
  }
}

TEST_F(NotificationSettingsTest, QmlBindingsFollowTheChangedSignal) {
  service_->init();
  QQmlEngine engine;
  engine.rootContext()->setContextProperty("appSettings",
                                           reinterpret_cast<QObject*>(service_->vptr()));
  QQmlComponent component(&engine);
  component.setData("import QtQml 2.15\nQtObject { property int shown: appSettings.volume }",
                    QUrl("qrc:/binding.qml"));
  std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  EXPECT_EQ(object->property("shown").toInt(), 50);
  service_->setNotificationVolume(30);
  EXPECT_EQ(object->property("shown").toInt(), 30);
  failNext("settings_notificationsSetVolume");
  service_->setNotificationVolume(10);
  EXPECT_EQ(object->property("shown").toInt(), 30);
  EXPECT_EQ(service_->getNotificationVolume(), 30);
  EXPECT_EQ(logs_.withMessage("saving volume setting error:").size(), 1u);
}

TEST_F(NotificationSettingsTest, FailedFirstReadsKeepTheDefaultsAfterInit) {
  for (const auto& row : rows()) failNext(row.readMethod);
  service_->init();
  EXPECT_TRUE(service_->getNotifSettingAllowNotifications());
  EXPECT_EQ(service_->getNotificationVolume(), 50);
  EXPECT_EQ(service_->getNotificationMessagePreview(), 2);
  EXPECT_EQ(service_->getNotifSettingAllMessages(), "TurnOff");
  EXPECT_EQ(service_->getNotifSettingOneToOneChats(), "SendAlerts");
  EXPECT_TRUE(service_->getNotificationSoundsEnabled());
  EXPECT_EQ(logs_.withMessage("reading volume setting error:").size(), 1u);
  EXPECT_EQ(logs_.withMessage("reading allow notification setting error:").size(), 1u);
}

TEST_F(NotificationSettingsTest, BeforeInitEveryReadAsksTheBackend) {
  EXPECT_EQ(service_->getNotificationVolume(), 50);
  EXPECT_EQ(service_->getNotificationVolume(), 50);
  EXPECT_EQ(rpcCalls("settings_notificationsGetVolume").size(), 2u);
  answerNext("settings_notificationsGetVolume", nullptr);
  EXPECT_EQ(service_->getNotificationVolume(), 0);
  answerNext("settings_notificationsGetOneToOneChats", nullptr);
  EXPECT_EQ(service_->getNotifSettingOneToOneChats(), "");
  // Past the signed 64-bit range the reply does not read, and the default
  // stands (not a volume of -1).
  answerNext("settings_notificationsGetVolume", Json(18446744073709551615ULL));
  EXPECT_EQ(service_->getNotificationVolume(), 50);
  answerNext("settings_notificationsGetMessagePreview", Json(9223372036854775808ULL));
  EXPECT_EQ(service_->getNotificationMessagePreview(), 2);
}

TEST_F(NotificationSettingsTest, AfterInitBackendChangesAreNotSeen) {
  service_->init();
  (void)backendResult("settings_notificationsSetVolume", {5});
  EXPECT_EQ(service_->getNotificationVolume(), 50);
}

TEST_F(NotificationSettingsTest, EverySetterWritesAndSignalsEvenForTheSameValue) {
  service_->init();
  QQmlEngine engine;
  engine.rootContext()->setContextProperty("appSettings",
                                           reinterpret_cast<QObject*>(service_->vptr()));
  QQmlComponent component(&engine);
  component.setData(
      "import QtQml 2.15\nQtObject { property int count: 0\n"
      "  property var c: Connections { target: appSettings\n"
      "    function onNotifSettingOneToOneChatsChanged() { count++ } } }",
      QUrl("qrc:/counter.qml"));
  std::unique_ptr<QObject> counter(component.create());
  ASSERT_TRUE(counter) << component.errorString().toStdString();
  service_->setNotifSettingOneToOneChats("DeliverQuietly");
  service_->setNotifSettingOneToOneChats("DeliverQuietly");
  EXPECT_EQ(rpcCalls("settings_notificationsSetOneToOneChats").size(), 2u);
  EXPECT_EQ(counter->property("count").toInt(), 2);
  failNext("settings_notificationsSetOneToOneChats");
  service_->setNotifSettingOneToOneChats("TurnOff");
  EXPECT_EQ(counter->property("count").toInt(), 2);
  EXPECT_EQ(service_->getNotifSettingOneToOneChats(), "DeliverQuietly");
  service_->setNotifSettingOneToOneChats("Whatever");
  EXPECT_EQ(service_->getNotifSettingOneToOneChats(), "Whatever");
}

TEST_F(NotificationSettingsTest, SlotNamesAreMatchedWithTheirCase) {
  service_->init();
  QObject* object = reinterpret_cast<QObject*>(service_->vptr());
  QVariant result;
  EXPECT_FALSE(
      QMetaObject::invokeMethod(object, "getnotificationvolume", Q_RETURN_ARG(QVariant, result)));
  int volume = 0;
  EXPECT_TRUE(
      QMetaObject::invokeMethod(object, "getNotificationVolume", Q_RETURN_ARG(int, volume)));
  EXPECT_EQ(volume, 50);
  EXPECT_EQ(QString(object->metaObject()->className()), "Service");
}

}  // namespace
}  // namespace velkor::settings
