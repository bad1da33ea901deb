// The privacy, ENS and devices pages ask for authentication through the
// shell's shared popup, so a password profile types its password and a
// smart-card profile its card PIN in the same place.
#include <libmondrel_testing.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlListReference>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/boot/card_profile_fixture.h"
#include "app/boot/display_picture.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/main/module.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/keychain/service.h"

namespace velkor::boot::test {
namespace {

// A settings page in a window of its own over the logged-in app's views.
constexpr char kPageWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common"
ApplicationWindow {
  width: 900; height: 800; visible: true
  property alias page: loader.item
  PublishedModules { id: modules }
  Loader { id: loader; anchors.fill: parent }
  function show(kind) {
    if (kind === "privacy")
      loader.setSource("qrc:/settings/SettingsPrivacyPage.qml",
                       { privacy: profileSectionModule.privacyModule, main: mainModule })
    else if (kind === "devices")
      loader.setSource("qrc:/settings/SettingsDevicesPage.qml",
                       { devices: profileSectionModule.devicesModule, main: mainModule })
    else
      loader.setSource("qrc:/settings/SettingsEnsPage.qml",
                       { ens: profileSectionModule.ensUsernamesModule, main: mainModule, modules: modules })
  }
}
)";

// What differs between the two kinds of profile; the tests themselves are written once and read
// these values through GetParam().
struct Profile {
  const char* name;
  bool onCard;
  const char* field;    // the popup's input for the secret
  const char* typedAs;  // the input's property that holds what is typed
  const char* wrong;
  const char* refusal;  // the item that says the secret was refused
  const char* keptText;
  // GoogleTest finds this function by argument lookup and prints the profile's name in failures
  // instead of the bytes of the struct.
  friend void PrintTo(const Profile& p, std::ostream* os) { *os << p.name; }
};

const Profile kProfiles[] = {
    {.name = "password",
     .onCard = false,
     .field = "mondrelPopupPassword",
     .typedAs = "text",
     .wrong = "wrong password",
     .refusal = "mondrelPopupFlag8",
     .keptText = "Your password is kept in the keychain."},
    {.name = "card",
     .onCard = true,
     .field = "mondrelPopupPin",
     .typedAs = "pinInput",
     .wrong = "000000",
     .refusal = "mondrelPopupAttempts",
     .keptText = "Your PIN is kept in the keychain."},
};

class SettingsScreensAuthenticationTest : public CardAppTest,
                                          public ::testing::WithParamInterface<Profile> {
 protected:
  void SetUp() override {
    CardAppTest::SetUp();
    // The keychain is reached over the session bus, so a run without one stops here with the
    // command to use.
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
        << "run under: dbus-run-session -- scripts/with-session-services";
    // The way of logging in decides which secret the popup will accept later: the card's PIN or
    // the profile's password. right_ holds it for the rest of the test.
    if (GetParam().onCard) {
      startAndLogInWithCard();
      right_ = kCardPin;
    } else {
      startAndLogIn();
      hearTheCard();
      right_ = kPassword;
    }
    // The pages read the modules behind the logged-in main view, so nothing is opened until its
    // sections are loaded.
    auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(velkor::test::waitFor([&] { return shell.view().getSectionsLoaded(); }));
  }
  // The window goes first and its queued events are run while the app and the QML engine it was
  // made in still exist.
  void TearDown() override {
    window_.reset();
    velkor::test::drainEvents();
    CardAppTest::TearDown();
  }

  // An ASSERT leaves only this method, not the test that called it, so callers check
  // HasFatalFailure() before they touch the page.
  void open(const char* kind) {
    QQmlComponent component(&qtEngine());
    component.setData(kPageWindow, QUrl("qrc:///SettingsPageWindow.qml"));
    window_.reset(component.create());
    ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
    // QML functions without declared types take their arguments as QVariant. The argument also
    // sets this show(kind) apart from the window's own show().
    ASSERT_TRUE(QMetaObject::invokeMethod(window_.get(), "show", Q_ARG(QVariant, kind)));
    // The property is an alias of the loader's item, which is null when the page did not load.
    page_ = window_->property("page").value<QObject*>();
    ASSERT_NE(page_, nullptr) << kind;
  }
  QObject* find(const char* name) {
    std::set<QObject*> seen;
    return findIn(window_.get(), QString::fromLatin1(name), seen);
  }
  // A depth-first search by objectName. One object can be reached by several paths, as a child, as
  // content and as a visual child, so the set of visited objects ends cycles and spares repeated
  // work.
  static QObject* findIn(QObject* object, const QString& name, std::set<QObject*>& seen) {
    if (object == nullptr || !seen.insert(object).second) return nullptr;
    if (object->objectName() == name) return object;
    std::vector<QObject*> next(object->children().begin(), object->children().end());
    // A window's and a popup's content, a loader's item.
    for (const char* held : {"contentItem", "item"}) {
      if (object->metaObject()->indexOfProperty(held) >= 0)
        next.push_back(object->property(held).value<QObject*>());
    }
    // An item's visual children, a repeater's rows among them.
    const QQmlListReference visual(object, "children");
    for (int i = 0; visual.isValid() && i < visual.count(); ++i) next.push_back(visual.at(i));
    for (QObject* child : next) {
      if (QObject* found = findIn(child, name, seen)) return found;
    }
    return nullptr;
  }
  QObject* shown(const char* name) {
    QObject* item = nullptr;
    velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(100);
          // Looked up anew on each turn, because the popup's items may not exist yet when the
          // waiting starts.
          item = find(name);
          return item != nullptr && item->property("visible").toBool();
        },
        20000);
    return item;
  }
  void click(const char* name) {
    QObject* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    // The signal is invoked directly and would fire on a disabled button too, so the state a real
    // click depends on is checked by hand.
    ASSERT_TRUE(button->property("enabled").toBool()) << name;
    QMetaObject::invokeMethod(button, "clicked");
    velkor::test::drainEvents();
  }
  QString text(const char* name) {
    QObject* item = find(name);
    // A missing item reads as an empty text, which lets textBecomes() go on polling until the item
    // appears.
    return item == nullptr ? QString() : item->property("text").toString();
  }
  bool textBecomes(const char* name, const QString& expected) {
    return velkor::test::waitFor(
        [&] {
          MondrelTestWaitIdle(100);
          return text(name) == expected;
        },
        20000);
  }
  // The secret refused once, then the right one typed: the popup closes.
  void refuseThenAccept(const char* popup, const std::string& pictured = "") {
    const Profile& p = GetParam();
    QObject* field = shown(p.field);
    ASSERT_NE(field, nullptr) << p.field;
    EXPECT_TRUE(find(popup)->property("opened").toBool());
    field->setProperty(p.typedAs, p.wrong);
    click("mondrelPopupPrimary");
    ASSERT_NE(shown(p.refusal), nullptr) << p.refusal;
    if (!pictured.empty()) picture(pictured + "-refused");
    // The field is fetched again after the refusal, as the popup may have replaced its content and
    // left the earlier pointer stale.
    field = shown(p.field);
    ASSERT_NE(field, nullptr);
    field->setProperty(p.typedAs, QString::fromStdString(right_));
    click("mondrelPopupPrimary");
    ASSERT_TRUE(velkor::test::waitFor([&] {
      MondrelTestWaitIdle(100);
      return !find(popup)->property("opened").toBool();
    }));
  }
  // A picture of the X display (Xvfb), when the run names a folder for them.
  static void picture(const std::string& name) { velkor::test::pictureOfDisplay(name + ".png"); }
  // An error answer leaves the optional empty, while a success fills it with the stored secret.
  // The separate done flag tells an error apart from no answer at all, which fails the wait.
  std::optional<std::string> kept() {
    std::optional<std::string> data;
    bool done = false;
    auto& bus = foundation_->events();
    const auto ok = bus.onWithUUID(keychain::kKeychainServiceSuccess,
                                   [&](const keychain::KeychainServiceArgs& a) {
                                     data = a.data;
                                     done = true;
                                   });
    const auto failed = bus.onWithUUID(keychain::kKeychainServiceError, [&] { done = true; });
    controller_->keychainService().tryToObtainData(
        global::GlobalSingleton::userProfile().getKeyUid());
    EXPECT_TRUE(velkor::test::waitFor([&] { return done; }, 10000));
    // Both handlers refer to locals of this method and have to be disconnected before it returns.
    bus.disconnect(ok);
    bus.disconnect(failed);
    return data;
  }

  std::unique_ptr<QObject> window_;
  // Not owned: the page belongs to the loader inside window_ and is gone once the window is reset.
  QObject* page_ = nullptr;
  std::string right_;
};

TEST_P(SettingsScreensAuthenticationTest, ThePrivacyPageKeepsTheConfirmedSecretInTheKeychain) {
  open("privacy");
  ASSERT_FALSE(HasFatalFailure());
  QObject* keychainSwitch = find("keychainSwitch");
  ASSERT_NE(keychainSwitch, nullptr);
  // Setting checked from code does not emit toggled, which Qt Quick Controls keeps for the user's
  // own action. The signal is therefore invoked as a second step.
  const auto toggleOn = [&] {
    keychainSwitch->setProperty("checked", true);
    QMetaObject::invokeMethod(keychainSwitch, "toggled");
    velkor::test::drainEvents();
  };
  // Cancelled at the popup: nothing kept, and the page says so.
  toggleOn();
  ASSERT_NE(shown(GetParam().field), nullptr);
  click("mondrelPopupCancel");
  ASSERT_TRUE(textBecomes("keychainMessage", "The keychain was not changed."))
      << text("keychainMessage").toStdString();
  EXPECT_FALSE(find("keychainAuthPopup")->property("opened").toBool());
  // The same switch is used again below, so this first makes sure that the cancelled attempt left
  // nothing behind that could pass for the later result.
  EXPECT_EQ(kept(), std::nullopt);

  toggleOn();
  refuseThenAccept("keychainAuthPopup");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(textBecomes("keychainMessage", GetParam().keptText))
      << text("keychainMessage").toStdString();
  EXPECT_TRUE(keychainSwitch->property("checked").toBool());
  // A card profile keeps its PIN, a password profile its password.
  EXPECT_EQ(kept(), std::optional<std::string>(right_));
  // The secret must not be logged. QML warnings name their source file, so a line with the page's
  // name would mean a warning from the page.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find(right_), std::string::npos) << line.line;
    EXPECT_EQ(line.line.find("SettingsPrivacyPage.qml"), std::string::npos) << line.line;
  }
}

TEST_P(SettingsScreensAuthenticationTest, TheEnsPageSendsOnlyAfterTheSharedPopup) {
  open("ens");
  ASSERT_FALSE(HasFatalFailure());
  // Goes to the same ENS module the page was given, through the engine's context, to read the
  // chain id that the page's sign function needs.
  QObject* ens = qtEngine()
                     .rootContext()
                     ->contextProperty("profileSectionModule")
                     .value<QObject*>()
                     ->property("ensUsernamesModule")
                     .value<QObject*>();
  ASSERT_NE(ens, nullptr);
  const QVariant chainId = ens->property("chainId");
  const auto sign = [&] {
    ASSERT_TRUE(QMetaObject::invokeMethod(page_, "sign", Q_ARG(QVariant, "register"),
                                          Q_ARG(QVariant, chainId), Q_ARG(QVariant, "walker")));
    velkor::test::drainEvents();
  };
  // The first round is cancelled at the popup and must send nothing; the second passes the popup
  // and must get as far as a transaction result.
  sign();
  ASSERT_NE(shown(GetParam().field), nullptr);
  click("mondrelPopupCancel");
  ASSERT_TRUE(textBecomes("ensOutcome", "Nothing was sent: it was not confirmed."))
      << text("ensOutcome").toStdString();

  sign();
  refuseThenAccept("ensAuthPopup");
  ASSERT_FALSE(HasFatalFailure());
  // Without the chains the registration is refused, in words; it was sent on.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] { return text("ensOutcome").startsWith("The transaction failed"); }, 20000))
      << text("ensOutcome").toStdString();
}

TEST_P(SettingsScreensAuthenticationTest,
       TheDevicesPageGivesItsConnectionStringOnlyAfterTheSharedPopup) {
  open("devices");
  ASSERT_FALSE(HasFatalFailure());
  // Cancelled at the popup: no string, and the page says why.
  click("devicesShowConnectionString");
  ASSERT_NE(shown(GetParam().field), nullptr);
  click("mondrelPopupCancel");
  ASSERT_TRUE(textBecomes("devicesGiveMessage", "No connection string: it was not confirmed."))
      << text("devicesGiveMessage").toStdString();
  EXPECT_FALSE(find("devicesAuthPopup")->property("opened").toBool());
  // The message alone is not enough: the property must be empty too, since that is where the
  // string would be read from.
  EXPECT_EQ(page_->property("connectionString").toString(), "");

  click("devicesShowConnectionString");
  ASSERT_NE(shown(GetParam().field), nullptr);
  picture(std::string("devices-") + GetParam().name + "-asked");
  refuseThenAccept("devicesAuthPopup", std::string("devices-") + GetParam().name);
  ASSERT_FALSE(HasFatalFailure());
  // The string is made with the profile's password; a card authentication
  // answers with the signing account's key instead, which is no password.
  if (GetParam().onCard) {
    EXPECT_TRUE(velkor::test::waitFor([&] {
      return text("devicesGiveMessage").startsWith("No connection string: ");
    })) << text("devicesGiveMessage").toStdString();
    return;
  }
  ASSERT_TRUE(
      textBecomes("devicesGiveMessage", "Enter this string on the other device, or scan the code."))
      << text("devicesGiveMessage").toStdString();
  picture(std::string("devices-") + GetParam().name + "-given");
  const std::string connection = page_->property("connectionString").toString().toStdString();
  EXPECT_EQ(connection.rfind("vp1:", 0), 0u) << connection;
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find(right_), std::string::npos) << line.line;
    // Only what follows the four characters of "vp1:" is searched for. Without this guard an empty
    // remainder would be found at position 0 of every line and fail them all.
    if (connection.size() > 4) {
      EXPECT_EQ(line.line.find(connection.substr(4)), std::string::npos) << line.line;
    }
    EXPECT_EQ(line.line.find("SettingsDevicesPage.qml"), std::string::npos) << line.line;
    EXPECT_EQ(line.line.find("MondrelPopup.qml"), std::string::npos) << line.line;
  }
}

// Runs each of the three tests once for each profile, six runs in all. The profile's name ends the
// test's name, as in ".../card", so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Profiles, SettingsScreensAuthenticationTest,
                         ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::boot::test
