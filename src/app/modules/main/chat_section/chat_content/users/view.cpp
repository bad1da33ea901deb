/*
 * Holds two member models for QML: the list itself, filled by the module, and a working copy the
 * user edits. An edit starts with resetTemporaryModel, goes on with appends and removals on the
 * copy, and ends in updateGroupMembers, which sends the differences to the delegate. The list
 * itself is not changed by an edit.
 */
#include "app/modules/main/chat_section/chat_content/users/view.h"

#include <algorithm>

#include "app/modules/main/chat_section/chat_content/users/io_interface.h"

namespace velkor::chat_section {

const qml::BridgedType<UsersView>& UsersView::bridgedType() {
  using B = qml::BridgedType<UsersView>;
  using V = UsersView;
  // Built once, on the first call. Properties name their getters as strings, which must match the
  // slot names registered above them.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kTemporaryModelChanged)},
      {B::slot("getModel", &V::getModel), B::slot("getTemporaryModel", &V::getTemporaryModel),
       B::slot("resetTemporaryModel", &V::resetTemporaryModel),
       B::slot("appendTemporaryModel", &V::appendTemporaryModel, {"pubKey", "displayName"}),
       B::slot("removeFromTemporaryModel", &V::removeFromTemporaryModel, {"pubKey"}),
       B::slot("updateGroupMembers", &V::updateGroupMembers)},
      {B::property("model", qml::QMetaType::QVariant, "getModel", {}, kModelChanged),
       B::property("temporaryModel", qml::QMetaType::QVariant, "getTemporaryModel", {},
                   kTemporaryModelChanged)}};
  return type;
}

std::shared_ptr<UsersView> UsersView::newView(UsersInterface& delegate) {
  return qml::makeBridged<UsersView>(delegate);
}

UsersView::UsersView(UsersInterface& delegate)
    : delegate_(delegate),
      model_(shared_models::MemberModel::newModel()),
      modelVariant_(*model_),
      temporaryModel_(shared_models::MemberModel::newModel()),
      temporaryVariant_(*temporaryModel_) {}

UsersView::~UsersView() { disposeView(); }

// Reached from the module's dispose and again from the destructor, so the flag lets only the first
// call through. The base's dispose comes last, after the models and the variants wrapping them.
void UsersView::disposeView() noexcept {
  if (disposed_) return;
  disposed_ = true;
  model_->dispose();
  modelVariant_.dispose();
  temporaryModel_->dispose();
  temporaryVariant_.dispose();
  dispose();
}

void UsersView::load() { delegate_.viewDidLoad(); }

// Starts an edit from the members now listed, dropping what was picked earlier.
void UsersView::resetTemporaryModel() { temporaryModel_->setItems(model_->getItems()); }

void UsersView::appendTemporaryModel(const std::string& pubKey, const std::string& displayName) {
  // Picked twice, a member would be asked for twice.
  if (temporaryModel_->findIndexForMember(pubKey) != -1) return;
  temporaryModel_->addItem(shared_models::initMemberItem(pubKey, displayName));
}

void UsersView::removeFromTemporaryModel(const std::string& pubKey) {
  temporaryModel_->removeItemById(pubKey);
}

// Needs a working copy prepared by resetTemporaryModel, since any listed member missing from it
// counts as removed. With A, B, C listed and B, C, D in the copy, D is added and A removed.
void UsersView::updateGroupMembers() {
  const auto current = model_->getItemIds();
  const auto edited = temporaryModel_->getItemIds();
  // The predicate refers to the list without copying it, so current and edited must outlive its
  // use.
  const auto absentFrom = [](const std::vector<std::string>& list) {
    return [&list](const std::string& key) {
      return std::find(list.begin(), list.end(), key) == list.end();
    };
  };
  std::vector<std::string> added;
  std::copy_if(edited.begin(), edited.end(), std::back_inserter(added), absentFrom(current));
  std::vector<std::string> removed;
  std::copy_if(current.begin(), current.end(), std::back_inserter(removed), absentFrom(edited));
  // Both differences are complete before either call, so a list changed by the additions cannot
  // alter the removals. An unchanged copy asks for nothing.
  if (!added.empty()) delegate_.addGroupMembers(added);
  if (!removed.empty()) delegate_.removeGroupMembers(removed);
}

}  // namespace velkor::chat_section
