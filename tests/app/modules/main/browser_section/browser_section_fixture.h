/*
 * Gives browser section tests short access to the shell and its sub-modules in the running app.
 * Each accessor goes through app_ on every call, so the inherited setup must have finished first.
 */
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QVariant>
#include <string>

#include "app/modules/main/browser_section/module.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::boot::test {

// A logged-in app over the stand-in and the browser section its shell built.
class BrowserSectionTest : public SettingsSectionTest {
 protected:
  browser_section::BrowserSectionModule& browser() { return app_->browserSectionModule(); }
  browser_section::ProviderModule& provider() { return browser().providerModule(); }
  browser_section::BookmarkModule& bookmarks() { return browser().bookmarkModule(); }
  browser_section::DappsModule& dapps() { return browser().dappsModule(); }
  browser_section::CurrentAccountModule& currentAccount() {
    return browser().currentAccountModule();
  }
  static QAbstractItemModel* qtModel(const qml::QObject& model) {
    // The cast is unchecked: pass only objects whose Qt side is an item model.
    return static_cast<QAbstractItemModel*>(qtObject(model));
  }
  std::string walletAddress(int index) {
    // An index without an account gives an empty string, which tests should rule out before using
    // the address.
    const auto account = services().walletAccountService.getWalletAccount(index);
    return account == nullptr ? std::string() : account->address;
  }
};

}  // namespace velkor::boot::test
