/*
 * Builds the view and the controller, publishes the view to QML and ties their lifetimes together.
 * Loading runs from the controller's subscriptions to the view, which calls back viewDidLoad, and
 * that informs the main module.
 */
#include "app/modules/main/network_connection/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/io_interface.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::network_connection_module {

NetworkConnectionModule::NetworkConnectionModule(
    main_module::MainInterface& delegate, core::EventEmitter& events,
    network_connection::NetworkConnectionService& service, node::NodeService& nodeService)
    : delegate_(delegate),
      view_(NetworkConnectionView::newView(*this)),
      viewVariant_(*view_),
      controller_(
          std::make_unique<NetworkConnectionController>(*this, events, service, nodeService)) {
  global::GlobalSingleton::engine().setRootContextProperty("networkConnectionModule", viewVariant_);
}

NetworkConnectionModule::~NetworkConnectionModule() { dispose(); }

void NetworkConnectionModule::dispose() {
  // The destructor calls dispose again after an explicit call, so the second pass must do nothing.
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  controller_->dispose();
}

void NetworkConnectionModule::load() {
  // Subscribing comes first, so the handlers are in place before the main module hears that
  // loading is done.
  controller_->init();
  view_->load();
}

void NetworkConnectionModule::viewDidLoad() {
  // Set before the delegate is told, so isLoaded already answers true inside that callback.
  moduleLoaded_ = true;
  delegate_.networkConnectionModuleDidLoad();
}

}  // namespace velkor::network_connection_module
