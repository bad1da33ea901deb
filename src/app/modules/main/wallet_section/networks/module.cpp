/*
 * Links the chain data reached through the controller with the view that QML sees. Data flows down
 * in load and refreshNetworks, which read the test-mode flag and the chains and push both into the
 * view; a tap comes back up through setNetworksState. Standard exceptions from reading or
 * switching chains are logged and stopped here.
 */
#include "app/modules/main/wallet_section/networks/module.h"

#include <exception>

#include "app/global/global_singleton.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger("wallet-section-module");
  return logger;
}

}  // namespace

// The view comes before the variant that wraps it, and the QML name is set last, when view and
// controller both exist. From then on QML can reach the lists, which stay empty until load.
WalletSectionNetworksModule::WalletSectionNetworksModule(
    WalletSectionInterface& delegate, core::EventEmitter& events,
    network::NetworkService& networkService,
    wallet_account::WalletAccountService& walletAccountService,
    settings::SettingsService& settingsService)
    : delegate_(delegate) {
  view_ = WalletSectionNetworksView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<WalletSectionNetworksController>(
      *this, events, networkService, walletAccountService, settingsService);
  global::GlobalSingleton::engine().setRootContextProperty("networksModule", viewVariant_);
}

WalletSectionNetworksModule::~WalletSectionNetworksModule() { dispose(); }

void WalletSectionNetworksModule::load() {
  controller_->init();
  view_->setAreTestNetworksEnabled(controller_->areTestNetworksEnabled());
  std::vector<network::NetworkDtoPtr> networks;
  // A failed read still goes on to view_->load, with no chains, because that call leads back to
  // viewDidLoad and so tells the wallet section that this part is ready.
  try {
    networks = controller_->getNetworks();
  } catch (const std::exception& failure) {
    log().error("chain list unavailable", {{"operation", "load"}, {"error", failure.what()}});
  }
  view_->load(networks);
}

void WalletSectionNetworksModule::checkIfModuleDidLoad() {
  // Set before the callback, so a delegate that asks isLoaded from inside it gets true.
  moduleLoaded_ = true;
  delegate_.networksModuleDidLoad();
}

void WalletSectionNetworksModule::setNetworksState(const std::vector<std::int64_t>& chainIds,
                                                   bool enable) {
  // A chain list that cannot be read leaves the switches as they were.
  try {
    controller_->setNetworksState(chainIds, enable);
  } catch (const std::exception& failure) {
    log().error("switching chains failed",
                {{"operation", "setNetworksState"}, {"error", failure.what()}});
  }
}

void WalletSectionNetworksModule::refreshNetworks() {
  view_->setAreTestNetworksEnabled(controller_->areTestNetworksEnabled());
  // Unlike load, a failed read here keeps the rows on show, because getNetworks throws before
  // setItems is entered.
  try {
    view_->setItems(controller_->getNetworks());
  } catch (const std::exception& failure) {
    log().error("chain list unavailable",
                {{"operation", "refreshNetworks"}, {"error", failure.what()}});
  }
}

void WalletSectionNetworksModule::dispose() {
  // The work is done once, so the destructor's call returns at once after an explicit dispose.
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

}  // namespace velkor::wallet_section
