/*
 * Assembles the browser section from provider, bookmark, dapps and current account sub-modules.
 * The constructor gives the permissions service a way to resolve bare hosts and then creates the
 * sub-modules; load() starts them, then its own view. checkIfModuleDidLoad() passes the news up
 * once all four report loaded, and dispose() takes the resolver back before tearing the parts
 * down.
 */
#include "app/modules/main/browser_section/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/browser_section/host_origin.h"
#include "app/modules/main/io_interface.h"
#include "app_service/service/bookmarks/service.h"
#include "app_service/service/dapp_permissions/service.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::browser_section {

BrowserSectionModule::BrowserSectionModule(main_module::MainInterface& delegate,
                                           const BrowserSectionServices& services)
    : delegate_(delegate),
      events_(services.events),
      dappPermissionsService_(services.dappPermissionsService),
      view_(BrowserSectionView::newView(*this)),
      viewVariant_(*view_) {
  // Grants older versions kept under a bare host go to the one origin on that
  // host that the browser is known to have opened: a bookmark or the home page.
  dappPermissionsService_.setHostOriginResolver(
      [&bookmarks = services.bookmarkService, home = view_->homePage()](const std::string& host) {
        // Bookmarks are read on each call, so later additions count, while the home page is the
        // value captured when the module was built.
        std::vector<std::string> opened{home};
        for (const auto& bookmark : bookmarks.getBookmarks()) opened.push_back(bookmark.url);
        return originOfHost(host, opened);
      });
  // Created after the resolver is set, so a sub-module that uses the permissions service from its
  // constructor already finds it in place.
  providerModule_ = std::make_unique<ProviderModule>(
      *this, events_, services.settingsService, services.networkService, services.providerService,
      services.dappPermissionsService, services.tokenService, services.transactionService);
  bookmarkModule_ = std::make_unique<BookmarkModule>(*this, events_, services.bookmarkService);
  dappsModule_ = std::make_unique<DappsModule>(*this, services.dappPermissionsService,
                                               services.walletAccountService);
  currentAccountModule_ = std::make_unique<CurrentAccountModule>(
      *this, events_, services.walletAccountService, services.networkService, services.tokenService,
      services.currencyService);
}

BrowserSectionModule::~BrowserSectionModule() { dispose(); }

void BrowserSectionModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("browserSection", viewVariant_);
  currentAccountModule_->load();
  providerModule_->load();
  bookmarkModule_->load();
  dappsModule_->load();
  view_->load();
}

void BrowserSectionModule::checkIfModuleDidLoad() {
  // With three of the four loaded, this returns without telling the delegate; the check has to run
  // again after the last one loads.
  if (!providerModule_->isLoaded() || !bookmarkModule_->isLoaded() || !dappsModule_->isLoaded() ||
      !currentAccountModule_->isLoaded()) {
    return;
  }
  moduleLoaded_ = true;
  delegate_.browserSectionDidLoad();
}

void BrowserSectionModule::onActivated() {
  // Only these two are told of activation; the dapps module uses it to fill its list the first
  // time.
  bookmarkModule_->onActivated();
  dappsModule_->onActivated();
}

void BrowserSectionModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The resolver holds a reference to the bookmark service, so it is withdrawn here rather than
  // left behind in a service this module does not own.
  dappPermissionsService_.setHostOriginResolver({});
  view_->dispose();
  viewVariant_.dispose();
  providerModule_->dispose();
  bookmarkModule_->dispose();
  dappsModule_->dispose();
  currentAccountModule_->dispose();
}

}  // namespace velkor::browser_section
