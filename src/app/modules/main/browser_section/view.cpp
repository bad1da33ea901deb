/*
 * Gives the browser screens their start page, the place of their web storage and a signal to open
 * an address. The start page is chosen once, at construction, while the storage path and name are
 * worked out from the logged-in profile at each call.
 */
#include "app/modules/main/browser_section/view.h"

#include <cstdlib>

#include "app/global/global_singleton.h"
#include "app/global/safe_file_name.h"
#include "app/global/user_profile.h"
#include "app/modules/main/browser_section/provider/page_gate.h"
#include "app/modules/main/browser_section/web_storage.h"
#include "constants/process_values.h"

namespace velkor::browser_section {

const qml::BridgedType<BrowserSectionView>& BrowserSectionView::bridgedType() {
  using B = qml::BridgedType<BrowserSectionView>;
  // The properties have no setter and name no change signal, so QML is not told when a login
  // changes the storage values.
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kOpenUrl, {{"url", qml::QMetaType::QString}})},
                      {B::slot("homePage", &BrowserSectionView::homePage),
                       B::slot("storagePath", &BrowserSectionView::storagePath),
                       B::slot("storageName", &BrowserSectionView::storageName)},
                      {B::property("homePage", qml::QMetaType::QString, "homePage"),
                       B::property("storagePath", qml::QMetaType::QString, "storagePath"),
                       B::property("storageName", qml::QMetaType::QString, "storageName")}};
  return type;
}

std::shared_ptr<BrowserSectionView> BrowserSectionView::newView(BrowserSectionInterface& delegate) {
  return qml::makeBridged<BrowserSectionView>(delegate);
}

BrowserSectionView::BrowserSectionView(BrowserSectionInterface& delegate) : delegate_(delegate) {
  const char* home = std::getenv("VELKOR_DAPP_URL");
  // The null test must come first, as getenv gives null for an unset variable. The text is copied,
  // so later changes to the environment have no effect.
  if (home != nullptr && isLoadableUrl(home)) homePage_ = home;
}

std::string BrowserSectionView::storagePath() const {
  return webStorageFolder(constants::dataPaths().appDataDir,
                          global::GlobalSingleton::userProfile().getKeyUid());
}

std::string BrowserSectionView::storageName() const {
  // The key uid is encoded so that it can serve as a single file name.
  return global::encodeFileNameComponent(global::GlobalSingleton::userProfile().getKeyUid());
}

void BrowserSectionView::sendOpenUrlSignal(const std::string& url) const {
  emitSignal(kOpenUrl, {qml::QVariant(url)});
}

}  // namespace velkor::browser_section
