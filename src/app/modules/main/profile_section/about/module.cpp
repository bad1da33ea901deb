#include "app/modules/main/profile_section/about/module.h"

#include "app/global/global_singleton.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::profile_section {

AboutModule::AboutModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                         about::AboutService& aboutService)
    : delegate_(delegate),
      controller_(std::make_unique<AboutController>(*this, events, aboutService)),
      view_(AboutView::newView(*this)),
      viewVariant_(*view_) {
  global::GlobalSingleton::engine().setRootContextProperty("aboutModule", viewVariant_);
}

AboutModule::~AboutModule() { dispose(); }

void AboutModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void AboutModule::load() {
  view_->load();
  controller_->init();
}

void AboutModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.aboutModuleDidLoad();
}

void AboutModule::versionFetched(bool available, const std::string& version,
                                 const std::string& url) {
  view_->versionFetched(available, version, url);
}

void AboutModule::checkForUpdates() {
  if (!controller_->checkForUpdates()) view_->updateCheckFailed();
}

}  // namespace velkor::profile_section
