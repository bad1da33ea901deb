// The QML engine as the entry drives it: resource bundle, root context
// properties, loading the entry file and what a failed load does to the
// event loop, translations, the network cache and trusted certificates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "message_output.h"
#include "process_helpers.h"
#include "qml_bridge/logic.h"
#include "qml_fixture.h"
#include "qml_load_failure.h"
#include "trust_store.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;
using testing::HasSubstr;

// Drives the velkor::qml handles and the flat qb_ functions against a real Qt engine, then looks
// at the result from Qt's side. qtEngine reaches the Qt object by casting the handle's raw
// pointer, which stays owned by the handle. Tests about ending the application go through runLoop,
// whose exit code tells a failed load (1), a quit (0) and a hang (99) apart. The load failure
// flag, the message handler and the default TLS configuration belong to the whole process, so the
// tests that change them put them back.
QQmlApplicationEngine* qtEngine(const qml::QQmlApplicationEngine& engine) {
  return reinterpret_cast<QQmlApplicationEngine*>(engine.vptr());
}

// A failed ASSERT here leaves just this helper: the failure is recorded, but the calling test runs
// on. The content is flushed when the QFile goes out of scope, so tools started afterwards read
// the complete file.
void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(content);
}

// A Qt build tool (rcc, lrelease) or an empty path when it is not installed.
QString qtTool(const QString& name) {
  // Given a list of folders, findExecutable searches those and not PATH, so the tool belonging to
  // the Qt in use wins and PATH is the fallback.
  QString found =
      QStandardPaths::findExecutable(name, {QLibraryInfo::location(QLibraryInfo::BinariesPath)});
  return found.isEmpty() ? QStandardPaths::findExecutable(name) : found;
}

// Runs the application's event loop through the flat interface, with a
// guard that ends a loop nobody ends with code 99.
int runLoop() {
  // Started before exec, the timer can fire only once the loop runs. 99 differs from the 0 and 1
  // the tests expect, so a hang shows up after ten seconds as a wrong code instead of blocking the
  // run.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(10000);
  return qb_qguiapplication_exec();
}

class Engine : public ::testing::Test {
 protected:
  // The failure is remembered outside the engine and outlives it. Left set, it could satisfy the
  // next test's wait for a failure too early or end its loop with 1.
  void TearDown() override { QB::clearQmlLoadFailure(); }

  // gtest builds a new fixture for each test, so files of one test are never seen by another; the
  // folder is removed with the fixture.
  QTemporaryDir folder;
};

TEST_F(Engine, FailedEntryLoadEndsTheLoopWithCodeOneAfterOneWarningLine) {
  StreamCapture err(STDERR_FILENO);
  const QtMessageHandler previous = qInstallMessageHandler(&QB::myMessageOutput);
  int code = 0;
  {
    // The inner scope ends the handle's life while the handler under test is still installed, so
    // messages from the engine's end pass through it too.
    qml::QQmlApplicationEngine engine = qml::newQQmlApplicationEngine();
    engine.load(qml::newQUrl("qrc:///no-such-entry.qml"));
    code = runLoop();
  }
  qInstallMessageHandler(previous);
  const std::string text = err.text();
  err.restore();
  EXPECT_EQ(code, 1);
  // QUrl writes the address without its empty host, so the three slashes given to load appear as
  // one here.
  EXPECT_THAT(text, HasSubstr("Warning: Error while loading QML: qrc:/no-such-entry.qml (:0, )\n"));
}

TEST_F(Engine, FailureSeenBeforeTheLoopRunsStillEndsItWithCodeOne) {
  qml::QQmlApplicationEngine engine;
  engine.load(qml::QUrl(folder.filePath("missing.qml").toStdString()));
  // Makes sure the failure is recorded before exec. Qt ignores an exit requested while no loop is
  // running, so the code 1 below has to come from the remembered failure.
  ASSERT_TRUE(waitUntil([] { return QB::qmlLoadFailed(); }));
  EXPECT_EQ(runLoop(), 1);
}

TEST_F(Engine, EntryFromARegisteredBundleSeesTheRootContextPropertiesAndQuitEndsWithZero) {
  const QString rcc = qtTool(QStringLiteral("rcc"));
  if (rcc.isEmpty()) GTEST_SKIP() << "rcc is not installed";
  writeFile(folder.filePath("main.qml"),
            "import QtQml 2.15\nQtObject { property string seen: greeting + '/' + flag }\n");
  writeFile(folder.filePath("bundle.qrc"),
            "<RCC><qresource prefix=\"/\"><file>main.qml</file></qresource></RCC>\n");
  const QString bundle = folder.filePath("resources.rcc");
  // execute blocks until the tool ends and answers a negative number if it could not start or
  // crashed, so comparing with 0 covers those cases as well.
  ASSERT_EQ(QProcess::execute(rcc, {"-binary", folder.filePath("bundle.qrc"), "-o", bundle}), 0);

  qml::registerResource(bundle.toStdString());
  qml::QQmlApplicationEngine engine;
  // Both properties must exist before load, because the binding of seen is evaluated while the
  // root is created. JavaScript joins the boolean as text: "hello" + "/" + true gives
  // "hello/true".
  engine.setRootContextProperty("greeting", qml::QVariant("hello"));
  engine.setRootContextProperty("flag", qml::QVariant(true));
  engine.load(qml::QUrl("qrc:///main.qml"));
  ASSERT_EQ(qtEngine(engine)->rootObjects().size(), 1);
  EXPECT_EQ(qtEngine(engine)->rootObjects().front()->property("seen").toString(), "hello/true");

  // Asked for before the loop runs, when a plain QCoreApplication::quit would be lost. If the
  // request did not last until exec, the guard would end the loop with 99 instead of 0.
  qb_qguiapplication_quit();
  EXPECT_EQ(runLoop(), 0);
}

TEST_F(Engine, ASecondRootStartsWithTheFirstInItsPropertyAndAFailedOneStillEndsTheLoop) {
  writeFile(folder.filePath("first.qml"),
            "import QtQml 2.15\nQtObject { objectName: \"first\" }\n");
  // seen tells whether screens was set from outside: with the first root it is that root's
  // objectName, "first"; with the default null it is "nothing".
  writeFile(folder.filePath("second.qml"),
            "import QtQml 2.15\nQtObject { property var screens: null\n"
            "  property string seen: screens ? screens.objectName : \"nothing\" }\n");
  qml::QQmlApplicationEngine engine;
  engine.load(qml::QUrl(folder.filePath("first.qml").toStdString()));
  engine.loadWithFirstRoot(qml::QUrl(folder.filePath("second.qml").toStdString()), "screens");
  const QList<QObject*> roots = qtEngine(engine)->rootObjects();
  ASSERT_EQ(roots.size(), 2);
  EXPECT_EQ(roots.at(1)->property("seen").toString(), "first");

  // The property is not left behind for later loads.
  engine.load(qml::QUrl(folder.filePath("second.qml").toStdString()));
  // Loads add roots to the engine and do not replace earlier ones, so the third load is found at
  // index 2.
  ASSERT_EQ(qtEngine(engine)->rootObjects().size(), 3);
  EXPECT_EQ(qtEngine(engine)->rootObjects().at(2)->property("seen").toString(), "nothing");

  // Three roots are alive by now, and the failed load still has to end the loop with 1.
  engine.loadWithFirstRoot(qml::QUrl(folder.filePath("missing.qml").toStdString()), "screens");
  ASSERT_TRUE(waitUntil([] { return QB::qmlLoadFailed(); }));
  EXPECT_EQ(runLoop(), 1);
}

TEST_F(Engine, TranslationReplacesTextsAndRetranslatesOnlyWhenAsked) {
  const QString lrelease = qtTool(QStringLiteral("lrelease"));
  if (lrelease.isEmpty()) GTEST_SKIP() << "lrelease is not installed";
  // The context name must be "main": qsTr looks texts up under the base name of the QML file, here
  // main.qml. With another name "Hello" would stay untranslated.
  writeFile(folder.filePath("qml_de.ts"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
            "<TS version=\"2.1\" language=\"de\"><context><name>main</name>"
            "<message><source>Hello</source><translation>Hallo</translation></message>"
            "</context></TS>\n");
  const QString qm = folder.filePath("qml_de.qm");
  ASSERT_EQ(QProcess::execute(lrelease, {"-silent", folder.filePath("qml_de.ts"), "-qm", qm}), 0);
  writeFile(folder.filePath("main.qml"),
            "import QtQml 2.15\nQtObject { property string text: qsTr(\"Hello\")\n"
            "  property string language: Qt.uiLanguage }\n");

  qml::QQmlApplicationEngine engine;
  engine.load(qml::QUrl(("file://" + folder.filePath("main.qml")).toStdString()));
  ASSERT_EQ(qtEngine(engine)->rootObjects().size(), 1);
  QObject* root = qtEngine(engine)->rootObjects().front();

  // The starting language depends on the machine's locale, so it is recorded rather than written
  // into the test.
  const QVariant languageBefore = root->property("language");
  engine.setTranslationPackage(qm.toStdString(), false);
  EXPECT_EQ(root->property("text").toString(), "Hello");  // bindings not re-evaluated
  EXPECT_EQ(root->property("language"), languageBefore);
  // Dates in words follow the catalogue's language, read anew.
  EXPECT_EQ(qtEngine(engine)->uiLanguage(), "de");
  engine.setTranslationPackage(qm.toStdString(), true);
  EXPECT_EQ(root->property("text").toString(), "Hallo");
  EXPECT_EQ(root->property("language").toString(), "de");

  // A file that does not load leaves the screens untranslated.
  StreamCapture out(STDOUT_FILENO);
  const std::string missing = folder.filePath("qml_xx.qm").toStdString();
  engine.setTranslationPackage(missing, true);
  // gtest prints failures to stdout, so the text is taken and the stream restored before the
  // expectations; otherwise their output would end up in the capture.
  const std::string text = out.text();
  out.restore();
  EXPECT_EQ(text, "Failed to load translation file " + missing + "\n");
  qtEngine(engine)->retranslate();  // the earlier translation is gone
  EXPECT_EQ(root->property("text").toString(), "Hello");
}

TEST_F(Engine, NetworkManagersOfTheEngineCacheInTheFactoryFolder) {
  const QString cache = folder.filePath("netcache");
  qml::QNetworkAccessManagerFactory factory =
      qml::newQNetworkAccessManagerFactory(cache.toStdString());
  qml::QQmlApplicationEngine engine;
  // Has to come before the first networkAccessManager() call: the engine creates its manager there
  // through the factory and keeps it, so a later factory would not change it.
  engine.setNetworkAccessManagerFactory(factory);
  factory.dispose();  // drops the handle only: the engine keeps using the factory
  auto* disk = qobject_cast<QNetworkDiskCache*>(qtEngine(engine)->networkAccessManager()->cache());
  ASSERT_NE(disk, nullptr);
  // QNetworkDiskCache adds the closing separator to the folder it is given.
  EXPECT_EQ(disk->cacheDirectory(), cache + "/");
}

TEST_F(Engine, HandlesReleaseOnceAndMovedFromHandlesAreEmpty) {
  qml::QQmlApplicationEngine engine;
  // QPointer turns null when the QObject is destroyed, which proves the deletion without touching
  // freed memory.
  QPointer<QQmlApplicationEngine> watch(qtEngine(engine));
  qml::QQmlApplicationEngine moved = std::move(engine);
  EXPECT_EQ(engine.vptr(), nullptr);
  moved.dispose();
  EXPECT_TRUE(watch.isNull());
  // Neither a second dispose nor one on the moved-from handle may reach the engine again, as it
  // would be deleted twice.
  moved.dispose();
  engine.dispose();

  qml::QUrl url("qrc:///main.qml");
  EXPECT_EQ(url.toString(), "qrc:///main.qml");
  url.dispose();
  url.dispose();
  EXPECT_EQ(url.toString(), "");
}

TEST(UrlHandle, StrictParsingRefusesWhatTolerantParsingRepairs) {
  // "%zz" is not a percent sign followed by two hex digits. Tolerant parsing reads the sign as a
  // literal one and encodes it as "%25zz"; strict parsing makes the whole URL invalid.
  EXPECT_TRUE(qml::QUrl("http://example.com/a%zz", qml::UrlParsingMode::Tolerant).isValid());
  EXPECT_FALSE(qml::QUrl("http://example.com/a%zz", qml::UrlParsingMode::Strict).isValid());
}

TEST(Application, DirectoryIsTheExecutablesFolder) {
  EXPECT_EQ(qml::QGuiApplication::applicationDirPath(),
            QCoreApplication::applicationDirPath().toStdString());
}

// The raw string keeps the line breaks of the PEM text. The certificate tests recognise this entry
// by its common name.
constexpr char kImageServerCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBnDCCAUOgAwIBAgIUKq0GEi43GsF+HFyDObzHUgXhM70wCgYIKoZIzj0EAwIw
IzEhMB8GA1UEAwwYdmVsa29yLXRlc3QtaW1hZ2Utc2VydmVyMCAXDTI2MTIxNjIy
MTkxOFoYDzIxMjYxMTIyMjIxOTE4WjAjMSEwHwYDVQQDDBh2ZWxrb3ItdGVzdC1p
bWFnZS1zZXJ2ZXIwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAARd+sRLahms6EL+
417iUFuBFg6vd2jVdiXZGKL2SWgnGYy4W0kOjK5/ltppN5i681WBYKcR+wKEp1Dm
6QjYu29Jo1MwUTAdBgNVHQ4EFgQU47oEdyqtBn78K1hJjOGO5VDfYvQwHwYDVR0j
BBgwFoAU47oEdyqtBn78K1hJjOGO5VDfYvQwDwYDVR0TAQH/BAUwAwEB/zAKBggq
hkjOPQQDAgNHADBEAiA1erpXOfuk4DdU6y3qfnrljHRlVQiCCV5BlDzmjot7SQIg
YjaQdJB5uri8MJ1yaepr13Fv+4CNK6AkyA7Ic6JR8GQ=
-----END CERTIFICATE-----
)";

TEST(Certificates, TrustListIsTheEarlierListThenTheTextsCertificatesThenTheSystems) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
  const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
  qml::installSelfSignedCertificate(kImageServerCertificate);
  // Built off the caller's thread; whoever opens a connection waits for it.
  QB::awaitTrustStore();
  const QList<QSslCertificate> after = QSslConfiguration::defaultConfiguration().caCertificates();
  // Must be fatal, since the positions below rely on it. With 3 earlier and 100 system
  // certificates the list has 104 entries: 0 to 2 are the earlier ones, 3 is the text's and 4
  // onwards the system's.
  ASSERT_EQ(after.size(), before.size() + 1 + system.size());
  EXPECT_EQ(after.mid(0, before.size()), before);
  EXPECT_EQ(after.at(before.size()).subjectInfo(QSslCertificate::CommonName),
            QStringList{"velkor-test-image-server"});
  EXPECT_EQ(after.mid(before.size() + 1), system);

  // A text without a certificate adds only the system's.
  qml::installSelfSignedCertificate("no certificate here");
  QB::awaitTrustStore();
  // The second call builds on the first one's result and appends the system's list again;
  // duplicates are not removed.
  EXPECT_EQ(QSslConfiguration::defaultConfiguration().caCertificates().size(),
            after.size() + system.size());
  // The default configuration is shared by the process, so the grown list would otherwise become
  // the starting point of later tests.
  QSslConfiguration restored = QSslConfiguration::defaultConfiguration();
  restored.setCaCertificates(before);
  QSslConfiguration::setDefaultConfiguration(restored);
}

TEST(Certificates, ACertificateMadeOnTheTrustListsThreadIsTrustedAndAFailureIsReported) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
  const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
  const auto caller = std::this_thread::get_id();
  // Written on the thread that builds the list and read on this one, hence atomic.
  std::atomic<bool> madeElsewhere{false};
  qml::installSelfSignedCertificateFrom(
      [&] {
        madeElsewhere = std::this_thread::get_id() != caller;
        return std::string(kImageServerCertificate);
      },
      [](const std::string& why) { ADD_FAILURE() << why; });
  // The lambdas above refer to locals of this test, so the work must be finished before these are
  // read or go out of scope.
  QB::awaitTrustStore();
  EXPECT_TRUE(madeElsewhere);
  const QList<QSslCertificate> after = QSslConfiguration::defaultConfiguration().caCertificates();
  ASSERT_EQ(after.size(), before.size() + 1 + system.size());
  EXPECT_EQ(after.at(before.size()).subjectInfo(QSslCertificate::CommonName),
            QStringList{"velkor-test-image-server"});

  // A producer that throws adds only the system's certificates and says why.
  std::string reported;
  // The return type is spelled out because a body that only throws would be deduced as void.
  qml::installSelfSignedCertificateFrom([]() -> std::string { throw std::runtime_error("no key"); },
                                        [&](const std::string& why) { reported = why; });
  // reported is a plain string without a lock, so it is read only after this wait.
  QB::awaitTrustStore();
  EXPECT_EQ(reported, "no key");
  EXPECT_EQ(QSslConfiguration::defaultConfiguration().caCertificates().size(),
            after.size() + system.size());
  QSslConfiguration restored = QSslConfiguration::defaultConfiguration();
  restored.setCaCertificates(before);
  QSslConfiguration::setDefaultConfiguration(restored);
}

}  // namespace
}  // namespace velkor::test
