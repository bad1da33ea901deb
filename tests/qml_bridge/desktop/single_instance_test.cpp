// The single-instance guard with real second processes (this test program
// started again in its child mode) and real local sockets.
#include "desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <cstring>

#include "desktop/private_socket_folder.h"
#include "desktop_test_support.h"
#include "qml_bridge/desktop/qb_desktop.h"
#include "qml_bridge/qt_message_capture.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

// The guard's key for a data folder, as the entry forms it.
QString keyFor(const QString& dataDir) {
  // The slash is part of what is hashed, so a key made from the bare folder path would differ and
  // point to another socket. The result is 32 hex digits, which can serve as a file name
  // unchanged.
  return QString::fromLatin1(
      QCryptographicHash::hash((dataDir + QLatin1Char('/')).toUtf8(), QCryptographicHash::Md5)
          .toHex());
}

struct ChildResult {
  // Stays at -1 when the child had to be killed, so the callers' check for 0 fails.
  int exitCode = -1;
  QString output;
};

// Starts this program as a second instance and keeps the event loop running
// (the first instance answers from it) until the child ends.
ChildResult runSecondInstance(const QString& key, const QString& event) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--single-instance-child"), key, event});
  const bool ended = waitUntil([&] { return child.state() == QProcess::NotRunning; }, 20000);
  // The child is killed and then waited for, so that no running process is left behind when the
  // QProcess object goes away.
  if (!ended) {
    child.kill();
    child.waitForFinished();
    return {};
  }
  // The trimming removes the line end after the child's answer, so callers can compare with
  // "first" or "not first".
  return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()).trimmed()};
}

// Each test has a data folder of its own and through it a key and a socket of its own, so a guard
// in one test is not found by another.
class SingleInstanceTest : public ::testing::Test {
 protected:
  TempDir dataDir{"velkor-single"};
  // Declared after the folder because its value is computed from the folder's path.
  QString key = keyFor(QString::fromStdString(dataDir.str()));
};

TEST_F(SingleInstanceTest, FirstInstanceListensInAPrivateFolder) {
  // An umask that leaves the socket open to others unless the guard closes it.
  const mode_t umask = ::umask(022);
  // The mask applies to the whole process and is put back right after the construction, during
  // which the socket is created.
  SingleInstance guard(key, QString());
  ::umask(umask);
  ASSERT_TRUE(guard.isFirstInstance());
  const QString path = SingleInstance::socketPath(key);
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_TRUE(Velkor::isPrivateFolder(QFileInfo(path).absolutePath()));
  EXPECT_EQ(QFileInfo(path).fileName(), key);
  // The socket itself is user-only too.
  struct stat info {};
  // Looks at the entry itself without following a link, so a symbolic link to a socket would fail
  // the next check.
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  // 077 selects the rights of group and others. A socket created with mode 0777 under the mask 022
  // would end up as 0755 and leave 055 here.
  EXPECT_EQ(info.st_mode & 077, 0u) << std::oct << info.st_mode;
}

TEST_F(SingleInstanceTest, SecondProcessHandsOverItsLink) {
  // The guard reports one line, including its line feed: "first\nsecond" arrives as "first\n" and
  // the rest is dropped. A second instance without a link is still detected but brings no event.
  const struct {
    const char* name;
    QString sent;
    bool expectLine;
    QString received;
  } cases[] = {
      {"link", QStringLiteral("velkor-app://u/0x04abc"), true,
       QStringLiteral("velkor-app://u/0x04abc\n")},
      {"no link", QString(), false, QString()},
      {"two lines", QStringLiteral("first\nsecond"), true, QStringLiteral("first\n")},
      {"non-ascii", QStringLiteral("velkor-app://c/\u00e9t\u00e9"), true,
       QStringLiteral("velkor-app://c/\u00e9t\u00e9\n")},
  };
  // One guard serves all cases, so it must go on accepting connections after a second instance has
  // come and gone.
  SingleInstance guard(key, QString());
  ASSERT_TRUE(guard.isFirstInstance());
  for (const auto& c : cases) {
    // New spies in each round start at zero, so the counts below concern the current child alone.
    QSignalSpy detected(&guard, &SingleInstance::secondInstanceDetected);
    QSignalSpy received(&guard, &SingleInstance::eventReceived);
    const ChildResult child = runSecondInstance(key, c.sent);
    EXPECT_EQ(child.exitCode, 0) << c.name;
    EXPECT_EQ(child.output, QStringLiteral("not first")) << c.name;
    ASSERT_TRUE(waitUntil([&] { return detected.count() == 1; })) << c.name;
    if (c.expectLine) {
      ASSERT_TRUE(waitUntil([&] { return received.count() == 1; })) << c.name;
      EXPECT_EQ(received.at(0).at(0).toString(), c.received) << c.name;
    } else {
      // That no event comes cannot be waited for, so the loop runs a while before the count is
      // checked.
      settle();
      EXPECT_EQ(received.count(), 0) << c.name;
    }
  }
}

TEST_F(SingleInstanceTest, AnotherDataFolderIsNotASecondInstance) {
  SingleInstance guard(key, QString());
  ASSERT_TRUE(guard.isFirstInstance());
  QSignalSpy detected(&guard, &SingleInstance::secondInstanceDetected);
  TempDir otherDir{"velkor-single-other"};
  // The child's key comes from the other folder, so it finds no guard and reports itself as
  // "first" although one is running here.
  const ChildResult child =
      runSecondInstance(keyFor(QString::fromStdString(otherDir.str())), QStringLiteral("x"));
  EXPECT_EQ(child.exitCode, 0);
  EXPECT_EQ(child.output, QStringLiteral("first"));
  settle(100);
  EXPECT_EQ(detected.count(), 0);
}

TEST_F(SingleInstanceTest, SocketLeftByACrashedInstanceIsTakenOver) {
  const QString path = SingleInstance::socketPath(key);
  ASSERT_FALSE(path.isEmpty());
  // A bound socket that nobody accepts on, as a killed instance leaves it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  // Strictly less, to leave room for the terminating null. The address was zeroed above, so the
  // copied path is already followed by one.
  ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
  // Binding creates the socket's file, and closing the descriptor does not remove it. A connection
  // attempt to it is refused from then on.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(path));

  // The guard has to tell this leftover from a live instance and put its own socket in that place.
  // Otherwise one crash would block later starts with the same key.
  SingleInstance guard(key, QStringLiteral("velkor-app://x"));
  EXPECT_TRUE(guard.isFirstInstance());
}

TEST_F(SingleInstanceTest, ASocketPathThatCannotListenIsWarnedAboutAndReported) {
  // A folder in the socket's place: nobody answers there and it cannot be
  // removed to make room, so listening fails.
  const QString path = SingleInstance::socketPath(key);
  ASSERT_FALSE(path.isEmpty());
  // The inner folder matters: an empty folder could be removed by a plain rmdir, one with content
  // cannot.
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/kept")));
  // Set up before the guard, because the warning is issued while the guard is being constructed.
  QtMessageCapture messages;
  SingleInstance guard(key, QString());
  // The socket's place lies outside the test's temporary folder, so the cleanup has to happen here
  // by hand.
  QDir(path).removeRecursively();
  // A failure to listen counts as "not first", and failure() is what tells it apart from finding
  // another instance.
  EXPECT_FALSE(guard.isFirstInstance());
  EXPECT_FALSE(guard.failure().isEmpty());
  EXPECT_TRUE(messages.contains(QStringLiteral("QLocalServer::listen( \"") + path +
                                QStringLiteral("\" ) failed")))
      << messages.all().toStdString();
}

TEST_F(SingleInstanceTest, SocketIsGoneAfterTheFirstInstanceEnds) {
  {
    // The inner block ends the guard's life, and its destructor has to take the socket file away.
    // The next guard with the same key then starts as first.
    SingleInstance guard(key, QString());
    ASSERT_TRUE(guard.isFirstInstance());
  }
  EXPECT_FALSE(QFileInfo::exists(SingleInstance::socketPath(key)));
  SingleInstance next(key, QString());
  EXPECT_TRUE(next.isFirstInstance());
}

TEST(SingleInstanceName, NamesThatAreNotPlainFileNamesStayInTheFolder) {
  // The folder is learned from a harmless name and then serves as the expected place for the
  // awkward ones.
  const QString folder =
      QFileInfo(SingleInstance::socketPath(QStringLiteral("plain"))).absolutePath();
  // Joined to the folder as they are, these names would lead out of it, into a subfolder or to the
  // folder itself.
  for (const char* name : {"../escape", "/etc/passwd", "..", ".", "a/b", ""}) {
    const QString path = SingleInstance::socketPath(QString::fromUtf8(name));
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << name;
    EXPECT_FALSE(QFileInfo(path).fileName().contains(QLatin1Char('/'))) << name;
    EXPECT_NE(QFileInfo(path).fileName(), QStringLiteral("..")) << name;
  }
}

TEST(SingleInstanceName, PlainNamesAreKeptAndOthersBecomeTheirDigest) {
  struct Case {
    const char* name;
    bool kept;
  };
  // Letters, digits, dot, dash and underscore are kept, but ".." is not, although it consists of
  // allowed characters. The name with a line feed at its end catches a pattern that closes with
  // "$", which can match just before a final line feed.
  const Case cases[] = {
      {"plain", true},       {"A-z_0.9", true},     {"f59a9fe96c893748c2e7d3d0e07bee47", true},
      {"trailing\n", false}, {"a b", false},        {"caf\xc3\xa9", false},
      {"tab\there", false},  {"colon:name", false}, {"..", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    // The digest is taken over the name's UTF-8 bytes and works for the empty name too, so every
    // name leads to a usable file name.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex());
    EXPECT_EQ(QFileInfo(SingleInstance::socketPath(name)).fileName(), c.kept ? name : digest)
        << c.name;
  }
}

TEST(PrivateSocketFolder, OnlyOwnClosedRealFoldersCount) {
  TempDir root{"velkor-folders"};
  const QString base = QString::fromStdString(root.str());
  const QString closed = base + QStringLiteral("/closed");
  const QString open = base + QStringLiteral("/open");
  const QString link = base + QStringLiteral("/link");
  const QString file = base + QStringLiteral("/file");
  ASSERT_EQ(::mkdir(QFile::encodeName(closed).constData(), 0700), 0);
  ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0755), 0);
  // mkdir applies the process's mask, so chmod sets the mode exactly. Under a mask of 077 the
  // folder would otherwise come out as 0700 and count as private.
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
  // The link leads to the closed folder, which passes by itself, so the check has to look at the
  // link and not at its target.
  ASSERT_EQ(::symlink(QFile::encodeName(closed).constData(), QFile::encodeName(link).constData()),
            0);
  // Creates an empty file; the temporary object closes it at the end of the statement.
  QFile(file).open(QIODevice::WriteOnly);
  const struct {
    QString path;
    bool privateFolder;
  } cases[] = {{closed, true},
               {open, false},
               {link, false},
               {file, false},
               {base + QStringLiteral("/missing"), false},
               {QString(), false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Velkor::isPrivateFolder(c.path), c.privateFolder) << c.path.toStdString();
  }
}

TEST(PrivateSocketFolder, RuntimeFolderOpenToOthersFallsBackToTheTempFolder) {
  TempDir root{"velkor-runtime"};
  const QString base = QString::fromStdString(root.str());
  const QString open = base + QStringLiteral("/open");
  ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
  // Both variables are saved first and put back right after the one call that needs them, before
  // the checks, since a failing ASSERT leaves the test at once.
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray savedTemp = qgetenv("TMPDIR");
  // The runtime folder is readable by others and must be passed over. The temporary folder is
  // redirected into the test's own, so that the fallback is created there and goes away with it.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
  qputenv("TMPDIR", QFile::encodeName(base));
  const auto folder = Velkor::privateSocketFolder();
  qputenv("XDG_RUNTIME_DIR", savedRuntime);
  if (savedTemp.isEmpty()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", savedTemp);
  }
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(folder->startsWith(base + QStringLiteral("/velkor-")));
  // The folder that holds it has no bearing: the fallback itself must be closed to others.
  EXPECT_TRUE(Velkor::isPrivateFolder(*folder));
}

TEST(PrivateSocketFolder, TempFolderNameTakenByAnOpenFolderIsRefused) {
  TempDir root{"velkor-runtime"};
  const QString base = QString::fromStdString(root.str());
  // The name the fallback uses, ending in the effective user id: velkor-1000 for user 1000. It is
  // created here first, open to everybody, so the fallback finds its place taken.
  const QString squatted = base + QStringLiteral("/velkor-%1").arg(::geteuid());
  ASSERT_EQ(::mkdir(QFile::encodeName(squatted).constData(), 0777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(squatted).constData(), 0777), 0);
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray savedTemp = qgetenv("TMPDIR");
  // Without a runtime folder the temporary folder is the one choice left.
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(base));
  // The folder, the path and the guard are all worked out while the changed environment is in
  // force; the checks come after it has been restored.
  const auto folder = Velkor::privateSocketFolder();
  const QString path = SingleInstance::socketPath(QStringLiteral("abc"));
  SingleInstance guard(QStringLiteral("abc"), QString());
  qputenv("XDG_RUNTIME_DIR", savedRuntime);
  if (savedTemp.isEmpty()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", savedTemp);
  }
  EXPECT_FALSE(folder.has_value());
  // An empty path is how callers learn that no folder could be had.
  EXPECT_TRUE(path.isEmpty());
  // Without a folder of our own the guard does not run as the first instance.
  EXPECT_FALSE(guard.isFirstInstance());
}

TEST(SingleInstanceFlat, NullAndForeignHandlesAreIgnored) {
  EXPECT_FALSE(qb_singleinstance_isfirst(nullptr));
  qb_singleinstance_delete(nullptr);
  // A valid Qt object of another class, passed as a handle: the function has to check the type and
  // answer false instead of using it as a guard.
  QObject notAGuard;
  EXPECT_FALSE(qb_singleinstance_isfirst(reinterpret_cast<QbObject*>(&notAGuard)));
}

TEST(SingleInstanceFlat, CreateAnswersAWorkingGuard) {
  TempDir dataDir{"velkor-single-flat"};
  const QByteArray key = keyFor(QString::fromStdString(dataDir.str())).toUtf8();
  // A null event is accepted and means that there is no link to hand over.
  QbObject* guard = qb_singleinstance_create(key.constData(), nullptr);
  EXPECT_TRUE(qb_singleinstance_isfirst(guard));
  // Same key, so the second guard must not be first while the other exists. Both handles belong to
  // the caller and are deleted below.
  QbObject* second = qb_singleinstance_create(key.constData(), "velkor-app://x");
  EXPECT_FALSE(qb_singleinstance_isfirst(second));
  qb_singleinstance_delete(second);
  qb_singleinstance_delete(guard);
}

}  // namespace
}  // namespace velkor::test
