#include "app/modules/main/profile_section/about/view.h"

namespace velkor::profile_section {

const qml::BridgedType<AboutView>& AboutView::bridgedType() {
  using B = qml::BridgedType<AboutView>;
  using T = qml::QMetaType;
  using V = AboutView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAppVersionFetched,
                 {{"available", T::Bool}, {"version", T::QString}, {"url", T::QString}}),
       B::signal(kFetchingChanged), B::signal(kUpdateCheckFailed)},
      {B::slot("getCurrentVersion", &AboutInterface::getAppVersion),
       B::slot("nodeVersion", &AboutInterface::getNodeVersion),
       B::slot("checkForUpdates", &V::checkForUpdates), B::slot("getFetching", &V::getFetching)},
      {B::property("fetching", T::Bool, "getFetching", {}, kFetchingChanged)}};
  return type;
}

std::shared_ptr<AboutView> AboutView::newView(AboutInterface& delegate) {
  return qml::makeBridged<AboutView>(delegate);
}

void AboutView::setFetching(bool value) {
  fetching_ = value;
  emitSignal(kFetchingChanged);
}

void AboutView::versionFetched(bool available, const std::string& version, const std::string& url) {
  setFetching(false);
  emitSignal(kAppVersionFetched,
             {qml::QVariant(available), qml::QVariant(version), qml::QVariant(url)});
}

void AboutView::updateCheckFailed() {
  setFetching(false);
  emitSignal(kUpdateCheckFailed);
}

void AboutView::checkForUpdates() {
  setFetching(true);
  delegate_.checkForUpdates();
}

}  // namespace velkor::profile_section
