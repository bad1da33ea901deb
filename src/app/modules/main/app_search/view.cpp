/*
 * Creates the search popup's two list models, publishes them to QML and takes them down again.
 * newView() is the way to a usable view: it constructs the object and then fills in the models,
 * which share one release-later holder. Requests from QML go to the delegate, while the model
 * getters are answered here.
 */
#include "app/modules/main/app_search/view.h"

namespace velkor::app_search {

const qml::BridgedType<AppSearchView>& AppSearchView::bridgedType() {
  using B = qml::BridgedType<AppSearchView>;
  using T = qml::QMetaType;
  using V = AppSearchView;
  // Each property reads through the slot whose name it gives, so those texts must match. Slots
  // given as AppSearchInterface members run on the delegate.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAppSearchCompleted)},
      {B::slot("getSearchResultModel", &V::getSearchResultModel),
       B::slot("getLocationMenuModel", &V::getLocationMenuModel),
       B::slot("prepareLocationMenuModel", &AppSearchInterface::prepareLocationMenuModel),
       B::slot("setSearchLocation", &AppSearchInterface::setSearchLocation,
               {"location", "subLocation"}),
       B::slot("getSearchLocationObject", &AppSearchInterface::getSearchLocationObject),
       B::slot("searchMessages", &AppSearchInterface::searchMessages, {"searchTerm"}),
       B::slot("resultItemClicked", &AppSearchInterface::resultItemClicked, {"itemId"})},
      {B::property("resultModel", T::QVariant, "getSearchResultModel"),
       B::property("locationMenuModel", T::QVariant, "getLocationMenuModel")}};
  return type;
}

std::shared_ptr<AppSearchView> AppSearchView::newView(AppSearchInterface& delegate) {
  auto view = qml::makeBridged<AppSearchView>(delegate);
  view->createModels();
  return view;
}

void AppSearchView::createModels() {
  // Must come first: both models receive this pointer when they are created.
  releaseLater_ = shared_models::ReleaseLater::create();
  searchResultModel_ = ResultModel::newModel(releaseLater_);
  locationMenuModel_ = LocationMenuModel::newModel(releaseLater_);
}

qml::QVariant AppSearchView::getSearchResultModel() const {
  return qml::QVariant(*searchResultModel_);
}

qml::QVariant AppSearchView::getLocationMenuModel() const {
  return qml::QVariant(*locationMenuModel_);
}

void AppSearchView::dispose() noexcept {
  // The null checks cover a view constructed without newView(). The models go before the holder
  // they hand replaced rows to, and the base object goes last.
  if (searchResultModel_ != nullptr) searchResultModel_->dispose();
  if (locationMenuModel_ != nullptr) locationMenuModel_->dispose();
  if (releaseLater_ != nullptr) releaseLater_->dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::app_search
