/*
 * Ties the advanced page together: it builds the view and the controller around itself, loads and
 * disposes them, and ends the process after certain accepted changes. load() leads through the
 * view back to viewDidLoad(), which marks the page loaded and tells the settings root.
 */
#include "app/modules/main/profile_section/advanced/module.h"

#include <utility>

#include "app/modules/main/profile_section/advanced/telemetry_server.h"
#include "constants/process_values.h"
#include "logging/logger.h"
#include "qml_bridge/logic/url_helpers.h"

namespace velkor::profile_section::advanced {

namespace {
const logging::Logger kLog{"profile-section-advanced-module"};
}  // namespace

// Members are initialised in declaration order: the variant needs view_, and the controller
// receives a copy of exit_, so exit_ must come first. An address given in the options wins even
// when empty; the setting is read only when the option is absent.
AdvancedModule::AdvancedModule(
    ProfileSectionInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService,
    node_configuration::NodeConfigurationService& nodeConfigurationService, AdvancedOptions options)
    : delegate_(delegate),
      view_(AdvancedView::newView(*this)),
      viewVariant_(*view_),
      exit_(options.exit ? std::move(options.exit)
                         : ProcessExit(global::quitAfterSavingLocalState)),
      controller_(std::make_unique<AdvancedController>(
          *this, events, settingsService, nodeConfigurationService,
          options.telemetryServerUrl ? *options.telemetryServerUrl : telemetryServerUrlSetting(),
          exit_)) {}

AdvancedModule::~AdvancedModule() { dispose(); }

// May be called by the owner and again by the destructor; the flag turns the second call into a
// no-op.
void AdvancedModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  controller_->dispose();
}

void AdvancedModule::load() {
  controller_->init();
  view_->load();
}

void AdvancedModule::viewDidLoad() {
  // Set before the root is told, so a root that asks isLoaded() from that call gets true.
  moduleLoaded_ = true;
  delegate_.advancedModuleDidLoad();
}

std::string AdvancedModule::getLogDir() {
  return qml::url_fromLocalFile(constants::dataPaths().logDir);
}

void AdvancedModule::quit(std::string_view reason) const {
  // Logged first because exit_ normally does not come back.
  kLog.info(reason);
  exit_(0);
}

void AdvancedModule::onFleetSet() { quit("quit the app because of successful fleet change"); }

void AdvancedModule::onBloomLevelSet() {
  quit("quit the app because of successful bloom level change");
}

void AdvancedModule::onZuvoV2LightClientSet() {
  quit("quit the app because of successful ZuvoV2 light client change");
}

}  // namespace velkor::profile_section::advanced
