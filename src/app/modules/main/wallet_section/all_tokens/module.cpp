/*
 * Builds the view and controller, publishes the view to QML and carries requests and answers
 * between them. Construction only wires the parts; load makes them visible and starts the
 * subscriptions, and dispose takes them down in the opposite direction.
 */
#include "app/modules/main/wallet_section/all_tokens/module.h"

#include "app/global/global_singleton.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

AllTokensModule::AllTokensModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                                 token::TokenService& tokenService,
                                 wallet_account::WalletAccountService& walletAccountService)
    : delegate_(delegate), events_(events) {
  view_ = AllTokensView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ =
      std::make_unique<AllTokensController>(*this, events, tokenService, walletAccountService);
}

AllTokensModule::~AllTokensModule() { dispose(); }

void AllTokensModule::load() {
  // The context property is set before the view loads, so QML can resolve the name by the time the
  // section hears that this module is ready.
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionAllTokens", viewVariant_);
  controller_->init();
  view_->load();
}

void AllTokensModule::viewDidLoad() {
  // Set before the call to the section, so that isLoaded already returns true if the section
  // checks it inside the callback.
  moduleLoaded_ = true;
  delegate_.allTokensModuleDidLoad();
}

void AllTokensModule::getHistoricalDataForToken(const std::string& symbol,
                                                const std::string& currency) {
  // One call from QML becomes five requests, with ranges 0, 1, 2, 3 and 4. Their answers come back
  // separately, each through tokenHistoricalDataResolved.
  for (std::int64_t range = 0; range < kMarketRanges; ++range) {
    controller_->getHistoricalDataForToken(symbol, currency, range);
  }
}

void AllTokensModule::fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                                           const std::string& tokenSymbol,
                                                           const std::string& currencySymbol,
                                                           std::int64_t timeIntervalEnum) {
  if (!controller_->fetchHistoricalBalanceForTokenAsJson(address, tokenSymbol, currencySymbol,
                                                         timeIntervalEnum)) {
    // No request went out: the chart must not wait for an answer.
    logging::Logger("wallet-section-module")
        .warn("unknown balance history interval", {{"timeInterval", timeIntervalEnum}});
    view_->setBalanceHistoryIsLoading(false);
  }
}

void AllTokensModule::dispose() {
  // The destructor calls dispose too, so after an explicit dispose the second run has to stop here
  // and not release things twice.
  if (disposed_) return;
  disposed_ = true;
  // Subscriptions go first, so that no answer can reach the view while it is being released. The
  // variant goes before the view it refers to.
  controller_->dispose();
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section
