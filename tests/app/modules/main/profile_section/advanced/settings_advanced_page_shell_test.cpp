// The advanced settings page over the settings and node-configuration
// services and the backend stand-in.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlExpression>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/local_app_settings.h"
#include "app/global/toggle_section_args.h"
#include "app/modules/main/profile_section/advanced/telemetry_server.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared/value_error.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"
#include "constants/process_values.h"
#include "logging/logger.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using namespace profile_section::advanced;

// Refusals are logged under the controller's topic and the line before an exit under the module's,
// which lets errors() and infos() be judged apart.
constexpr const char* kControllerTopic = "profile-section-advanced-module-controller";
constexpr const char* kModuleTopic = "profile-section-advanced-module";
// SetUp gives the same address to both pages: to the section's own through the environment, to
// page_ through its options.
constexpr const char* kTelemetryUrl = "https://telemetry.velkor.example/api";

// A settings root that only hears the advanced page's report.
class AdvancedRoot final : public profile_section::ProfileSectionInterface {
 public:
  void advancedModuleDidLoad() override { ++reports; }
  int reports = 0;
};

// A file that does not exist reads as an empty string, so a check that some text is absent also
// holds before the file is first written.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Two advanced pages exist side by side over the same bus and services: the section's own, reached
// through section().advancedPage(), and page_, whose exit only records. Requests that may end the
// app go to page_, except in the exit tests, which need the real exit.
class AdvancedPageTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    // The section's own page reads the installation's address at its start.
    setenv("TELEMETRY_SERVER_URL", kTelemetryUrl, 1);
    SettingsSectionTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be asked
    // for here before a page is built on services that may not be there.
    if (HasFatalFailure()) return;
    makePage(kTelemetryUrl);
  }
  void TearDown() override {
    // TearDown also runs after a SetUp that stopped early, when page_ is still null. The page is
    // disposed and destroyed before the base takes down the bus and services it refers to.
    if (page_) page_->dispose();
    page_.reset();
    SettingsSectionTest::TearDown();
    unsetenv("TELEMETRY_SERVER_URL");
  }

  // A page of the test's own whose exit only records the code.
  void makePage(const std::string& telemetryUrl) {
    // Tests call this again to get a page with another address. The new page is constructed while
    // the old object still exists, since the assignment destroys it last, so the old one is
    // disposed beforehand.
    if (page_) page_->dispose();
    AdvancedOptions options;
    options.telemetryServerUrl = telemetryUrl;
    // Unlike a real exit this one returns, so the test can go on and read what was stored before
    // the app would have ended.
    options.exit = [this](int code) { exits.push_back(code); };
    page_ = std::make_unique<AdvancedModule>(root_, bus(), services().settingsService, nodeConfig(),
                                             std::move(options));
    page_->load();
  }

  AdvancedView& view() { return page_->view(); }

 public:
  // Public because the arrange lambdas in the case tables are not members of the fixture and still
  // need to prepare the node configuration.
  node_configuration::NodeConfigurationService& nodeConfig() {
    return services().nodeConfigurationService;
  }

 protected:
  settings::SettingsService& settingsService() { return services().settingsService; }
  // Gives the error messages in the order logged since the last logs_.clear(). Tests compare the
  // whole list, so an extra error fails just as a missing one does.
  std::vector<std::string> errors() {
    std::vector<std::string> found;
    for (const auto& line : logs_.topicLines(kControllerTopic)) {
      if (line.level == logging::LogLevel::Error) found.push_back(line.message());
    }
    return found;
  }
  // The counterpart for the module's topic, where the reason for an exit is logged at INFO level.
  std::vector<std::string> infos() {
    std::vector<std::string> found;
    for (const auto& line : logs_.topicLines(kModuleTopic)) {
      if (line.level == logging::LogLevel::Info) found.push_back(line.message());
    }
    return found;
  }

  AdvancedRoot root_;
  std::unique_ptr<AdvancedModule> page_;
  std::vector<int> exits;
};

// SignalLog hears only the signals listed here. A new change signal of the view has to be added,
// or the checks that nothing was announced will not cover it.
const std::vector<std::string> kViewSignals = {"fleetChanged()",
                                               "bloomLevelChanged()",
                                               "zuvoV2LightClientEnabledChanged()",
                                               "isTelemetryEnabledChanged()",
                                               "isAutoMessageEnabledChanged()",
                                               "isDebugEnabledChanged()",
                                               "isZuvoV2StoreEnabledChanged()",
                                               "logMaxBackupsChanged()"};

TEST_F(AdvancedPageTest, QmlReadsThePageByNameFromTheSettingsRoot) {
  // The section's page was loaded by the base SetUp, page_ by this fixture. Only page_ reports to
  // root_, hence a count of 1 and not 2.
  EXPECT_TRUE(section().advancedPage().isLoaded());
  EXPECT_EQ(root_.reports, 1);
  ASSERT_TRUE(page_->isLoaded());
  // Reads every value by the name QML uses and joins them into one text, so a misspelt or missing
  // property shows up as a difference in the answer.
  QQmlExpression expression(qtEngine().rootContext(), nullptr,
                            "var m = profileSectionModule.advancedModule; "
                            "[m.fleet, m.bloomLevel, m.zuvoV2LightClientEnabled, "
                            "m.isTelemetryEnabled, m.isAutoMessageEnabled, m.isDebugEnabled, "
                            "m.isZuvoV2StoreEnabled, m.logMaxBackups, m.logDir()].join('|')");
  const QVariant answer = expression.evaluate();
  ASSERT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
  const auto& v2 = nodeConfig().configuration().ZuvoV2Config;
  // Built from the services and not from fixed texts, so the comparison shows that each property
  // reflects its source. Booleans are spelled out because JavaScript's join writes them as true
  // and false.
  const std::string expected =
      nodeConfig().getFleetAsString() + "|" + nodeConfig().getBloomLevel() + "|" +
      (v2.LightClient ? "true" : "false") + "|" +
      (settingsService().getTelemetryServerUrl().empty() ? "false" : "true") + "|" +
      (settingsService().autoMessageEnabled() ? "true" : "false") + "|" +
      (nodeConfig().isDebugEnabled() ? "true" : "false") + "|" +
      (v2.EnableStore ? "true" : "false") + "|" + std::to_string(nodeConfig().getLogMaxBackups()) +
      "|file://" + constants::dataPaths().logDir;
  EXPECT_EQ(answer.toString().toStdString(), expected);
  // These two are fixed on purpose: the comparison above would also hold if page and service
  // agreed on a wrong fleet, or on a log folder without its closing slash.
  EXPECT_EQ(nodeConfig().getFleetAsString(), "velkor.prod");
  EXPECT_EQ(constants::dataPaths().logDir.back(), '/');

  // Read-only properties, each with its change signal; a slot the view does
  // not declare is refused by QML and changes nothing.
  const QObject* qt = qtObject(section().advancedPage().view());
  const QMetaObject* meta = qt->metaObject();
  // This is the name in the Qt meta-object, which differs from the C++ type AdvancedView.
  EXPECT_STREQ(meta->className(), "View");
  for (const char* name :
       {"fleet", "bloomLevel", "zuvoV2LightClientEnabled", "isTelemetryEnabled",
        "isAutoMessageEnabled", "isDebugEnabled", "isZuvoV2StoreEnabled", "logMaxBackups"}) {
    // An unknown name gives index -1 and from that an invalid property, which the assertion
    // reports by name before the other checks use it.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    ASSERT_TRUE(property.isValid()) << name;
    EXPECT_FALSE(property.isWritable()) << name;
    EXPECT_TRUE(property.hasNotifySignal()) << name;
  }
  QQmlExpression unknown(qtEngine().rootContext(), nullptr,
                         "profileSectionModule.advancedModule.toggleEverything()");
  (void)unknown.evaluate();
  // Calling a function that does not exist is a JavaScript error. It is known only after
  // evaluate() has run, whose own value is of no use here.
  EXPECT_TRUE(unknown.hasError());
}

// One request of the page, the switch that makes its store fail, its ERROR
// text, and what shows that it went through.
struct ChangeCase {
  const char* name;
  // Empty in most cases, so the test checks it before calling. It runs once, before the page's
  // values are noted.
  std::function<void(AdvancedPageTest&)> arrange;  // before both runs
  std::function<void(AdvancedView&)> request;
  const char* failing;  // the stand-in call or "settings_saveSetting:KEY"
  const char* error;
  const char* signal;    // "" when success ends the app
  const char* quitLine;  // the module's INFO line before the exit
};

// Without this overload GoogleTest would print a failing parameter as the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class AdvancedChangeTest : public AdvancedPageTest,
                           public ::testing::WithParamInterface<ChangeCase> {};

std::string flag(bool value) { return value ? "on" : "off"; }

// Debug, Store, LogBackups and LightClient are all made to fail through the same key, because each
// is saved as part of the node configuration; only their error texts tell them apart. The three
// cases with an empty signal are those whose success ends the app.
const ChangeCase kChanges[] = {
    {.name = "Telemetry",
     .arrange = nullptr,
     .request = [](AdvancedView& v) { callSlot(v, "toggleTelemetry"); },
     .failing = "settings_saveSetting:telemetry-server-url",
     .error = "an error occurred, we couldn't toggle telemetry message",
     .signal = "isTelemetryEnabledChanged",
     .quitLine = ""},
    {.name = "AutoMessage",
     .arrange = nullptr,
     .request = [](AdvancedView& v) { callSlot(v, "toggleAutoMessage"); },
     .failing = "settings_saveSetting:auto-message-enabled?",
     .error = "an error occurred, we couldn't toggle auto message",
     .signal = "isAutoMessageEnabledChanged",
     .quitLine = ""},
    {.name = "Debug",
     .arrange = nullptr,
     .request = [](AdvancedView& v) { callSlot(v, "toggleDebug"); },
     .failing = "settings_saveSetting:node-config",
     .error = "an error occurred, we couldn't toggle debug level",
     .signal = "isDebugEnabledChanged",
     .quitLine = ""},
    {.name = "Store",
     .arrange = nullptr,
     .request = [](AdvancedView& v) { callSlot(v, "toggleZuvoV2Store"); },
     .failing = "settings_saveSetting:node-config",
     .error = "an error occurred, we couldn't enable community history archive support",
     .signal = "isZuvoV2StoreEnabledChanged",
     .quitLine = ""},
    {.name = "LogBackups",
     .arrange = nullptr,
     .request = [](AdvancedView& v) { callSlot(v, "setMaxLogBackups", 7); },
     .failing = "settings_saveSetting:node-config",
     .error = "an error occurred, we couldn't set the Max Log Backups",
     .signal = "logMaxBackupsChanged",
     .quitLine = ""},
    {.name = "Fleet",
     .arrange = nullptr,
     .request = [](AdvancedView& v) { callSlot(v, "setFleet", "velkor.test"); },
     .failing = "SwitchFleet",
     .error = "an error occurred, we couldn't set fleet",
     .signal = "",
     .quitLine = "quit the app because of successful fleet change"},
    {.name = "LightClient",
     .arrange = nullptr,
     .request =
         [](AdvancedView& v) {
           // Asks for the opposite of the current value, so an accepted request is a real change
           // whatever the default. The refused first run leaves the value alone, so the second run
           // asks for the same thing again.
           callSlot(v, "setZuvoV2LightClientEnabled",
                    !callSlot(v, "getZuvoV2LightClientEnabled").boolVal());
         },
     .failing = "settings_saveSetting:node-config",
     .error = "an error occurred, we couldn't set ZuvoV2 light client",
     .signal = "",
     .quitLine = "quit the app because of successful ZuvoV2 light client change"},
    // Only fleets of the first messaging version have a bloom level.
    {.name = "BloomLevel",
     .arrange = [](AdvancedPageTest& t) { ASSERT_TRUE(t.nodeConfig().setFleet("eth.prod")); },
     .request =
         [](AdvancedView& v) {
           // Picks a level other than the current one: from full it asks for light, from anything
           // else for full.
           callSlot(v, "setBloomLevel",
                    callSlot(v, "getBloomLevel").stringVal() == "full" ? "light" : "full");
         },
     .failing = "settings_saveSetting:zuvo-bloom-filter-mode",
     .error = "an error occurred, we couldn't set bloom level",
     .signal = "",
     .quitLine = "quit the app because of successful bloom level change"},
};

// Everything the page shows, as one text.
std::string shown(AdvancedView& v) {
  // Reads through the slots at the moment of the call, so two results differ as soon as one of the
  // eight values does. The log folder is left out, since no request changes it.
  return callSlot(v, "getFleet").stringVal() + " " + callSlot(v, "getBloomLevel").stringVal() +
         " " + flag(callSlot(v, "getZuvoV2LightClientEnabled").boolVal()) + " " +
         flag(callSlot(v, "getIsTelemetryEnabled").boolVal()) + " " +
         flag(callSlot(v, "getIsAutoMessageEnabled").boolVal()) + " " +
         flag(callSlot(v, "getIsDebugEnabled").boolVal()) + " " +
         flag(callSlot(v, "getIsZuvoV2StoreEnabled").boolVal()) + " " +
         std::to_string(callSlot(v, "getLogMaxBackups").intVal());
}

// Sends the same request twice, first with its store made to fail and then without. The first run
// must leave only an error behind; the second must either announce one change or end the app.
TEST_P(AdvancedChangeTest, ARefusedStoreLogsItsErrorAndAnAcceptedOneIsAnnouncedOrEndsTheApp) {
  const ChangeCase& c = GetParam();
  if (c.arrange) c.arrange(*this);
  // An assertion that fails inside arrange returns only from the lambda, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;
  // Attached after arrange, so that a fleet changed in preparation is not mistaken for an effect
  // of the request; the log lines are cleared for the same reason.
  SignalLog log(view(), kViewSignals);
  const std::string before = shown(view());
  logs_.clear();

  // The failure holds for one call, so it must be armed right before the request and is used up
  // when the second run starts.
  VelkorTestFailNextCall(c.failing, -32000, "disk full");
  c.request(view());
  EXPECT_EQ(errors(), std::vector<std::string>{c.error});
  EXPECT_TRUE(log.take().empty());
  EXPECT_TRUE(exits.empty());
  EXPECT_EQ(shown(view()), before) << "the page shows the stored value";

  // Drops the error of the refused run, so that the lists below belong to the accepted one alone.
  logs_.clear();
  c.request(view());
  EXPECT_TRUE(errors().empty());
  // An empty signal marks fleet, light client and bloom level, which take effect through an exit;
  // the other five are announced and leave the app running.
  if (std::string(c.signal).empty()) {
    // The change is stored before the app ends; no signal comes first.
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(infos(), std::vector<std::string>{c.quitLine});
    EXPECT_TRUE(log.take().empty());
    // The recorded exit returned, so the stored value can be read here: a new text shows that the
    // change was saved and not merely followed by an exit.
    EXPECT_NE(shown(view()), before);
  } else {
    EXPECT_TRUE(exits.empty());
    // All eight signals are being heard, so exactly one entry also means that no unrelated
    // property was announced.
    EXPECT_EQ(log.take(), Lines{c.signal});
    EXPECT_NE(shown(view()), before);
  }
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Requests, AdvancedChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvancedPageTest, TelemetryStoresTheMakersAddressAndNeedsOneToBeSet) {
  SignalLog log(view(), kViewSignals);
  // Some other address counts as on; off, then on again stores the maker's.
  ASSERT_TRUE(settingsService().saveTelemetryServerUrl("https://elsewhere.example"));
  // Being on means only that some address is stored, whichever it is. The first toggle therefore
  // clears it, and the second stores the page's configured address, so the other one does not come
  // back.
  EXPECT_TRUE(callSlot(view(), "getIsTelemetryEnabled").boolVal());
  callSlot(view(), "toggleTelemetry");
  EXPECT_EQ(settingsService().getTelemetryServerUrl(), "");
  EXPECT_FALSE(callSlot(view(), "getIsTelemetryEnabled").boolVal());
  callSlot(view(), "toggleTelemetry");
  EXPECT_EQ(settingsService().getTelemetryServerUrl(), kTelemetryUrl);
  // Two entries for two toggles: the address saved directly through the service at the start was
  // not announced by the page.
  EXPECT_EQ(log.take(), (Lines{"isTelemetryEnabledChanged", "isTelemetryEnabledChanged"}));

  // Without an address set for the installation telemetry goes off but
  // cannot go on again.
  makePage("");
  // makePage replaced the view that the first log was attached to, so the new one needs its own.
  SignalLog unset(view(), kViewSignals);
  // The page's address is still stored from the steps above, so this toggle switches off, which
  // needs no configured address.
  callSlot(view(), "toggleTelemetry");
  EXPECT_EQ(settingsService().getTelemetryServerUrl(), "");
  EXPECT_EQ(unset.take(), Lines{"isTelemetryEnabledChanged"});
  logs_.clear();
  // Now the toggle would have to switch on. With nothing to store it is refused like a failed
  // save: same error text, no signal, still off.
  callSlot(view(), "toggleTelemetry");
  EXPECT_EQ(errors(),
            std::vector<std::string>{"an error occurred, we couldn't toggle telemetry message"});
  EXPECT_FALSE(callSlot(view(), "getIsTelemetryEnabled").boolVal());
  EXPECT_TRUE(unset.take().empty());
}

TEST_F(AdvancedPageTest, TelemetryAddressSettingTakesOnlySecureWebAddresses) {
  // The scheme must be https and a host must follow it. A single letter is host enough, whereas
  // nothing at all, a path straight after the slashes or a blank within the host is refused.
  const struct {
    const char* url;
    bool secure;
  } cases[] = {{"https://telemetry.example/api", true},
               {"https://h", true},
               {"http://telemetry.example", false},
               {"https://", false},
               {"https:///path", false},
               {"ftp://x", false},
               {"https://a b.example", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(isSecureWebAddress(c.url), c.secure) << c.url;
}

TEST_F(AdvancedPageTest, DebugIsOnOnlyAtExactlyDebugAndTogglesToInfoOrDebug) {
  // Pairs the level set through the service with the text the service gives back after one toggle.
  const struct {
    logging::LogLevel start;
    const char* after;
  } cases[] = {{logging::LogLevel::Debug, "INFO"},
               {logging::LogLevel::Info, "DEBUG"},
               {logging::LogLevel::Trace, "DEBUG"},
               {logging::LogLevel::Warn, "DEBUG"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(nodeConfig().setLogLevel(c.start));
    // Trace is more verbose than Debug and still counts as off, so toggling from Trace leads to
    // DEBUG and not to INFO.
    EXPECT_EQ(callSlot(view(), "getIsDebugEnabled").boolVal(), c.start == logging::LogLevel::Debug);
    callSlot(view(), "toggleDebug");
    EXPECT_EQ(nodeConfig().getLogLevel(), c.after);
  }
}

// The page keeps no copy: a value the services change without a report to
// the page is what QML reads next, although no signal announced it.
TEST_F(AdvancedPageTest, QmlReadsAValueChangedInTheServicesWithoutAReport) {
  const QObject* qt = qtObject(view());
  SignalLog log(view(), kViewSignals);
  // Two rounds with opposite values: debug on with 3 backups, then off with 7. A page that kept
  // the values from its load or from the first round would fail one of them.
  ASSERT_TRUE(nodeConfig().setLogLevel(logging::LogLevel::Debug));
  ASSERT_TRUE(nodeConfig().setMaxLogBackups(3));
  EXPECT_TRUE(qt->property("isDebugEnabled").toBool());
  EXPECT_EQ(qt->property("logMaxBackups").toInt(), 3);
  ASSERT_TRUE(nodeConfig().setLogLevel(logging::LogLevel::Info));
  ASSERT_TRUE(nodeConfig().setMaxLogBackups(7));
  EXPECT_FALSE(qt->property("isDebugEnabled").toBool());
  EXPECT_EQ(qt->property("logMaxBackups").toInt(), 7);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(AdvancedPageTest, TheStoreToggleKeepsTheConfiguredCapacityAndDuration) {
  // The service takes the flag together with capacity and duration, so a toggle has to pass the
  // configured pair along. One that passed other numbers would overwrite 5000 and 86400.
  ASSERT_TRUE(nodeConfig().setZuvoV2StoreEnabled(false, 5000, 86400));
  // The store starts switched off, so the first toggle turns it on and the second off again; the
  // limits must survive both directions.
  for (const bool expected : {true, false}) {
    callSlot(view(), "toggleZuvoV2Store");
    const auto& v2 = nodeConfig().configuration().ZuvoV2Config;
    EXPECT_EQ(v2.EnableStore, expected);
    EXPECT_EQ(v2.StoreCapacity, 5000);
    EXPECT_EQ(v2.StoreSeconds, 86400);
  }
}

TEST_F(AdvancedPageTest, LogBackupsPassAnyNumberAndTheSameOneIsAnnouncedAgain) {
  SignalLog log(view(), kViewSignals);
  // Zero and a negative number are stored as given, with no lower bound applied. The second 4
  // changes nothing and is still announced, which makes four signals for four calls.
  for (const int value : {0, -3, 4, 4}) {
    callSlot(view(), "setMaxLogBackups", value);
    EXPECT_EQ(callSlot(view(), "getLogMaxBackups").intVal(), value);
  }
  EXPECT_EQ(log.take().size(), 4u);
}

TEST_F(AdvancedPageTest, SectionTogglesAnnounceTheirSectionAndTheShellFlipsBrowserAndNodes) {
  std::vector<global::SectionType> heard;
  // Listens on the bus as another part of the app would, since a section toggle is announced there
  // and not through the view.
  core::UniqueUUIDEventEmitter listener(bus());
  listener.on(global::kToggleSection,
              [&](std::shared_ptr<const global::ToggleSectionArgs> payload) {
                // A failed assertion leaves only this handler, which is enough to keep a null
                // payload from being read on the next line.
                ASSERT_NE(payload, nullptr);
                heard.push_back(payload->sectionType);
              });
  SignalLog log(view(), kViewSignals);
  auto& flags = global::GlobalSingleton::localAccountSensitiveSettings();
  // Noted before the toggles, so the checks below compare with the account's actual starting
  // values and assume no defaults.
  const bool browser = flags.getIsBrowserEnabled();
  const bool nodes = flags.getNodeManagementEnabled();
  using S = global::SectionType;
  const struct {
    const char* toggle;
    S type;
  } cases[] = {{"toggleCommunitySection", S::Community},
               {"toggleWalletSection", S::Wallet},
               {"toggleBrowserSection", S::Browser},
               {"toggleNodeManagementSection", S::NodeManagement},
               {"toggleCommunitiesPortalSection", S::CommunitiesPortal}};
  for (const auto& c : cases) {
    // Cleared per case, so each list holds just the two announcements of its own toggle.
    heard.clear();
    callSlot(view(), c.toggle);
    callSlot(view(), c.toggle);
    EXPECT_EQ(heard, (std::vector<S>{c.type, c.type}));
  }
  // Twice each: back where they were, and the page itself showed nothing.
  EXPECT_EQ(flags.getIsBrowserEnabled(), browser);
  EXPECT_EQ(flags.getNodeManagementEnabled(), nodes);
  // A single toggle this time: after a pair the flag would look the same even if it had never
  // flipped.
  callSlot(view(), "toggleBrowserSection");
  EXPECT_EQ(flags.getIsBrowserEnabled(), !browser);
  // None of these toggles belongs to a property of the page, so its own change signals stay
  // silent.
  EXPECT_TRUE(log.take().empty());
}

// Developer features: which of the three stores fails, and what follows.
struct DeveloperCase {
  const char* name;
  const char* failing;  // "" for none
  // An empty address is a way to fail of its own: no store is refused, yet telemetry cannot be
  // switched on.
  const char* telemetryUrl;
  bool exits;
  // When one part fails, the two that went through are announced. When all succeed the app ends
  // instead and the list is empty.
  Lines announced;
};

void PrintTo(const DeveloperCase& c, std::ostream* out) { *out << c.name; }

class DeveloperFeaturesTest : public AdvancedPageTest,
                              public ::testing::WithParamInterface<DeveloperCase> {};

TEST_P(DeveloperFeaturesTest, EndTheAppOnlyWhenAllThreeAreStored) {
  const DeveloperCase& c = GetParam();
  // Replaces the page SetUp made by one with the case's address; the signal log must come after
  // it, because the view is a new one.
  makePage(c.telemetryUrl);
  // Auto message and debug both start off, so each store that goes through leaves a difference the
  // last checks can see.
  ASSERT_TRUE(settingsService().saveAutoMessageEnabled(false));
  ASSERT_TRUE(nodeConfig().setLogLevel(logging::LogLevel::Info));
  SignalLog log(view(), kViewSignals);
  logs_.clear();
  // Nothing may be armed for an empty name; the request then meets working stores.
  if (std::string(c.failing) != "") VelkorTestFailNextCall(c.failing, -32000, "disk full");
  callSlot(view(), "enableDeveloperFeatures");

  EXPECT_EQ(exits, c.exits ? std::vector<int>{0} : std::vector<int>{});
  // One error stands for the whole request, whichever part failed, and is logged once.
  EXPECT_EQ(errors(), c.exits ? std::vector<std::string>{}
                              : std::vector<std::string>{
                                    "an error occurred, we couldn't enable developer features"});
  EXPECT_EQ(log.take(), c.announced);
  // Each store that went through is kept, whatever the others did.
  const std::string failing = c.failing;
  EXPECT_EQ(settingsService().autoMessageEnabled(),
            failing != "settings_saveSetting:auto-message-enabled?");
  EXPECT_EQ(nodeConfig().isDebugEnabled(), failing != "settings_saveSetting:node-config");
  // A refused store leaves the address empty. Otherwise it equals the page's own, which for
  // NoTelemetryServerSet is the empty string as well.
  EXPECT_EQ(settingsService().getTelemetryServerUrl(),
            failing == "settings_saveSetting:telemetry-server-url" ? "" : c.telemetryUrl);
}

// The fields are given by position: name, failing store, telemetry address, whether the app exits,
// announced signals. In NoTelemetryServerSet the first empty text means no refused store and the
// second no address.
INSTANTIATE_TEST_SUITE_P(
    Stores, DeveloperFeaturesTest,
    ::testing::Values(DeveloperCase{"AllStored", "", kTelemetryUrl, true, {}},
                      DeveloperCase{"TelemetryRefused",
                                    "settings_saveSetting:telemetry-server-url",
                                    kTelemetryUrl,
                                    false,
                                    {"isAutoMessageEnabledChanged", "isDebugEnabledChanged"}},
                      DeveloperCase{"NoTelemetryServerSet",
                                    "",
                                    "",
                                    false,
                                    {"isAutoMessageEnabledChanged", "isDebugEnabledChanged"}},
                      DeveloperCase{"AutoMessageRefused",
                                    "settings_saveSetting:auto-message-enabled?",
                                    kTelemetryUrl,
                                    false,
                                    {"isTelemetryEnabledChanged", "isDebugEnabledChanged"}},
                      DeveloperCase{"LogLevelRefused",
                                    "settings_saveSetting:node-config",
                                    kTelemetryUrl,
                                    false,
                                    {"isTelemetryEnabledChanged", "isAutoMessageEnabledChanged"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The base class can be created on its own, so an override that was forgotten shows up only when
// the operation is called, as a ValueError, and not when the program is built.
TEST_F(AdvancedPageTest, ABaseInterfaceOperationThatIsNotOverriddenRaises) {
  AdvancedInterface bare;
  EXPECT_THROW(bare.toggleDebug(), shared::ValueError);
  EXPECT_THROW((void)bare.getFleet(), shared::ValueError);
}

// The real exit, in a child process: the app ends with 0 after its INFO line
// and after writing what the person changed locally just before.
struct ExitCase {
  const char* name;
  // Runs in the parent before the fork, so the child starts with what it prepared; the request
  // runs in the child alone.
  std::function<void(AdvancedPageTest&)> arrange;
  std::function<void(AdvancedView&)> request;
  const char* line;  // "" for none
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class AdvancedExitTest : public AdvancedPageTest, public ::testing::WithParamInterface<ExitCase> {};

// EXPECT_EXIT forks a child that changes two local settings, sends the request and must end inside
// it. The child works on its own copy of memory, so the parent can judge the outcome only by the
// exit code and by the files the child wrote.
TEST_P(AdvancedExitTest, EndsWithZeroAfterSyncingLocalSettingsAndTheLog) {
#if defined(__SANITIZE_ADDRESS__)
  // The child is a fork of the running app: the sanitizer's allocator keeps
  // locks no fork handler can see, so the child may hang in it while another
  // thread of the app was allocating.
  GTEST_SKIP() << "a fork of the running app is not safe under AddressSanitizer";
#endif
  // In the fast style the child goes on from this point with the app already set up. The
  // threadsafe style would start the program anew and run the test from its beginning.
  GTEST_FLAG_SET(death_test_style, "fast");
  const ExitCase& c = GetParam();
  if (c.arrange) c.arrange(*this);
  if (HasFatalFailure()) return;
  const std::filesystem::path logFile = dataFolder_.path() / "advanced-exit.log";
  auto& app = global::GlobalSingleton::localAppSettings();
  auto& account = global::GlobalSingleton::localAccountSensitiveSettings();
  // Without a path the searches in the account's file would have nothing to read.
  ASSERT_FALSE(account.filePath().empty());
  const std::filesystem::path appFile =
      std::filesystem::path(constants::dataPaths().appDataDir) / "qt" / "global";
  // The section's own page, because page_ has an exit that only records and would let the request
  // return.
  AdvancedView& real = section().advancedPage().view();
  // Changed just before the request and never written by the parent.
  const std::string theme = "theme=7";
  // The text the file will hold once the child has flipped the flag: if the browser is enabled
  // now, it ends in false.
  const std::string browser = std::string("isExperimentalBrowserEnabled=") +
                              (account.getIsBrowserEnabled() ? "false" : "true");
  // Both texts must be absent beforehand, so that finding them later proves the child wrote them.
  ASSERT_EQ(readFile(appFile).find(theme), std::string::npos);
  ASSERT_EQ(readFile(account.filePath()).find(browser), std::string::npos);
  // Nothing may be in flight on another thread when the child is made.
  VelkorTestFlushSignals();
  // Only an exit with 0 from within the request passes: if the request returns, the child ends
  // with 7 instead. The empty pattern accepts whatever the child writes to standard error.
  EXPECT_EXIT(
      {
        logging::openLogFile(logFile.string());
        logging::setStandardOutputEnabled(false);
        app.setTheme(7);
        account.setIsBrowserEnabled(!account.getIsBrowserEnabled());
        c.request(real);
        std::_Exit(7);  // the request returned: the app stayed
      },
      ::testing::ExitedWithCode(0), "");
  const std::string log = readFile(logFile);
  if (std::string(c.line).empty()) {
    // The missing closing quote is deliberate: the text then matches the module's topic and the
    // controller's, so developer features must have logged neither an exit line nor an error.
    EXPECT_EQ(log.find("topics=\"profile-section-advanced-module"), std::string::npos) << log;
  } else {
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    // With the closing quote only the module's topic matches, since the controller's name
    // continues after the same beginning.
    EXPECT_NE(log.find("topics=\"profile-section-advanced-module\""), std::string::npos) << log;
  }
  // The parent never set the theme or the flag, so both texts show that the child's settings
  // reached the disk before it ended.
  EXPECT_NE(readFile(appFile).find(theme), std::string::npos) << readFile(appFile);
  EXPECT_NE(readFile(account.filePath()).find(browser), std::string::npos)
      << readFile(account.filePath());
}

INSTANTIATE_TEST_SUITE_P(
    Exits, AdvancedExitTest,
    ::testing::Values(
        ExitCase{"Fleet", nullptr, [](AdvancedView& v) { callSlot(v, "setFleet", "velkor.test"); },
                 "quit the app because of successful fleet change"},
        ExitCase{"LightClient", nullptr,
                 [](AdvancedView& v) {
                   // The current value is read when the request runs, so the opposite is sent
                   // whatever the installation starts with.
                   callSlot(v, "setZuvoV2LightClientEnabled",
                            !callSlot(v, "getZuvoV2LightClientEnabled").boolVal());
                 },
                 "quit the app because of successful ZuvoV2 light client change"},
        ExitCase{"BloomLevel",
                 [](AdvancedPageTest& t) { ASSERT_TRUE(t.nodeConfig().setFleet("eth.prod")); },
                 [](AdvancedView& v) { callSlot(v, "setBloomLevel", "full"); },
                 "quit the app because of successful bloom level change"},
        ExitCase{"DeveloperFeatures", nullptr,
                 [](AdvancedView& v) { callSlot(v, "enableDeveloperFeatures"); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::boot::test
