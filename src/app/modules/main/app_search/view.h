/*
 * Declares the QML-facing object of the app search, which ties two list models to the module
 * behind it. Requests travel from QML through the delegate to the module; results travel back
 * through the models, with appSearchCompleted as the signal.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/app_search/io_interface.h"
#include "app/modules/main/app_search/location_menu_model.h"
#include "app/modules/main/app_search/result_model.h"
#include "app/modules/shared_models/release_later.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::app_search {

// `appSearchModule` of "mainModule": the message search popup's models and
// requests. Owned by the app search module; GUI thread only.
class AppSearchView : public qml::Bridged<AppSearchView> {
 public:
  // Used both to register the signal and to emit it, so the two names cannot drift apart.
  static constexpr std::string_view kAppSearchCompleted = "appSearchCompleted";

  [[nodiscard]] static const qml::BridgedType<AppSearchView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] AppSearchInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<AppSearchView> newView(AppSearchInterface& delegate);

  // Leaves the model pointers null; use newView(), since the accessors below dereference them
  // unchecked.
  explicit AppSearchView(AppSearchInterface& delegate) : delegate_(delegate) {}
  [[nodiscard]] std::string_view logTopic() const override { return "app-search-module"; }

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;

  [[nodiscard]] ResultModel& searchResultModel() const { return *searchResultModel_; }
  [[nodiscard]] LocationMenuModel& locationMenuModel() const { return *locationMenuModel_; }
  [[nodiscard]] shared_models::ReleaseLater& releaseLater() const { return *releaseLater_; }
  void emitAppSearchCompletedSignal() const { emitSignal(kAppSearchCompleted); }

  // QML.
  [[nodiscard]] qml::QVariant getSearchResultModel() const;
  [[nodiscard]] qml::QVariant getLocationMenuModel() const;

 private:
  void createModels();

  // Not owned; it must outlive the view.
  AppSearchInterface& delegate_;
  // Declared before the models, so the view lets go of its share after theirs.
  shared_models::ReleaseLaterPtr releaseLater_;
  ResultModelPtr searchResultModel_;
  LocationMenuModelPtr locationMenuModel_;
};

}  // namespace velkor::app_search
