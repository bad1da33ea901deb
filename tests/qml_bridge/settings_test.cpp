// Settings files through the logic's handle: values survive a restart of the
// settings object, also a write made right before it goes, with or without a
// running event loop.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "qml_bridge/logic.h"
#include "qml_fixture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

class SettingsFile : public ::testing::Test {
 protected:
  [[nodiscard]] std::shared_ptr<qml::QSettings> open() const {
    return qml::newQSettings(path, qml::QSettingsFormat::Ini);
  }
  [[nodiscard]] std::string read(qml::QSettings& settings, const char* key) const {
    return settings.value(key, qml::QVariant("absent")).stringVal();
  }

  QTemporaryDir folder;
  std::string path = folder.filePath("global").toStdString();
};

TEST_F(SettingsFile, ValuesSurviveARestartAndComeBackAsText) {
  {
    auto settings = open();
    settings->setValue("language", qml::QVariant("de"));
    settings->setValue("volume", qml::QVariant(42));
    settings->setValue("notifications", qml::QVariant(true));
    settings->setValue("ratio", qml::QVariant(1.25));
  }  // released right after the last write: nothing may be lost
  auto settings = open();
  EXPECT_EQ(read(*settings, "language"), "de");
  // The INI serialisation keeps no type: readers convert the text.
  const qml::QVariant volume = settings->value("volume", qml::QVariant(0));
  EXPECT_EQ(volume.stringVal(), "42");
  EXPECT_EQ(volume.intVal(), 42);
  EXPECT_EQ(read(*settings, "notifications"), "true");
  EXPECT_TRUE(settings->value("notifications", qml::QVariant(false)).boolVal());
  EXPECT_DOUBLE_EQ(settings->value("ratio", qml::QVariant(0.0)).floatVal(), 1.25);
}

TEST_F(SettingsFile, FormatOneWritesAnIniFile) {
  auto settings = open();
  settings->setValue("theme", qml::QVariant("dark"));
  settings->dispose();
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  EXPECT_TRUE(content.contains("[General]")) << content.toStdString();
  EXPECT_TRUE(content.contains("theme=dark")) << content.toStdString();
}

TEST_F(SettingsFile, WriteRightBeforeReleaseInsideARunningLoopIsOnDiskAtOnce) {
  auto settings = open();
  QPointer<QObject> qtSide(reinterpret_cast<QObject*>(settings->vptr()));
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    settings->setValue("lastWords", qml::QVariant("written"));
    settings->dispose();
    // The object itself goes at the next turn of the loop, the data is
    // already in the file.
    EXPECT_FALSE(qtSide.isNull());
    QSettings reader(QString::fromStdString(path), QSettings::IniFormat);
    EXPECT_EQ(reader.value("lastWords").toString(), "written");
    loop.quit();
  });
  loop.exec();
  ASSERT_TRUE(waitUntil([&] { return qtSide.isNull(); }));
}

TEST_F(SettingsFile, ReleaseWithoutARunningLoopFreesTheObjectAtOnce) {
  auto settings = open();
  QPointer<QObject> qtSide(reinterpret_cast<QObject*>(settings->vptr()));
  settings->setValue("k", qml::QVariant("v"));
  settings->dispose();
  EXPECT_TRUE(qtSide.isNull());
  settings->dispose();  // a second release does nothing
  EXPECT_EQ(settings->vptr(), nullptr);
}

TEST_F(SettingsFile, GroupsPrefixKeysUntilTheyEnd) {
  auto settings = open();
  settings->beginGroup("chat");
  settings->setValue("lastOpen", qml::QVariant("c1"));
  settings->beginGroup("section");
  settings->setValue("active", qml::QVariant("s2"));
  settings->endGroup();
  EXPECT_EQ(read(*settings, "lastOpen"), "c1");
  settings->endGroup();
  EXPECT_EQ(read(*settings, "lastOpen"), "absent");
  EXPECT_EQ(read(*settings, "chat/lastOpen"), "c1");
  EXPECT_EQ(read(*settings, "chat/section/active"), "s2");

  settings->remove("chat");  // the key and everything below it
  EXPECT_EQ(read(*settings, "chat/lastOpen"), "absent");
  EXPECT_EQ(read(*settings, "chat/section/active"), "absent");
}

TEST_F(SettingsFile, MissingKeyAnswersANewCopyOfTheDefault) {
  auto settings = open();
  const qml::QVariant fallback("fallback");
  const qml::QVariant value = settings->value("missing", fallback);
  EXPECT_EQ(value.stringVal(), "fallback");
  EXPECT_NE(value.vptr(), fallback.vptr());
}

TEST(SettingsFlat, NullHandlesAreIgnoredAndReadersAnswerNothing) {
  QbVariant* fallback = qb_qvariant_create_string("x");
  EXPECT_EQ(qb_qsettings_value(nullptr, "k", fallback), nullptr);
  qb_qsettings_set_value(nullptr, "k", fallback);
  qb_qsettings_remove(nullptr, "k");
  qb_qsettings_begin_group(nullptr, "g");
  qb_qsettings_end_group(nullptr);
  qb_qsettings_delete(nullptr);
  QTemporaryDir folder;
  QbObject* settings = qb_qsettings_create(folder.filePath("f").toUtf8().constData(), 1);
  EXPECT_EQ(qb_qsettings_value(settings, "k", nullptr), nullptr);
  qb_qsettings_delete(settings);
  qb_qvariant_delete(fallback);
}

}  // namespace
}  // namespace velkor::test
