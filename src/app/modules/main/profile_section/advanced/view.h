#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/advanced/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::advanced {

// "advancedModule" of the settings root for QML: the fleet, the bloom level,
// the light client, telemetry, automatic messages, debug logging, the
// version-2 store and the kept log files, the log folder, the section toggles
// and the developer features. Holds no value: every read and request goes to
// the page module. Owned by the page module; GUI thread only.
class AdvancedView : public qml::Bridged<AdvancedView> {
 public:
  static constexpr std::string_view kFleetChanged = "fleetChanged";
  static constexpr std::string_view kBloomLevelChanged = "bloomLevelChanged";
  static constexpr std::string_view kZuvoV2LightClientEnabledChanged =
      "zuvoV2LightClientEnabledChanged";
  static constexpr std::string_view kIsTelemetryEnabledChanged = "isTelemetryEnabledChanged";
  static constexpr std::string_view kIsAutoMessageEnabledChanged = "isAutoMessageEnabledChanged";
  static constexpr std::string_view kIsDebugEnabledChanged = "isDebugEnabledChanged";
  static constexpr std::string_view kIsZuvoV2StoreEnabledChanged = "isZuvoV2StoreEnabledChanged";
  static constexpr std::string_view kLogMaxBackupsChanged = "logMaxBackupsChanged";

  [[nodiscard]] static const qml::BridgedType<AdvancedView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] AdvancedInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override {
    return "profile-section-advanced-module";
  }
  [[nodiscard]] static std::shared_ptr<AdvancedView> newView(AdvancedInterface& delegate);

  explicit AdvancedView(AdvancedInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void emitTelemetryEnabledSignal() { emitSignal(kIsTelemetryEnabledChanged); }
  void emitAutoMessageEnabledSignal() { emitSignal(kIsAutoMessageEnabledChanged); }
  void emitZuvoV2StoreEnabledSignal() { emitSignal(kIsZuvoV2StoreEnabledChanged); }
  void isDebugEnabledChanged() { emitSignal(kIsDebugEnabledChanged); }
  void logMaxBackupsChanged() { emitSignal(kLogMaxBackupsChanged); }

 private:
  AdvancedInterface& delegate_;
};

}  // namespace velkor::profile_section::advanced
