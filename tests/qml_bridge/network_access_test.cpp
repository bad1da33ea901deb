// The screens' QML engine reaches over http(s) only the loopback origins the
// app allowed (the backend's image server, the project's own services): a
// peer's image address elsewhere is refused without a connection and its
// host logged once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "local_http_server.h"
#include "network_origins.h"
#include "qml_bridge/logic/q_network_access_manager_factory.h"
#include "qml_fixture.h"
#include "qml_network_access_factory.h"

namespace velkor::test {
namespace {

QByteArray png() {
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class NetworkAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    QB::forgetAllowedOrigins();
    QB::QMLNetworkAccessFactory::tmpPath = cache.path();
    harness.engine.setNetworkAccessManagerFactory(&factory);
  }
  void TearDown() override { QB::forgetAllowedOrigins(); }

  QTemporaryDir cache;
  QB::QMLNetworkAccessFactory factory;  // outlives the harness's engine
  QmlHarness harness;
};

TEST_F(NetworkAccess, OnlyLoopbackOriginsAreTaken) {
  struct Case {
    const char* url;
    bool taken;
  };
  const Case cases[] = {{"http://127.0.0.1:8080/", true}, {"https://localhost:4443/images", true},
                        {"http://[::1]:9000/", true},     {"https://images.example/", false},
                        {"http://10.0.0.1:8080/", false}, {"file:///tmp/", false},
                        {"ftp://127.0.0.1/", false},      {"", false}};
  for (const auto& c : cases) EXPECT_EQ(qml::allowLoopbackNetworkOrigin(c.url), c.taken) << c.url;
}

TEST_F(NetworkAccess, ImagesComeOnlyFromAllowedOriginsAndARefusedHostIsLoggedOnce) {
  LocalHttpServer allowed;
  LocalHttpServer other;
  ASSERT_TRUE(allowed.listening() && other.listening());
  allowed.route("/x.png", {200, png(), false});
  other.route("/x.png", {200, png(), false});
  ASSERT_TRUE(qml::allowLoopbackNetworkOrigin(allowed.url("/").toStdString()));

  LogCapture logs;
  const QByteArray qml =
      "import QtQuick 2.15\nItem {\n"
      "  property alias allowed: a\n  property alias other: b\n"
      "  property alias far: c\n  property alias farAgain: d\n"
      "  Image { id: a; source: '" +
      allowed.url("/x.png").toUtf8() +
      "' }\n"
      "  Image { id: b; source: '" +
      other.url("/x.png").toUtf8() +
      "' }\n"
      "  Image { id: c; source: 'https://refused-host.invalid/x.png' }\n"
      "  Image { id: d; source: 'http://refused-host.invalid/y.png' }\n"
      "}\n";
  QObject* root = harness.create(qml);
  ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  const auto status = [root](const char* name) {
    return root->property(name).value<QObject*>()->property("status").toInt();
  };
  constexpr int kReady = 1;
  constexpr int kError = 3;
  ASSERT_TRUE(waitUntil([&] {
    return status("allowed") == kReady && status("other") == kError && status("far") == kError &&
           status("farAgain") == kError;
  }));
  EXPECT_EQ(allowed.requestsFor("/x.png"), 1);
  EXPECT_EQ(other.requestsFor("/x.png"), 0);

  EXPECT_EQ(logs.count("refused a network request of the screens: not a host they may reach",
                       "host=refused-host.invalid"),
            1);
}

}  // namespace
}  // namespace velkor::test
