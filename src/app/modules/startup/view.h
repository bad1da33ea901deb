#pragma once

#include <cstdint>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::startup {

// The application states the screens switch on.
enum class AppState : std::int64_t { StartupState = 0, AppLoadingState = 1, MainAppState = 2 };

// What QML sees of the startup module as "startupModule": which part of the
// application the screens show and the sign that the start-up screens are
// up. Owned by the startup module; GUI thread only.
class View : public qml::Bridged<View> {
 public:
  [[nodiscard]] static const qml::BridgedType<View>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  [[nodiscard]] std::int64_t getAppState() const { return static_cast<std::int64_t>(appState_); }
  void setAppState(AppState state);
  void emitStartUpUIRaisedSignal() const { emitSignal("startUpUIRaised"); }

 private:
  AppState appState_ = AppState::StartupState;
};

}  // namespace velkor::startup
