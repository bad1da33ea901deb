#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/mondrel/io_interface.h"
#include "app/modules/shared_models/mondrel_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::mondrel_settings {

// "mondrelModule" of the settings root for QML: the card lists, the running
// popup's view and the twelve requests that start a popup flow, all handed
// to the page module. The details list is made the first time it is filled
// and then kept, so QML holds one object across key uids. Owned by the page
// module; GUI thread only.
class MondrelSettingsView : public qml::Bridged<MondrelSettingsView> {
 public:
  static constexpr std::string_view kSharedModuleBusy = "sharedModuleBusy";
  static constexpr std::string_view kDisplayMondrelSharedModuleFlow =
      "displayMondrelSharedModuleFlow";
  static constexpr std::string_view kDestroyMondrelSharedModuleFlow =
      "destroyMondrelSharedModuleFlow";
  static constexpr std::string_view kMondrelModelChanged = "mondrelModelChanged";
  static constexpr std::string_view kMondrelDetailsModelChanged = "mondrelDetailsModelChanged";

  [[nodiscard]] static const qml::BridgedType<MondrelSettingsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] MondrelSettingsInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override {
    return "profile-section-profile-module";
  }
  [[nodiscard]] static std::shared_ptr<MondrelSettingsView> newView(
      MondrelSettingsInterface& delegate);

  explicit MondrelSettingsView(MondrelSettingsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  void emitSharedModuleBusy() { emitSignal(kSharedModuleBusy); }
  void emitDisplayMondrelSharedModuleFlow() { emitSignal(kDisplayMondrelSharedModuleFlow); }
  void emitDestroyMondrelSharedModuleFlow() { emitSignal(kDestroyMondrelSharedModuleFlow); }
  [[nodiscard]] shared_models::MondrelModel& mondrelModel() const { return *mondrelModel_; }
  // Null until first filled.
  [[nodiscard]] shared_models::MondrelModel* mondrelDetailsModel() const {
    return mondrelDetailsModel_.get();
  }
  void setMondrelItems(const std::vector<shared_models::MondrelItemPtr>& items);
  void createModelAndSetMondrelDetailsItems(
      const std::vector<shared_models::MondrelItemPtr>& items);

  // ---- slots ----
  [[nodiscard]] qml::QVariant getMondrelModel() const { return mondrelModelVariant_; }
  // An empty variant until the details list exists.
  [[nodiscard]] qml::QVariant getMondrelDetailsModel() const;

 private:
  MondrelSettingsInterface& delegate_;
  shared_models::MondrelModelPtr mondrelModel_;
  qml::QVariant mondrelModelVariant_;
  shared_models::MondrelModelPtr mondrelDetailsModel_;
  std::unique_ptr<qml::QVariant> mondrelDetailsModelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::mondrel_settings
