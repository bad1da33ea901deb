#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/sync/io_interface.h"
#include "app/modules/main/profile_section/sync/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::sync {

// "syncModule" of the settings root for QML: the history nodes, the active
// one, pinning and automatic selection, a custom node and the use of history
// nodes. Owned by the page module; GUI thread only.
class SyncView : public qml::Bridged<SyncView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kActiveMailserverChanged = "activeMailserverChanged";
  static constexpr std::string_view kUseMailserversChanged = "useMailserversChanged";

  [[nodiscard]] static const qml::BridgedType<SyncView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] SyncInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<SyncView> newView(SyncInterface& delegate);

  explicit SyncView(SyncInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] SyncModel& model() const { return *model_; }
  // Stores a newly reported active node; only a change is announced.
  void onActiveMailserverSet(const std::string& nodeAddress);
  void emitUseMailserversChanged() { emitSignal(kUseMailserversChanged, {}); }

  // Slots.
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] std::string getActiveMailserver() const { return activeMailserver_; }

 private:
  SyncInterface& delegate_;
  std::string activeMailserver_;
  std::shared_ptr<SyncModel> model_;
  qml::QVariant modelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::sync
