#include "app/modules/main/browser_section/view.h"

namespace velkor::browser_section {

const qml::BridgedType<BrowserSectionView>& BrowserSectionView::bridgedType() {
  using B = qml::BridgedType<BrowserSectionView>;
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kOpenUrl, {{"url", qml::QMetaType::QString}})},
                      {},
                      {}};
  return type;
}

std::shared_ptr<BrowserSectionView> BrowserSectionView::newView(
    BrowserSectionInterface& delegate) {
  return qml::makeBridged<BrowserSectionView>(delegate);
}

void BrowserSectionView::sendOpenUrlSignal(const std::string& url) const {
  emitSignal(kOpenUrl, {qml::QVariant(url)});
}

}  // namespace velkor::browser_section
