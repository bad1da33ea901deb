#include "app/modules/startup/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/startup/view.h"

namespace velkor::startup {

Module::Module(DelegateInterface& delegate)
    : delegate_(delegate), view_(qml::makeBridged<View>()), viewVariant_(*view_) {}

Module::~Module() { dispose(); }

void Module::load() {
  global::GlobalSingleton::setRootContextProperty("startupModule", viewVariant_);
  delegate_.startupDidLoad();
}

void Module::startUpUIRaised() {
  if (view_ != nullptr) view_->emitStartUpUIRaisedSignal();
}

void Module::moveToAppState() {
  if (view_ != nullptr) view_->setAppState(AppState::MainAppState);
}

void Module::dispose() noexcept {
  if (view_ == nullptr) return;
  global::GlobalSingleton::setRootContextProperty("startupModule", qml::QVariant());
  viewVariant_.dispose();
  view_->dispose();
  view_.reset();
}

}  // namespace velkor::startup
