#include "app/modules/main/node_section/module.h"

#include <cstdlib>

#include "app/global/global_singleton.h"
#include "app/modules/main/io_interface.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::node_section {

NodeSectionModule::NodeSectionModule(
    main_module::MainInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService, node::NodeService& nodeService,
    node_configuration::NodeConfigurationService& nodeConfigurationService, ProcessExit exit,
    ReplyEcho echo)
    : delegate_(delegate),
      controller_(std::make_unique<NodeSectionController>(*this, events, settingsService,
                                                          nodeService, nodeConfigurationService)),
      view_(NodeSectionView::newView(*this, std::move(echo))),
      viewVariant_(*view_),
      exit_(exit ? std::move(exit) : ProcessExit([](int code) { std::exit(code); })) {}

NodeSectionModule::~NodeSectionModule() { dispose(); }

void NodeSectionModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
  controller_->dispose();
}

void NodeSectionModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("nodeModel", viewVariant_);
  controller_->init();
  view_->load();
}

void NodeSectionModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.nodeSectionDidLoad();
}

void NodeSectionModule::exitWhenSaved(bool saved) const {
  // The node takes the option only at its next start.
  if (saved) exit_(0);
}

void NodeSectionModule::setBloomFilterMode(bool enabled) {
  exitWhenSaved(controller_->setBloomFilterMode(enabled));
}

void NodeSectionModule::setBloomLevel(const std::string& level) {
  exitWhenSaved(controller_->setBloomLevel(level));
}

void NodeSectionModule::setV2LightMode(bool enabled) {
  exitWhenSaved(controller_->setV2LightMode(enabled));
}

}  // namespace velkor::node_section
