// Contacts over the relay with B in a standin_peer process: B's presence
// while its messenger runs, the profile B publishes, and a decision on the
// notification of B's contact request.
#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "messenger_fixture.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/public_key.h"

namespace velkor::test {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The width and height a PNG's header gives; (0, 0) for anything else.
std::pair<int, int> pngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto at = [&](std::size_t i) {
    int v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[i + k]);
    return v;
  };
  return {at(16), at(20)};
}

bool eventually(const std::function<bool()>& done) {
  return waitUntil(done, std::chrono::seconds(20), std::chrono::milliseconds(100));
}

class ContactsRelayTest : public MessengerTest {
 protected:
  void SetUp() override {
    MessengerTest::SetUp();
    ::setenv("VELKOR_PRESENCE", "1", 1);
    bob = std::make_unique<PeerProcess>(relay->path(), dir->path(), "Bob");
  }
  void TearDown() override {
    bob.reset();
    ::unsetenv("VELKOR_PRESENCE_TIMEOUT_MS");
    MessengerTest::TearDown();
  }

  // A reads its mailbox and the board until a signal of `type` matches.
  Json aSees(const std::string& type, const std::function<bool(const Json&)>& match) {
    Json seen;
    const bool matched = eventually([&] {
      VelkorTestFlushRelay();
      VelkorTestFlushSignals();
      for (const auto& s : SignalRecorder::instance().all()) {
        if (s.json.value("type", "") == type && match(s.json["event"])) {
          seen = s.json["event"];
          return true;
        }
      }
      return false;
    });
    if (!matched) ADD_FAILURE() << "no " << type << " signal matched";
    return seen;
  }
  static std::function<bool(const Json&)> updateOf(const std::string& key, int type,
                                                   const std::string& text = "") {
    return [=](const Json& updates) {
      for (const auto& u : updates) {
        if (u.value("publicKey", "") == key && u.value("duduveType", -1) == type &&
            u.value("text", "") == text)
          return true;
      }
      return false;
    };
  }
  static std::function<bool(const Json&)> newsUpdateOf(const std::string& key, int type,
                                                       const std::string& text = "") {
    const auto inner = updateOf(key, type, text);
    return [=](const Json& event) {
      return event.contains("duduveUpdates") && inner(event["duduveUpdates"]);
    };
  }
  // A asks B to be a contact, so A follows B's presence.
  void aAddsBob() {
    (void)rpcResult("zuvoext_sendContactRequest",
                    Json::array({{{"id", bob->chatKey}, {"message", "hi Bob"}}}));
  }

  std::unique_ptr<PeerProcess> bob;
};

TEST_F(ContactsRelayTest, PresenceFollowsWhetherThePeersMessengerRuns) {
  // B's messenger runs and has published; A, who does not know B, hears nothing of it.
  ASSERT_TRUE(eventually([&] {
    return rpc("zuvoext_requestContactInfoFromMailserver", Json::array({bob->chatKey}))
        .contains("result");
  }));
  VelkorTestFlushRelay();
  VelkorTestFlushSignals();
  for (const auto& s : SignalRecorder::instance().all())
    EXPECT_FALSE(s.json["event"].contains("duduveUpdates")) << s.json.dump();

  aAddsBob();
  (void)aSees("messages.new", newsUpdateOf(bob->chatKey, 1));

  // B's own choice reaches A as B publishes it.
  SignalRecorder::instance().clear();
  (void)bob->rpcResult("zuvoext_setUserDuduve", Json::array({3, "on a call"}));
  (void)bob->command({{"cmd", "flushRelay"}});
  (void)aSees("messages.new", newsUpdateOf(bob->chatKey, 3, "on a call"));

  // B's record goes stale for A (A now waits less than B's heartbeat).
  SignalRecorder::instance().clear();
  ::setenv("VELKOR_PRESENCE_TIMEOUT_MS", "1000", 1);
  const Json left = aSees("duduve.updates.timedout", updateOf(bob->chatKey, 4));
  ASSERT_EQ(left.size(), 1u) << left.dump();
  EXPECT_GT(left[0]["clock"].get<std::int64_t>(), 0);
  ::unsetenv("VELKOR_PRESENCE_TIMEOUT_MS");
  (void)aSees("messages.new", newsUpdateOf(bob->chatKey, 3, "on a call"));

  // B logs out: A hears it leave at once.
  SignalRecorder::instance().clear();
  (void)bob->command({{"cmd", "logout"}});
  (void)aSees("duduve.updates.timedout", updateOf(bob->chatKey, 4));
}

TEST_F(ContactsRelayTest, AChatOpenedByKeyNamesThePeerAsItsRecordSays) {
  // A opens a chat with B's key; B has not written, but its record names it.
  (void)rpcResult("chat_createOneToOneChat", Json::array({"", bob->chatKey, ""}));
  const Json news = aSees("messages.new", [&](const Json& event) {
    return event.contains("contacts") && newsUpdateOf(bob->chatKey, 1)(event);
  });
  ASSERT_EQ(news["contacts"].size(), 1u) << news.dump();
  EXPECT_EQ(news["contacts"][0]["id"], bob->chatKey);
  EXPECT_EQ(news["contacts"][0]["displayName"], "Bob");
  // Told once: the next passes bring no news of an unchanged name.
  SignalRecorder::instance().clear();
  (void)bob->rpcResult("zuvoext_setUserDuduve", Json::array({3, "away"}));
  (void)bob->command({{"cmd", "flushRelay"}});
  const Json later = aSees("messages.new", newsUpdateOf(bob->chatKey, 3, "away"));
  EXPECT_FALSE(later.contains("contacts")) << later.dump();
}

// The picture B sets reaches A, who follows B, as files A keeps: a
// thumbnail and a large picture that decode as PNGs of their sizes; a new
// picture replaces them, and a removed one takes them away.
TEST_F(ContactsRelayTest, APictureThePeerSetsReachesItsContactsAsFilesOfTheirOwn) {
  (void)rpcResult("chat_createOneToOneChat", Json::array({"", bob->chatKey, ""}));
  auto picture = [&](const char* name, int side, Qt::GlobalColor colour) {
    const auto path = dir->path() / name;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    (void)bob->rpcResult("multiaccounts_storeIdentityImage",
                         Json::array({bob->keyUid, path.string(), 0, 0, side, side}));
    (void)bob->command({{"cmd", "flushRelay"}});
  };
  // The contact B's record makes known to A, once its images are there.
  auto imagesOfBob = [&](const std::function<bool(const Json&)>& match) {
    const Json news = aSees("messages.new", [&](const Json& event) {
      if (!event.contains("contacts")) return false;
      for (const auto& c : event["contacts"])
        if (c.value("id", "") == bob->chatKey && match(c.value("images", Json::object())))
          return true;
      return false;
    });
    for (const auto& c : news.value("contacts", Json::array()))
      if (c.value("id", "") == bob->chatKey) return c.value("images", Json::object());
    return Json::object();
  };
  auto fileOf = [](const Json& images, const char* kind) {
    const std::string url = images[kind].value("localUrl", "");
    EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
    return std::filesystem::path(url.substr(7));
  };

  picture("first.png", 300, Qt::red);
  const Json first = imagesOfBob([](const Json& images) { return images.contains("large"); });
  const auto thumbnail = fileOf(first, "thumbnail");
  const auto large = fileOf(first, "large");
  EXPECT_EQ(pngSize(readFile(thumbnail)), std::make_pair(80, 80));
  EXPECT_EQ(pngSize(readFile(large)), std::make_pair(240, 240));

  SignalRecorder::instance().clear();
  picture("second.png", 500, Qt::blue);
  const Json second = imagesOfBob([&](const Json& images) {
    return images.contains("large") && fileOf(images, "large") != large;
  });
  EXPECT_FALSE(std::filesystem::exists(large));
  EXPECT_TRUE(std::filesystem::exists(fileOf(second, "large")));

  SignalRecorder::instance().clear();
  (void)bob->rpcResult("multiaccounts_deleteIdentityImage", Json::array({bob->keyUid}));
  (void)bob->command({{"cmd", "flushRelay"}});
  EXPECT_EQ(imagesOfBob([](const Json& images) { return images.empty(); }), Json::object());
  EXPECT_FALSE(std::filesystem::exists(fileOf(second, "thumbnail")));
}

TEST_F(ContactsRelayTest, ContactInfoIsWhatThePeerPublished) {
  // A key that published nothing and that A never heard of.
  const std::string carol = peerKey("carol");
  EXPECT_TRUE(
      rpc("zuvoext_requestContactInfoFromMailserver", Json::array({carol})).contains("error"));
  Json info;
  ASSERT_TRUE(eventually([&] {
    info = rpc("zuvoext_requestContactInfoFromMailserver", Json::array({bob->chatKey}));
    return info.contains("result");
  }));
  EXPECT_EQ(info["result"]["id"], bob->chatKey);
  EXPECT_EQ(info["result"]["displayName"], "Bob");
  EXPECT_EQ(info["result"]["added"], false);
  EXPECT_FALSE(info["result"]["alias"].get<std::string>().empty());
  // The lookup itself adds nobody to A's contacts.
  for (const auto& c : rpcResult("zuvoext_contacts")) EXPECT_NE(c["id"], bob->chatKey);

  // A record filed under another key than the one that signed it is ignored.
  const auto name = [](const std::string& key) {
    return keys::toHex(keys::compressPublicKey(*keys::fromHex(key))) + ".env";
  };
  std::filesystem::copy_file(relay->path() / "profiles" / name(bob->chatKey),
                             relay->path() / "profiles" / name(carol));
  EXPECT_TRUE(
      rpc("zuvoext_requestContactInfoFromMailserver", Json::array({carol})).contains("error"));
}

class RequestDecisionTest : public ContactsRelayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RequestDecisionTest, DecidingTheRequestNotificationAnswersTheRequest) {
  const bool accept = GetParam();
  (void)bob->rpcResult("zuvoext_sendContactRequest",
                       Json::array({{{"id", me.chatPublicKey}, {"message", "hi Alice"}}}));
  const Json news = aSees("messages.new", [](const Json& e) {
    return e.contains("activityCenterNotifications") && !e["activityCenterNotifications"].empty() &&
           e["activityCenterNotifications"][0]["type"] == 5;
  });
  const std::string id = news["activityCenterNotifications"][0]["id"];
  const std::string method = accept ? "zuvoext_acceptActivityCenterNotifications"
                                    : "zuvoext_dismissActivityCenterNotifications";
  const Json reply = rpcResult(method, Json::array({Json::array({id})}));
  ASSERT_EQ(reply["contacts"].size(), 1u) << reply.dump();
  EXPECT_EQ(reply["contacts"][0]["id"], bob->chatKey);
  EXPECT_EQ(reply["contacts"][0]["added"], accept);
  EXPECT_EQ(reply["contacts"][0]["contactRequestState"], accept ? 1 : 4);
  ASSERT_EQ(reply["activityCenterNotifications"].size(), 1u) << "the notification once";
  EXPECT_EQ(reply["activityCenterNotifications"][0][accept ? "accepted" : "dismissed"], true);
  // The app reads no reply of the decision: the contact's change comes as news too.
  (void)aSees("messages.new", [&](const Json& e) {
    for (const auto& c : e.value("contacts", Json::array())) {
      if (c.value("id", "") == bob->chatKey && c.value("added", !accept) == accept &&
          c.value("contactRequestState", 0) == (accept ? 1 : 4)) {
        return true;
      }
    }
    return false;
  });

  // B hears the answer.
  (void)bob->command({{"cmd", "flushRelay"}});
  Json alice;
  ASSERT_TRUE(eventually([&] {
    (void)bob->command({{"cmd", "flushRelay"}});
    for (const auto& c : bob->rpcResult("zuvoext_contacts", Json::array()))
      if (c.value("id", "") == me.chatPublicKey) alice = c;
    return alice.value("contactRequestState", 0) == (accept ? 1 : 2) &&
           alice.value("hasAddedUs", false) == accept;
  })) << alice.dump();

  // Deciding again changes nothing: the request has its answer.
  const Json again =
      rpcResult("zuvoext_acceptActivityCenterNotifications", Json::array({Json::array({id})}));
  EXPECT_FALSE(again.contains("contacts")) << again.dump();
  EXPECT_EQ(rpcResult("zuvoext_getContactByID", Json::array({bob->chatKey}))["added"], accept);
}

INSTANTIATE_TEST_SUITE_P(AcceptOrDismiss, RequestDecisionTest, ::testing::Bool());

}  // namespace
}  // namespace velkor::test
