/*
 * Registers the activity controller with QML as a bare type with empty member lists, and creates
 * shared instances of it through the bridge.
 */
#include "app/modules/main/wallet_section/least_send_parts.h"

namespace velkor::wallet_section {

const qml::BridgedType<ActivityController>& ActivityController::bridgedType() {
  using B = qml::BridgedType<ActivityController>;
  static const B type{"ActivityController", qml::QObject::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<ActivityController> ActivityController::newController() {
  return qml::makeBridged<ActivityController>();
}

}  // namespace velkor::wallet_section
