#include "app/modules/main/browser_section/view.h"

#include <cstdlib>

#include "app/modules/main/browser_section/provider/page_gate.h"

namespace velkor::browser_section {

const qml::BridgedType<BrowserSectionView>& BrowserSectionView::bridgedType() {
  using B = qml::BridgedType<BrowserSectionView>;
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kOpenUrl, {{"url", qml::QMetaType::QString}})},
                      {B::slot("homePage", &BrowserSectionView::homePage)},
                      {B::property("homePage", qml::QMetaType::QString, "homePage")}};
  return type;
}

std::shared_ptr<BrowserSectionView> BrowserSectionView::newView(BrowserSectionInterface& delegate) {
  return qml::makeBridged<BrowserSectionView>(delegate);
}

BrowserSectionView::BrowserSectionView(BrowserSectionInterface& delegate) : delegate_(delegate) {
  const char* home = std::getenv("VELKOR_DAPP_URL");
  if (home != nullptr && isLoadableUrl(home)) homePage_ = home;
}

void BrowserSectionView::sendOpenUrlSignal(const std::string& url) const {
  emitSignal(kOpenUrl, {qml::QVariant(url)});
}

}  // namespace velkor::browser_section
