#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>

#include "qml_bridge/logic/q_abstract_item_model.h"

namespace velkor::qml {

// The base of every list model: one column at the root, nothing below a row.
// A model overrides at least rowCount, data and roleNames.
class QAbstractListModel : public QAbstractItemModel {
 public:
  [[nodiscard]] static const QMetaObject& staticMetaObject();
  [[nodiscard]] const QMetaObject& metaObject() const override;
  // Creates the Qt list model from metaObject() with this object behind it.
  // The list answers the type keeps (see keepListAnswersOf) the Qt side
  // gives itself, without asking this object.
  void setup() override;

  [[nodiscard]] int columnCount(const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;

  // Records which of columnCount, index and parent the model type T leaves
  // to this base, before setup(): a view asks index() once per row it shows,
  // and the list's own answer needs only the row count from the logic. Qt's
  // data() questions then reach T's data() through T. Bridged<T, ...> calls
  // it with the most derived type; the first call counts. A model set up
  // without it is asked every question through the base.
  template <class T>
  void keepListAnswersOf() noexcept;

 private:
  struct KeptAnswers {
    bool known = false;
    bool columnCount = false;
    bool index = false;
    bool parent = false;
    // The data entry typed for the model's own class.
    decltype(QbQAbstractItemModelCallbacks::data) data = nullptr;
  };
  KeptAnswers kept_;
};

namespace detail {

// Naming an overridden member through the model type yields a pointer to a
// member of the overriding class; a kept one still points into the list
// base. A type hiding the name with other overloads counts as overriding.
template <class T>
inline constexpr bool keepsListColumnCount = requires {
  { &T::columnCount } -> std::same_as<int (QAbstractListModel::*)(const QModelIndex&) const>;
};
template <class T>
inline constexpr bool keepsListIndex = requires {
  {
    &T::index
    } -> std::same_as<QModelIndex (QAbstractListModel::*)(int, int, const QModelIndex&) const>;
};
template <class T>
inline constexpr bool keepsListParent = requires {
  { &T::parent } -> std::same_as<QModelIndex (QAbstractListModel::*)(const QModelIndex&) const>;
};

}  // namespace detail

template <class T>
void QAbstractListModel::keepListAnswersOf() noexcept {
  static_assert(std::derived_from<T, QAbstractListModel>);
  if (kept_.known) return;
  // A model of a class derived from T (set up, as every model, after it is
  // made) keeps the virtual call to its own data().
  decltype(KeptAnswers::data) data = &detail::exactDataCallback<T>;
  if constexpr (!std::is_final_v<T>) {
    if (typeid(*this) != typeid(T)) data = &detail::typedDataCallback<T>;
  }
  kept_ = KeptAnswers{true, detail::keepsListColumnCount<T>, detail::keepsListIndex<T>,
                      detail::keepsListParent<T>, data};
}

}  // namespace velkor::qml
