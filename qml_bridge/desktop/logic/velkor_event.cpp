/*
 * Owns one application event filter: for URL schemes, launcher activation or the system theme.
 * Each factory calls its matching setup, which creates a filter only while no handle is held, so
 * one object has one filter at a time.
 */
#include "qml_bridge/desktop/velkor_event.h"

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::qml {

VelkorEvent::~VelkorEvent() { dispose(); }

std::shared_ptr<VelkorEvent> VelkorEvent::newVelkorUrlSchemeEventObject() {
  auto filter = std::make_shared<VelkorEvent>();
  filter->setupUrlSchemeEventObject();
  return filter;
}

std::shared_ptr<VelkorEvent> VelkorEvent::newVelkorDockShowAppEventObject(void* engine) {
  auto filter = std::make_shared<VelkorEvent>();
  filter->setupDockShowAppEventObject(engine);
  return filter;
}

std::shared_ptr<VelkorEvent> VelkorEvent::newVelkorOSThemeEventObject(void* engine) {
  auto filter = std::make_shared<VelkorEvent>();
  filter->setupOSThemeEventObject(engine);
  return filter;
}

void VelkorEvent::setupUrlSchemeEventObject() {
  if (vptr() == nullptr) {
    adoptQtObject(qb_event_create_urlSchemeEvent());
  }
}

void VelkorEvent::setupDockShowAppEventObject(void* engine) {
  if (vptr() == nullptr) {
    // The flat side checks the engine's class. With a null engine the filter is still made, but it
    // finds no main window.
    adoptQtObject(qb_event_create_showAppEvent(engine));
  }
}

void VelkorEvent::setupOSThemeEventObject(void* engine) {
  if (vptr() == nullptr) {
    adoptQtObject(qb_event_create_osThemeEvent(engine));
  }
}

void VelkorEvent::dispose() noexcept {
  if (vptr() != nullptr) {
    qb_event_delete(vptr());
    // Clearing the handle makes a second dispose() do nothing, as when the destructor follows an
    // explicit call.
    adoptQtObject(nullptr);
  }
}

}  // namespace velkor::qml
