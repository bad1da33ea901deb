#pragma once

#include <memory>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// The logic's handle on one application-wide event filter: the URL-scheme
// filter (signal "urlActivated(QString)"), the launcher re-activation filter
// or the system-theme filter. The entry installs it on the GUI application
// and disposes of it at shutdown. `engine` is the Qt engine behind the
// logic's engine handle; the filters do not own it.
class VelkorEvent : public QObject {
 public:
  VelkorEvent() = default;
  ~VelkorEvent() override;

  [[nodiscard]] static std::shared_ptr<VelkorEvent> newVelkorUrlSchemeEventObject();
  [[nodiscard]] static std::shared_ptr<VelkorEvent> newVelkorDockShowAppEventObject(void* engine);
  [[nodiscard]] static std::shared_ptr<VelkorEvent> newVelkorOSThemeEventObject(void* engine);

  // Each creates its filter once; later calls do nothing.
  void setupUrlSchemeEventObject();
  void setupDockShowAppEventObject(void* engine);
  void setupOSThemeEventObject(void* engine);
  // A filter needs its kind: the plain form creates nothing.
  void setup() override {}

  // Takes the filter off the application and deletes it at once; a second
  // call does nothing. Stands for `delete`.
  void dispose() noexcept;
};

}  // namespace velkor::qml
