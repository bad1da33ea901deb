// The settings section over the real services and the backend stand-in: the
// root's load, reports and teardown, the profile page's social links, the
// language page and the about page's update check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/global/user_profile.h"
#include "app/modules/main/profile_section/language/locale_table.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared/value_error.h"
#include "app_service/service/language/service.h"
#include "app_service/service/settings/service.h"
#include "entry/signal_target.h"
#include "libvelkor_testing.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using global::GlobalSingleton;
using namespace profile_section;

// The main module as the settings root sees it.
class RecordingMain final : public main_module::MainInterface {
 public:
  void profileSectionDidLoad() override { ++reports; }
  int reports = 0;
};

// The page names the root's view must offer as properties. aboutModule is not among them: the test
// below expects it to be published by name but absent from the view.
constexpr const char* kPageProperties[] = {
    "contactsModule",       "languageModule",      "profileModule",     "advancedModule",
    "devicesModule",        "syncModule",          "zuvoModule",        "notificationsModule",
    "privacyModule",        "ensUsernamesModule",  "communitiesModule", "mondrelModule",
    "walletAccountsModule", "walletNetworksModule"};

TEST_F(SettingsSectionTest, RootShowsEveryPageBeforeLoadAndReportsOnceAllHaveLoaded) {
  RecordingMain main;
  // A second root over the running app's services, so that the test itself decides when it loads
  // and is disposed.
  ProfileSectionModule root(main, pageServices());
  EXPECT_FALSE(root.isLoaded());
  EXPECT_TRUE(published("profileSectionModule"));
  EXPECT_TRUE(published("aboutModule"));
  QObject* view = qtObject(root.view());
  EXPECT_STREQ(view->metaObject()->className(), "View");
  for (const char* name : kPageProperties) {
    QObject* page = view->property(name).value<QObject*>();
    ASSERT_NE(page, nullptr) << name;
    // Read twice, because the property must hand out the same object each time and not a new
    // wrapper per read.
    EXPECT_EQ(view->property(name).value<QObject*>(), page) << name;
  }
  EXPECT_NE(view->property("walletAccountsModule").value<QObject*>(),
            view->property("walletNetworksModule").value<QObject*>());
  EXPECT_EQ(view->metaObject()->indexOfProperty("aboutModule"), -1);
  EXPECT_EQ(view->property("profileModule").value<QObject*>(), qtObject(root.profilePage().view()));

  // The view's own report finds the pages unloaded.
  root.viewDidLoad();
  EXPECT_EQ(main.reports, 0);
  root.load();
  EXPECT_TRUE(root.isLoaded());
  // Many pages load inside load(), yet the main module hears one report, which comes only when the
  // last of them is ready.
  EXPECT_EQ(main.reports, 1);
  // A later report of a page repeats the report.
  root.walletModuleDidLoad();
  EXPECT_EQ(main.reports, 2);
  // The second call checks that disposing an already disposed root does no harm; the destructor
  // still follows at the end of the scope.
  root.dispose();
  root.dispose();
}

// The base interfaces have bodies that throw instead of pure virtual methods. That is why they can
// be built directly here, and why a recording root needs to override only the reports its test
// uses.
TEST_F(SettingsSectionTest, ThePagesOfTheShellAreLoadedAndTheBaseInterfacesRefuse) {
  EXPECT_TRUE(section().isLoaded());
  EXPECT_TRUE(app_->isLoaded());
  ProfileSectionInterface root;
  EXPECT_THROW(root.load(), shared::ValueError);
  EXPECT_THROW((void)root.getWalletNetworksModule(), shared::ValueError);
  ProfileInterface profile;
  EXPECT_THROW((void)profile.saveSocialLinks(), shared::ValueError);
  ContactsInterface contacts;
  EXPECT_THROW(contacts.onContactInfoRequestFinished("k", true), shared::ValueError);
  LanguageInterface language;
  EXPECT_THROW(language.changeLanguage("de"), shared::ValueError);
  PrivacyInterface privacy;
  EXPECT_THROW((void)privacy.backupData(), shared::ValueError);
  AboutInterface about;
  EXPECT_THROW(about.checkForUpdates(), shared::ValueError);
  // EXPECT_THROW checks the type alone, so the wording is read in a catch block.
  try {
    about.load();
  } catch (const shared::ValueError& e) {
    EXPECT_STREQ(e.what(), "No implementation available");
  }
}

// ---- profile page ---------------------------------------------------------------

class ProfilePageTest : public SettingsSectionTest {
 protected:
  // This is the view of the shell's own section, already loaded by SetUp, not of a page built for
  // the test.
  ProfileView& view() { return section().profilePage().view(); }
  std::string json() { return view().getTemporarySocialLinksJson(); }
  // Uuids are made by the page, so a test looks them up by row. The row must exist, and the uuid
  // must be read again after a save.
  std::string uuidAt(int row) {
    return view().temporarySocialLinksModel().items()[static_cast<std::size_t>(row)].uuid;
  }
  SignalLog watch() {
    // A signal with a parameter can be watched too, since Qt lets a slot take fewer arguments than
    // the signal sends. The text of the failure is not recorded, only the name.
    return SignalLog(view(), {"socialLinksDirtyChanged()", "socialLinksJsonChanged()",
                              "temporarySocialLinksJsonChanged()", "bioChanged()",
                              "socialLinksSaveFailed(QString)"});
  }
};

// The page holds two lists: the stored links, read by getSocialLinksJson(), and a working copy,
// read by json(). Edits touch the working copy, and the dirty flag tells whether the two differ.
TEST_F(ProfilePageTest, EditsChangeTheWorkingCopyOnlyInTheirSignalOrder) {
  EXPECT_EQ(view().getSocialLinksJson(), "[]");
  EXPECT_EQ(json(), "[]");
  EXPECT_FALSE(view().areSocialLinksDirty());
  // In Fatal mode the tester aborts as soon as the model announces a row change that does not fit
  // its contents, so each edit below is also a check of the model's own signals.
  QAbstractItemModelTester tester(
      qtObject(view())->property("temporarySocialLinksModel").value<QAbstractItemModel*>(),
      QAbstractItemModelTester::FailureReportingMode::Fatal);
  SignalLog log = watch();
  // An edit announces the new JSON first and the dirty flag second. A reset, further down, does it
  // the other way round.
  const Lines edited{"temporarySocialLinksJsonChanged", "socialLinksDirtyChanged"};

  view().createLink("__github", "https://github.com/a", 0, "github");
  EXPECT_EQ(log.take(), edited);
  EXPECT_TRUE(view().areSocialLinksDirty());
  EXPECT_TRUE(view().containsSocialLink("__github", "https://github.com/a"));
  // The text is compared with its case, so "__GitHub" does not find "__github".
  EXPECT_FALSE(view().containsSocialLink("__GitHub", "https://github.com/a"));
  // Removing the only link brings the working copy back to the stored empty list. The flag
  // therefore returns to false, but the same two signals are sent as for any other edit.
  view().removeLink(uuidAt(0));
  EXPECT_EQ(log.take(), edited);
  EXPECT_FALSE(view().areSocialLinksDirty());

  // Unknown rows and unchanged texts: nothing.
  view().createLink("site", "https://a.example", 2, "link");
  view().createLink("blog", "https://b.example", 99, "link");
  (void)log.take();
  EXPECT_NE(json().find(R"("linkType":"Custom")"), std::string::npos);  // 99 read as Custom
  view().removeLink("no-such-uuid");
  view().updateLink(uuidAt(0), "site", "https://a.example");
  // Covers both calls above: an unknown uuid, and an update that writes the values the row already
  // has.
  EXPECT_EQ(log.take(), Lines{});
  view().updateLink(uuidAt(0), "site", "https://c.example");
  EXPECT_EQ(log.take(), edited);

  // Moving announces nothing of the view; moving back does not undo the edit.
  const std::string before = json();
  view().moveLink(0, 1);
  EXPECT_EQ(log.take(), Lines{});
  // The JSON does change with the order of the rows although the view sent no signal, so whoever
  // needs the new order has to read it or follow the model.
  EXPECT_NE(json(), before);
  view().moveLink(1, 0);
  EXPECT_EQ(json(), before);

  // A reset copies the stored links over the edits. The second one finds nothing to undo and stays
  // silent, so a reset may be repeated freely.
  view().resetSocialLinks();
  EXPECT_EQ(log.take(), (Lines{"socialLinksDirtyChanged", "temporarySocialLinksJsonChanged"}));
  EXPECT_EQ(json(), view().getSocialLinksJson());
  view().resetSocialLinks();
  EXPECT_EQ(log.take(), Lines{});
}

TEST_F(ProfilePageTest, SavingStoresTheLinksOrSaysWhyNot) {
  SignalLog log = watch();
  view().createLink("__github", "https://github.com/alice", 0, "");
  const std::string uuid = uuidAt(0);
  (void)log.take();

  // After this successful save the flag is false, but socialLinksDirtyChanged is not in the log.
  // With true as the argument, a caller learns of the clean state by reading the flag.
  view().saveSocialLinks(true);
  EXPECT_EQ(log.take(), (Lines{"socialLinksJsonChanged", "temporarySocialLinksJsonChanged"}));
  EXPECT_FALSE(view().areSocialLinksDirty());
  // Saving replaces the rows with fresh ones, so a uuid kept from before the save no longer names
  // the link.
  EXPECT_NE(uuidAt(0), uuid);
  // The fragment starts after the uuid, which differs from save to save, and also shows that the
  // text "__github" is stored with its own link type.
  EXPECT_NE(
      json().find(R"("text":"__github","url":"https://github.com/alice","linkType":"Github")"),
      std::string::npos)
      << json();

  // A link that is no address: nothing stored, the page stays dirty and
  // says why.
  view().createLink("blog", "not a link at all", 0, "");
  (void)log.take();
  view().saveSocialLinks(false);
  // The dirty flag is announced before the reason, so a listener to socialLinksSaveFailed already
  // finds the page marked dirty.
  EXPECT_EQ(log.take(), (Lines{"socialLinksDirtyChanged", "socialLinksSaveFailed"}));
  EXPECT_TRUE(view().areSocialLinksDirty());

  // An update from elsewhere drops the edits and says the page is clean.
  auto update = std::make_shared<settings::SocialLinksArgs>();
  update->socialLinks = {{"__twitter", "https://x.example/alice", "twitter"}};
  // The log is read straight after emit() without a wait, so the page has to handle the event
  // inside this call. The unsaved "blog" link is lost, because the event's list replaces both
  // copies.
  bus().emit(settings::kEventSocialLinksUpdated, update);
  EXPECT_EQ(log.take(), (Lines{"socialLinksJsonChanged", "temporarySocialLinksJsonChanged",
                               "socialLinksDirtyChanged"}));
  EXPECT_FALSE(view().areSocialLinksDirty());
  EXPECT_NE(json().find(R"("linkType":"Twitter")"), std::string::npos);
}

TEST_F(ProfilePageTest, BioAndPictureAnswerInWords) {
  SignalLog log = watch();
  // Calls go through the slot's name, as QML makes them, so the registered slot and its argument
  // types are tested along with the method.
  callSlot(view(), "setBio", "Birds and boats");
  EXPECT_EQ(log.take(), Lines{"bioChanged"});
  EXPECT_EQ(qtObject(view())->property("bio").toString(), "Birds and boats");

  // No such file: refused, in words.
  EXPECT_FALSE(
      callSlot(view(), "upload", "file:///no/such/picture.png", 0, 0, 10, 10).stringVal().empty());
  // The failure is used up by one call. The first remove gets the refusal and answers with a
  // sentence; the second reaches the backend normally and answers with an empty string, which
  // means success.
  VelkorTestFailNextCall("multiaccounts_deleteIdentityImage", -32000, "refused");
  EXPECT_EQ(callSlot(view(), "remove").stringVal(), "The picture could not be removed.");
  EXPECT_EQ(callSlot(view(), "remove").stringVal(), "");
}

// ---- language page ----------------------------------------------------------------

class LanguagePageTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    SettingsSectionTest::SetUp();
    // The service is given the bin folder and finds the translations in i18n beside it, so the two
    // must be siblings.
    std::filesystem::create_directories(folder_.path() / "bin");
    std::filesystem::create_directories(folder_.path() / "i18n");
    // The files stay empty, because only their names count here: "qml_de.qm" stands for the code
    // "de". "eo" gets a file although the locale table has no entry for it.
    for (const char* code : {"de", "eo", "en"}) {
      std::ofstream(folder_.path() / "i18n" / (std::string("qml_") + code + ".qm")) << "";
    }
    // The service runs for real, but its two outer ends are replaced: the setting is read from and
    // written to stored_, and installing a translation only notes the path in installed_.
    service_ = std::make_unique<language::LanguageService>(
        bus(), (folder_.path() / "bin").string(),
        language::LanguageSettingsAccess{[this] { return stored_; },
                                         [this](const std::string& code) { stored_ = code; }},
        [this](const std::string& path, bool) { installed_.push_back(path); });
    service_->init();
  }

  velkor::test::TempDir folder_{"velkor-language"};
  std::unique_ptr<language::LanguageService> service_;
  std::string stored_ = "en";
  Lines installed_;
  RecordingRoot root_;
};

TEST_F(LanguagePageTest, ListsTheKnownInstalledLanguagesAndFollowsTheService) {
  // Built over the fixture's service and its own root, so the report and the file list come from
  // this test and not from the shell's language page.
  LanguageModule page(root_, bus(), *service_);
  EXPECT_EQ(page.view().getLanguage(), "");
  page.load();
  EXPECT_TRUE(page.isLoaded());
  EXPECT_EQ(root_.lines, Lines{"language"});
  const auto& rows = page.view().model().items();
  // Three files give two rows: "eo" is unknown to the table, so it is left out and named in the
  // log instead of failing the load.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].locale, "de");
  EXPECT_EQ(rows[0].flag, "\U0001F1E9\U0001F1EA");
  EXPECT_EQ(rows[1].locale, "en");
  EXPECT_EQ(rows[1].state, LocaleState::Stable);
  EXPECT_TRUE(logs_.contains("missing locale details"));
  EXPECT_TRUE(logs_.contains("eo"));
  auto* model = qtObject(page.view())->property("model").value<QAbstractItemModel*>();
  ASSERT_NE(model, nullptr);
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Roles are read by number, so moving a role in the model breaks this check. With two rows,
  // index(2, 0) lies just past the end and must give an invalid value, not a crash.
  EXPECT_EQ(model->data(model->index(1, 0), Qt::UserRole + 5).toInt(), 2);
  EXPECT_FALSE(model->data(model->index(2, 0), Qt::UserRole + 1).isValid());
  EXPECT_EQ(page.view().getLanguage(), "en");

  SignalLog log(page.view(), {"languageChanged()"});
  // Three requests that must change nothing: the language already in use, a text that is no locale
  // code, and a locale without a file. Neither a signal nor a second installed path may result.
  callSlot(page.view(), "changeLanguage", "en");
  callSlot(page.view(), "changeLanguage", "../../etc/passwd");
  callSlot(page.view(), "changeLanguage", "fr");  // known to the table, not installed
  EXPECT_EQ(log.take(), Lines{});
  EXPECT_TRUE(installed_.size() == 1u);  // the stored "en" at init
  callSlot(page.view(), "changeLanguage", "de");
  EXPECT_EQ(log.take(), Lines{"languageChanged"});
  EXPECT_EQ(page.view().getLanguage(), "de");
  // The choice goes through the service's settings access, so it is kept for the next start as
  // well as shown.
  EXPECT_EQ(stored_, "de");
  EXPECT_EQ(rows.size(), 2u);
  // The page still exists as a local variable when the service speaks again, so it is dispose(),
  // not destruction, that has to end the subscription.
  page.dispose();
  // A later announcement reaches no released page.
  service_->setLanguage("en");
}

// A plain TEST, since the lookup needs neither an app nor a login.
TEST(LocaleTable, HoldsTheFlagsAndNamesAsWritten) {
  struct Case {
    const char* code;
    const char* flag;
    const char* native;
  };
  // Flags and names are compared exactly, so the "X" flags, the empty ones and the apostrophe
  // after the Hebrew name are part of the expectation. A change to the table needs the same change
  // here.
  const Case cases[] = {
      {"bn", "X", "বাংলা"},
      {"ug", "X", "Uyƣurqə / ئۇيغۇرچە"},
      {"ar", "", "العربية"},
      {"es_419", "", "Español (Latinoamerica)"},
      {"he", "\U0001F1EE\U0001F1F1", "עברית'"},
      {"zh_TW", "\U0001F1F9\U0001F1FC", "中文（台灣）"},
      {"en", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", "English"}};
  for (const Case& c : cases) {
    const LocaleDetails* details = findLocaleDetails(c.code);
    // Fatal, because the next lines read through the pointer.
    ASSERT_NE(details, nullptr) << c.code;
    EXPECT_EQ(details->flag, c.flag) << c.code;
    EXPECT_EQ(details->native, c.native) << c.code;
  }
  // Codes match with their case, and an unknown code gives null, which the caller must check. The
  // language page relies on this to drop "eo".
  EXPECT_EQ(findLocaleDetails("EN"), nullptr);
  EXPECT_EQ(findLocaleDetails("eo"), nullptr);
}

// ---- about page ----------------------------------------------------------------------

class VersionAnswers : public qml::Bridged<VersionAnswers> {
 public:
  static const qml::BridgedType<VersionAnswers>& bridgedType() {
    using B = qml::BridgedType<VersionAnswers>;
    static const B type{"VersionAnswers",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("fetched", &VersionAnswers::fetched)},
                        {}};
    return type;
  }
  // Joins the three arguments into one line to compare. The flag becomes 1 or 0, so true with
  // "9.9.9" gives "1 9.9.9 " followed by the address.
  void fetched(bool available, const std::string& version, const std::string& url) {
    answers.push_back(std::to_string(available) + " " + version + " " + url);
  }
  std::vector<std::string> answers;
};

class AboutPageTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    SettingsSectionTest::SetUp();
    // As the program: the library's signals reach the bus.
    entry::signalsManagerTarget().set(foundation_->signalsManager().vptr());
    // Comes after the target is set, so that a signal handled from here on finds its receiver.
    entry::setupRemoteSignalsHandling();
  }
  void TearDown() override {
    // The target is cleared first, then signals still under way are flushed and queued events
    // drained, all before the base teardown. In another order a late signal could reach a manager
    // that is being taken down.
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    SettingsSectionTest::TearDown();
  }
};

TEST_F(AboutPageTest, ChecksForUpdatesAndEndsTheWaitOnFailure) {
  AboutView& view = section().aboutPage().view();
  EXPECT_FALSE(callSlot(view, "getCurrentVersion").stringVal().empty());
  EXPECT_EQ(callSlot(view, "nodeVersion").stringVal(), "VelkorStandIn/v0.1.0");
  auto fetched = qml::makeBridged<VersionAnswers>();
  ASSERT_TRUE(qml::signalConnect(view, "appVersionFetched(bool,QString,QString)", *fetched,
                                 "fetched(bool,QString,QString)", qml::ConnectionType::Direct));
  SignalLog log(view, {"fetchingChanged()", "appVersionFetched(bool,QString,QString)",
                       "updateCheckFailed()"});

  VelkorTestSetAvailableRelease("9.9.9", "https://releases.example/9.9.9");
  view.checkForUpdates();
  // The check is asynchronous on success: the call returns while fetching is still true, and the
  // answer arrives later through the event loop, hence the wait below.
  EXPECT_TRUE(view.getFetching());
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched->answers.size() == 1; }));
  EXPECT_FALSE(view.getFetching());
  EXPECT_EQ(fetched->answers[0], "1 9.9.9 https://releases.example/9.9.9");
  // Fetching goes to true and back to false before the answer is announced, so a listener to
  // appVersionFetched already finds the wait over.
  EXPECT_EQ(log.take(), (Lines{"fetchingChanged", "fetchingChanged", "appVersionFetched"}));

  VelkorTestFailNextCall("updates_check", -32000, "no network");
  view.checkForUpdates();
  // A refused call ends the wait before checkForUpdates() returns, so nothing is waited for here.
  // Without the second fetchingChanged a page would show its busy state for good.
  EXPECT_FALSE(view.getFetching());
  EXPECT_EQ(log.take(), (Lines{"fetchingChanged", "fetchingChanged", "updateCheckFailed"}));

  VelkorTestSetAvailableRelease(nullptr, nullptr);
  view.checkForUpdates();
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched->answers.size() == 2; }));
  // No newer release still counts as an answer, with the flag 0. Only the start is compared; the
  // version and address that follow are left open.
  EXPECT_EQ(fetched->answers[1].substr(0, 2), "0 ");
}

}  // namespace
}  // namespace velkor::boot::test
