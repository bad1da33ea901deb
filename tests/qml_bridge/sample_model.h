#pragma once

// A list model declared the way application models declare theirs.

#include <string>
#include <utility>
#include <vector>

#include "qml_bridge/logic.h"

namespace velkor::test {

namespace qml = velkor::qml;

class FruitModel : public qml::Bridged<FruitModel, qml::RoleListModel<FruitModel>> {
 public:
  enum Role { Name = 256, Price, Ripe };

  struct Fruit {
    std::string name;
    int price;
    bool ripe;
  };

  static const qml::BridgedType<FruitModel>& bridgedType() {
    using B = qml::BridgedType<FruitModel>;
    static const B type{
        "FruitModel",
        qml::QAbstractListModel::staticMetaObject(),
        {B::signal("countChanged")},
        {B::slot("count", &FruitModel::count), B::slot("nameAt", &FruitModel::nameAt)},
        {B::property("count", qml::QMetaType::Int, "count", "", "countChanged")}};
    return type;
  }

  [[nodiscard]] int count() const { return static_cast<int>(fruits_.size()); }
  [[nodiscard]] std::string nameAt(int row) const {
    return row >= 0 && row < count() ? fruits_[static_cast<std::size_t>(row)].name : "";
  }

  // A list: the rows are the root's children and have none of their own.
  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override {
    return parent.isValid() ? 0 : count();
  }

  static qml::RoleTable<Fruit> roles() {
    static constexpr auto kRoles = qml::makeRoles<Fruit>({
        {Name, "name", qml::read<&Fruit::name>},
        {Price, "price", qml::read<&Fruit::price>},
        {Ripe, "ripe", qml::read<&Fruit::ripe>},
    });
    return kRoles;
  }
  [[nodiscard]] const Fruit* rowAt(int row) const { return qml::rowIn(fruits_, row); }

  // Counts Qt's questions, then answers from the table.
  void data(const qml::QModelIndex& index, int role, qml::QVariant& result) const override {
    ++dataCalls;
    qml::RoleListModel<FruitModel>::data(index, role, result);
  }

  void append(Fruit fruit) {
    beginInsertRows(qml::QModelIndex(), count(), count());
    fruits_.push_back(std::move(fruit));
    endInsertRows();
    emitSignal("countChanged");
  }
  void removeAt(int row) {
    beginRemoveRows(qml::QModelIndex(), row, row);
    fruits_.erase(fruits_.begin() + row);
    endRemoveRows();
    emitSignal("countChanged");
  }
  // Moves one row so that it ends up before `destination` (counted before the move).
  bool moveRow(int from, int destination) {
    if (!beginMoveRows(qml::QModelIndex(), from, from, qml::QModelIndex(), destination))
      return false;
    Fruit fruit = std::move(fruits_[static_cast<std::size_t>(from)]);
    fruits_.erase(fruits_.begin() + from);
    fruits_.insert(fruits_.begin() + (destination > from ? destination - 1 : destination),
                   std::move(fruit));
    endMoveRows();
    return true;
  }
  void resetTo(std::vector<Fruit> fruits) {
    beginResetModel();
    fruits_ = std::move(fruits);
    endResetModel();
    emitSignal("countChanged");
  }
  void rename(int row, std::string name, std::vector<int> roles = {Name}) {
    fruits_[static_cast<std::size_t>(row)].name = std::move(name);
    const qml::QModelIndex index = createIndex(row, 0);
    dataChanged(index, index, roles);
  }

  mutable int dataCalls = 0;

 private:
  std::vector<Fruit> fruits_;
};

}  // namespace velkor::test
