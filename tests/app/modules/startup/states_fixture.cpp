#include "app/modules/startup/states_fixture.h"

#include <libmondrel_testing.h>
#include <libvelkor_testing.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/modules/startup/internal/state_factory.h"
#include "backend/general/general.h"
#include "constants/data_paths.h"
#include "support/fast_kdf.h"

namespace velkor::startup::test {

bool RecordingStartup::called(const std::string& name) const {
  return std::find(calls.begin(), calls.end(), name) != calls.end();
}

void RecordingStartup::reset() {
  calls.clear();
  mondrelData.clear();
  remainingAttempts = -1;
  loginErrors.clear();
  startupErrors.clear();
  nodeLogins.clear();
  keychainSecrets.clear();
  cardResponses.clear();
  popupTerminations.clear();
  uidPairs.clear();
}

void StartupStatesTest::runWalks(const std::vector<Walk>& walks) {
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.name);
    startup_.reset();
    controller_->cleanTmpData();
    controller_->setSelectedLoginAccount({}, false);
    mondrel_->cancelCurrentFlow();
    if (walk.setup) walk.setup(*controller_, startup_);
    StatePtr current;
    for (const auto type : walk.chain) current = createState(type, walk.flow, current);
    ASSERT_NE(current, nullptr);
    const auto after =
        walk.action ? act(current, *walk.action) : respond(current, walk.responseType, walk.card);
    if (walk.expectState == StartupStateType::NoState) {
      EXPECT_EQ(after, current) << "the screen should stay, got " << toString(after->stateType());
    } else {
      EXPECT_EQ(toString(after->stateType()), toString(walk.expectState));
    }
    EXPECT_EQ(toString(after->flowType()), toString(walk.expectFlow));
    const auto back = after->getBackState();
    EXPECT_EQ(toString(back ? back->stateType() : StartupStateType::NoState),
              toString(walk.expectBack));
    for (const auto& call : walk.expectCalls) {
      EXPECT_TRUE(startup_.called(call)) << "missing call " << call;
    }
    if (walk.check) walk.check(*controller_, startup_, after);
  }
}

void StartupStatesTest::SetUp() {
  VelkorTestReset();
  VelkorTestRecordRequests(1);
  VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
  unsetenv("TEST_ENVIRONMENT");
  savedValues_ = constants::processValues();
  constants::ProcessValues values = savedValues_;
  values.paths = constants::dataPathsFor(dir_.str());
  constants::setProcessValues(values);
  std::filesystem::create_directories(dir_.path() / "data" / "mondrel");
  ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "simulator.json").c_str()), 1);
  MondrelTestReset();

  std::ifstream in(velkor::test::sourceDir() / "platform" / "fleets.json");
  std::stringstream text;
  text << in.rdbuf();
  fleets_ = std::make_unique<core::FleetConfiguration>(text.str());
  pool_ = std::make_unique<core::ThreadPool>();
  auto config = accounts::AccountsServiceConfig::forDataFolder(
      dir_.str(), [](const std::string&) { return std::optional<std::string>(); });
  const auto rootKeyStoreDir = config.rootKeyStoreDir;
  accounts_ = accounts::AccountsService::newService(events_, *pool_, *fleets_, std::move(config));
  (void)accounts_->openedAccounts();
  mondrel_ = mondrel::MondrelService::newService(
      events_, *pool_, (dir_.path() / "data" / "mondrel" / "pairings.json").string(), 200);
  ASSERT_EQ(mondrel_->init(), "");
  general_ = general::GeneralService::newService(events_, *pool_, rootKeyStoreDir, 50);
  keychain_ = keychain::KeychainService::newService(events_);
  settings_ = qml::makeBridged<settings::SettingsService>(events_);
  profile_ = std::make_unique<profile::ProfileService>(
      events_, *settings_,
      profile::UserProfileUpdates{[](const std::string&) {}, [](const std::string&) {},
                                  [](const std::string&) {}});
  devices_ =
      devices::DevicesService::newService(events_, *pool_, *settings_, *accounts_, rootKeyStoreDir);
  controller_ = StartupController::newController(startup_, events_, *general_, *accounts_,
                                                 *keychain_, *profile_, *mondrel_, *devices_);
  controller_->setCancelWait(std::chrono::milliseconds(0));
}

void StartupStatesTest::TearDown() {
  controller_->dispose();
  controller_.reset();
  mondrel_->cancelCurrentFlow();
  MondrelTestWaitIdle(2000);
  pool_->teardown();
  devices_.reset();
  profile_.reset();
  settings_.reset();
  keychain_.reset();
  general_.reset();
  mondrel_.reset();
  accounts_.reset();
  MondrelTestUseStateFile(nullptr);
  VelkorTestReset();
  constants::setProcessValues(savedValues_);
  // The typed secrets never reach a log line.
  for (const auto& line : logs_.lines()) {
    for (const char* secret : {kPin, kPuk, kPassword, kPhrase}) {
      EXPECT_EQ(line.line.find(secret), std::string::npos) << "a secret was logged: " << line.line;
    }
  }
}

mondrel::MondrelEvent Card::event() const {
  mondrel::MondrelEvent e;
  e.error = error;
  e.keyUid = keyUid;
  e.pinRetries = pinRetries;
  e.pukRetries = pukRetries;
  e.instanceUID = instanceUID;
  e.seedPhraseIndexes = seedPhraseIndexes;
  return e;
}

StatePtr StartupStatesTest::act(const StatePtr& state, Action action) {
  auto& c = *controller_;
  StatePtr next;
  switch (action) {
    case Action::Back:
      state->executeBackCommand(c);
      next = state->getBackState();
      break;
    case Action::Primary:
      state->executePrimaryCommand(c);
      next = state->getNextPrimaryState(c);
      break;
    case Action::Secondary:
      state->executeSecondaryCommand(c);
      next = state->getNextSecondaryState(c);
      break;
    case Action::Tertiary:
      state->executeTertiaryCommand(c);
      next = state->getNextTertiaryState(c);
      break;
    case Action::Quaternary:
      state->executeQuaternaryCommand(c);
      next = state->getNextQuaternaryState(c);
      break;
    case Action::Quinary:
      state->executeQuinaryCommand(c);
      next = state->getNextQuinaryState(c);
      break;
  }
  return next ? next : state;
}

StatePtr StartupStatesTest::respond(const StatePtr& state, const std::string& responseType,
                                    const Card& card) {
  auto next = state->resolveMondrelNextState(responseType, card.event(), *controller_);
  return next ? next : state;
}

StatePtr StartupStatesTest::chain(StartupFlowType flow,
                                  std::initializer_list<StartupStateType> types) {
  StatePtr state;
  for (const auto type : types) state = createState(type, flow, state);
  return state;
}

std::string StartupStatesTest::createPasswordProfile(const std::string& displayName) {
  accounts_->init();
  const auto generated = accounts_->generatedAccounts();
  if (generated.empty()) {
    ADD_FAILURE() << "no generated account";
    return {};
  }
  EXPECT_EQ(accounts_->setupAccount(generated.front().id, kPassword, displayName), "");
  (void)backend::general::logout();
  return generated.front().keyUid;
}

}  // namespace velkor::startup::test
