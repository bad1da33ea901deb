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
  [[nodiscard]] bool isAutomaticSelection() { return delegate_.isAutomaticSelection(); }
  [[nodiscard]] std::string getActiveMailserver() const { return activeMailserver_; }
  void setActiveMailserver(const std::string& mailserverID) {
    delegate_.setActiveMailserver(mailserverID);
  }
  [[nodiscard]] std::string getMailserverNameForNodeAddress(const std::string& nodeAddress) {
    return delegate_.getMailserverNameForNodeAddress(nodeAddress);
  }
  // "" when stored, else the reason in words.
  std::string saveNewMailserver(const std::string& name, const std::string& address) {
    return delegate_.saveNewMailserver(name, address);
  }
  void enableAutomaticSelection(bool value) { delegate_.enableAutomaticSelection(value); }
  [[nodiscard]] bool getUseMailservers() { return delegate_.getUseMailservers(); }
  void setUseMailservers(bool value) { delegate_.setUseMailservers(value); }

 private:
  SyncInterface& delegate_;
  std::string activeMailserver_;
  std::shared_ptr<SyncModel> model_;
  qml::QVariant modelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::sync
