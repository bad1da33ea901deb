/*
 * Exposes the language list and the current language to QML, passing change requests to the
 * delegate without altering its own state. The module sets the language at load and again on each
 * announced change.
 */
#include "app/modules/main/profile_section/language/view.h"

namespace velkor::profile_section {

const qml::BridgedType<LanguageView>& LanguageView::bridgedType() {
  using B = qml::BridgedType<LanguageView>;
  using T = qml::QMetaType;
  using V = LanguageView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kLanguageChanged)},
      {B::slot("getModel", &V::getModel),
       B::slot("changeLanguage", &LanguageInterface::changeLanguage, {"language"}),
       B::slot("getLanguage", &V::getLanguage)},
      {B::property("model", T::QVariant, "getModel"),
       B::property("currentLanguage", T::QString, "getLanguage", {}, kLanguageChanged)}};
  return type;
}

std::shared_ptr<LanguageView> LanguageView::newView(LanguageInterface& delegate) {
  return qml::makeBridged<LanguageView>(delegate);
}

LanguageView::LanguageView(LanguageInterface& delegate)
    : delegate_(delegate), model_(LanguageModel::newModel()), modelVariant_(*model_) {}

void LanguageView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  qml::QObject::dispose();
  model_->dispose();
  modelVariant_.dispose();
}

void LanguageView::setLanguage(const std::string& language) {
  // An unchanged code emits nothing, so bindings are not re-evaluated for no reason. The member
  // starts empty, so the first non-empty code is always announced.
  if (language == currentLanguage_) return;
  currentLanguage_ = language;
  emitSignal(kLanguageChanged);
}

}  // namespace velkor::profile_section
