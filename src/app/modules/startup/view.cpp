#include "app/modules/startup/view.h"

namespace velkor::startup {

const qml::BridgedType<View>& View::bridgedType() {
  using B = qml::BridgedType<View>;
  static const B type{
      "StartupView",
      qml::QObject::staticMetaObject(),
      {B::signal("appStateChanged"), B::signal("startUpUIRaised")},
      {B::slot("getAppState", &View::getAppState)},
      {B::property("appState", qml::QMetaType::Int, "getAppState", "", "appStateChanged")}};
  return type;
}

void View::setAppState(AppState state) {
  if (appState_ == state) return;
  appState_ = state;
  emitSignal("appStateChanged");
}

}  // namespace velkor::startup
