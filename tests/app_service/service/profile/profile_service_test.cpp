// The profile service over a profile logged in on the backend stand-in; the
// user profile is seen through the doors the entry wires to it.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QColor>
#include <QImage>

#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/profile/service.h"
#include "app_service/service/settings/service.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::profile {
namespace {

using accounts::test::Json;

// Runs the profile service on a profile named Alice, with real settings and three callbacks in
// place of the user profile. A name travels from the service to the backend, then to the settings,
// whose event brings it back to the service and on to the callback. Pictures skip the settings and
// go from the backend's answer straight to the callbacks. The subscription to the settings event
// is made by the service's init, which each test calls itself, so that its absence can be tested
// too.
class ProfileServiceTest : public accounts::test::AccountsServiceTest {
 protected:
  void SetUp() override {
    AccountsServiceTest::SetUp();
    profile_ = createGeneratedProfile("Alice");
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    profileService_ = std::make_unique<ProfileService>(events_, *settings_, doors());
    // This counter listens on its own, so it rises on a saved name even when the profile service
    // has not been initialised.
    events_.on(settings::kEventDisplayNameUpdated, [this] { ++nameUpdates_; });
    clearCalls();
    logs_.clear();
  }

  void TearDown() override {
    profileService_.reset();
    settings_.reset();
    AccountsServiceTest::TearDown();
  }

  // The order matters: name, large picture, thumbnail. All three take a string, so swapping two of
  // them would still compile.
  UserProfileUpdates doors() {
    return {[this](const std::string& v) { names_.push_back(v); },
            [this](const std::string& v) { large_.push_back(v); },
            [this](const std::string& v) { thumbnails_.push_back(v); }};
  }

  // Each private RPC call carries its request as JSON text in the first argument. The result keeps
  // the order of the calls, which lets a test check which step came first.
  [[nodiscard]] std::vector<std::string> methodsCalled() {
    std::vector<std::string> methods;
    for (const auto& call : callsOf("CallPrivateRPC")) {
      methods.push_back(Json::parse(call[0].get<std::string>()).value("method", ""));
    }
    return methods;
  }

  // Writes a real 64 by 48 PNG for the backend to read. The save is checked with EXPECT, because
  // ASSERT cannot be used in a function that returns a value.
  [[nodiscard]] std::string picture() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 90));
    const auto path = dir_.path() / "picture.png";
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
    return path.string();
  }

  accounts::AccountDto profile_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<ProfileService> profileService_;
  std::vector<std::string> names_, large_, thumbnails_;
  int nameUpdates_ = 0;
};

TEST_F(ProfileServiceTest, DisplayNameGoesToTheBackendTheSettingsAndTheUserProfile) {
  profileService_->init();
  // A second init must not subscribe again. If it did, the single setDisplayName below would put
  // "Bob" into names_ twice.
  profileService_->init();
  profileService_->setDisplayName("Bob");
  // The backend is told first and the settings are saved second. The failure test further down
  // relies on this order.
  EXPECT_EQ(methodsCalled(),
            (std::vector<std::string>{"zuvoext_setDisplayName", "settings_saveSetting"}));
  EXPECT_EQ(settings_->getDisplayName(), "Bob");
  EXPECT_EQ(nameUpdates_, 1);
  EXPECT_EQ(names_, std::vector<std::string>{"Bob"});

  // The same name again is sent and saved again.
  profileService_->setDisplayName("Bob");
  EXPECT_EQ(nameUpdates_, 2);
}

TEST_F(ProfileServiceTest, WithoutInitTheUserProfileDoesNotFollow) {
  profileService_->setDisplayName("Bob");
  EXPECT_EQ(settings_->getDisplayName(), "Bob");
  EXPECT_TRUE(names_.empty());
}

// Covers a failure at each of the two steps. In both, the settings keep "Alice" and the user
// profile hears nothing.
TEST_F(ProfileServiceTest, AFailedBackendCallChangesNothing) {
  profileService_->init();
  VelkorTestFailNextCall("zuvoext_setDisplayName", -32000, "node stopped");
  profileService_->setDisplayName("Bob");
  EXPECT_EQ(settings_->getDisplayName(), "Alice");
  EXPECT_EQ(nameUpdates_, 0);
  EXPECT_TRUE(names_.empty());
  const auto lines = logs_.topicLines("profile-service");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().property("procName"), "setDisplayName");

  logs_.clear();
  // Here the first step succeeds and the save fails. Since the user profile follows the settings
  // event, "Carol" does not reach it.
  VelkorTestFailNextCall("settings_saveSetting", -32000, "read only");
  profileService_->setDisplayName("Carol");
  EXPECT_EQ(logs_.withMessage("could save display name to the settings").size(), 1u);
  EXPECT_EQ(settings_->getDisplayName(), "Alice");
  EXPECT_TRUE(names_.empty());
}

TEST_F(ProfileServiceTest, StoredImagesFromAPictureFollowIntoTheUserProfile) {
  // The four crop numbers stay within the 64 by 48 picture, and the uris checked below come from
  // the backend's real work on the file, not from a scripted answer.
  const auto images = profileService_->storeIdentityImage(profile_.keyUid, picture(), 0, 0, 48, 48);
  ASSERT_EQ(images.size(), 2u);
  std::string largeUri, thumbnailUri;
  for (const auto& image : images) {
    EXPECT_EQ(image.keyUid, profile_.keyUid);
    EXPECT_TRUE(image.uri.starts_with("data:image/png;base64,"));
    if (image.imgType == "large") largeUri = image.uri;
    if (image.imgType == "thumbnail") thumbnailUri = image.uri;
  }
  // Comparing with a list of one checks two things at once: the right uri arrived, and the
  // callback ran once per picture.
  EXPECT_EQ(large_, std::vector<std::string>{largeUri});
  EXPECT_EQ(thumbnails_, std::vector<std::string>{thumbnailUri});

  // Deleting is passed on as an empty uri to both picture callbacks.
  profileService_->deleteIdentityImage(profile_.keyUid);
  EXPECT_EQ(large_.back(), "");
  EXPECT_EQ(thumbnails_.back(), "");
}

TEST_F(ProfileServiceTest, EachKindOfStoredImageAnswer) {
  struct Case {
    const char* result;
    std::size_t images;
    std::vector<std::string> large, thumbnails;
    // Null where no log line is expected; otherwise the message of the one line that is.
    const char* log;
  };
  // Callbacks follow the type of each entry. The "banner" row returns its image to the caller but
  // updates nothing, and an answer with a thumbnail alone leaves the large picture untouched. An
  // empty list counts as an error and is logged.
  const Case cases[] = {
      {R"([{"type": "thumbnail", "uri": "t1"}])", 1, {}, {"t1"}, nullptr},
      {R"([{"type": "large", "uri": "l1"}, {"type": "thumbnail", "uri": "t1"}])",
       2,
       {"l1"},
       {"t1"},
       nullptr},
      {R"([{"type": "banner", "uri": "b1"}])", 1, {}, {}, nullptr},
      {"[]", 0, {}, {}, "error: array of stored images is empty"},
      {R"({"type": "large"})", 0, {}, {}, "error:"},
  };
  for (const auto& c : cases) {
    large_.clear();
    thumbnails_.clear();
    logs_.clear();
    VelkorTestSetNextResult("multiaccounts_storeIdentityImage", c.result);
    // Another profile's key uid still updates the logged-in user profile.
    EXPECT_EQ(profileService_->storeIdentityImage("0xother", "/tmp/x.png", 0, 0, 1, 1).size(),
              c.images)
        << c.result;
    EXPECT_EQ(large_, c.large) << c.result;
    EXPECT_EQ(thumbnails_, c.thumbnails) << c.result;
    EXPECT_EQ(logs_.topicLines("profile-service").size(), c.log ? 1u : 0u) << c.result;
    if (c.log) {
      EXPECT_EQ(logs_.withMessage(c.log).size(), 1u) << c.result;
    }
  }
}

// A failed delete must not clear the pictures: empty lists here mean that not even an empty uri
// was sent. Each of the two failures logs one line.
TEST_F(ProfileServiceTest, AFailedImageCallLeavesTheUserProfileAlone) {
  VelkorTestFailNextCall("multiaccounts_storeIdentityImage", -32000, "no such file");
  EXPECT_TRUE(
      profileService_->storeIdentityImage(profile_.keyUid, "/nowhere.png", 0, 0, 1, 1).empty());
  VelkorTestFailNextCall("multiaccounts_deleteIdentityImage", -32000, "busy");
  profileService_->deleteIdentityImage(profile_.keyUid);
  EXPECT_TRUE(large_.empty());
  EXPECT_TRUE(thumbnails_.empty());
  EXPECT_EQ(logs_.topicLines("profile-service").size(), 2u);
}

TEST_F(ProfileServiceTest, ADeletedServiceHearsNoMoreNames) {
  profileService_->init();
  // The subscription has to end with the service. A handler left behind in events_ would be called
  // on a destroyed object by the emit below.
  profileService_.reset();
  auto args = std::make_shared<settings::SettingsTextValueArgs>();
  args->value = "Late";
  // Emitted by hand, so the event surely fires with a value and the empty names_ can only mean
  // that nobody passed it on.
  events_.emit(settings::kEventDisplayNameUpdated, args);
  EXPECT_TRUE(names_.empty());
}

}  // namespace
}  // namespace velkor::profile
