#pragma once

#include <cstddef>
#include <span>

#include "qml_bridge/logic/q_abstract_list_model.h"
#include "qml_bridge/logic/role_table.h"

namespace velkor::qml {

// The base of a list model whose roles are one table: data() and
// roleNames() walk the table, so a model names each role once. `Model`
// gives the table and its rows:
//
//   static qml::RoleTable<Row> roles();   // its role table (role_table.h)
//   const Row* rowAt(int row) const;      // null outside the list (qml::rowIn)
//
// rowAt may instead answer any value that tests false for no row and gives
// the row with `*`, such as the std::optional<qml::Cell> of qml::cellIn.
//
//   class LanguageModel : public qml::Bridged<LanguageModel, qml::RoleListModel<LanguageModel>> {
//
// Qt's data() questions reach this data() through the model's own type, so
// it is compiled into the bridge's entry: the cell's answer is one indexed
// call, found by the role's number in the table the model keeps.
template <class Model>
class RoleListModel : public QAbstractListModel {
 public:
  // The model's table is read once, as the model is made (roles() answers
  // the same constant table every time): it lives in the model's own source
  // file, a call away from every cell.
  RoleListModel() {
    const auto table = Model::roles();
    roles_ = table.roles().data();
    roleCount_ = table.roles().size();
  }

  void data(const QModelIndex& index, int role, QVariant& result) const override {
    if (!index.isValid()) return;
    if (const auto row = static_cast<const Model&>(*this).rowAt(index.row())) {
      using Table = decltype(Model::roles());
      Table(std::span(static_cast<const typename Table::Entry*>(roles_), roleCount_))
          .answer(*row, role, result);
    }
  }

  [[nodiscard]] RoleNames roleNames() const override { return Model::roles().names(); }

 private:
  // The table of roles() (untyped: its row type is known only once Model is).
  const void* roles_ = nullptr;
  std::size_t roleCount_ = 0;
};

}  // namespace velkor::qml
