#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qml_bridge/logic/q_abstract_item_model.h"
#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"
#include "qml_bridge/logic/role_values.h"

namespace velkor::qml {

// One role of a list model: its number, the name QML delegates use, how a
// row answers it (writing into the result view; leaving it untouched means
// "no value") and, for a role QML may write, how the row takes the value.
template <class Row>
struct Role {
  int number = 0;
  std::string_view name;
  void (*answer)(const Row& row, QVariant& result) = nullptr;
  void (*write)(Row& row, const QVariant& value) = nullptr;  // null: QML only reads it
};

// The answer that reads a data member or calls a const getter of the row (or
// of a class the row derives from), or follows several of them, and writes
// the value with setValue. A step may also be a function of the value before
// it, for a value shown as something else:
//   {Name, "name", qml::read<&LanguageItem::name>}
//   {Version, "version", qml::read<&DevicesItem::installation, &InstallationDto::version>}
//   {TokenId, "tokenId", qml::read<&CollectiblesItem::getTokenId, &codecs::toDecimal>}
template <auto... path, class Row>
void read(const Row& row, QVariant& result) {
  detail::readPath<detail::SetValue, path...>(row, result);
}

namespace detail {
template <class Setter>
struct SetterOf;
template <class C, class A>
struct SetterOf<void (C::*)(A)> {
  using Value = std::remove_cvref_t<A>;
};

// QML's value in the type a setter takes.
template <class T>
T valueAs(const QVariant& value) {
  if constexpr (std::same_as<T, bool>) {
    return value.boolVal();
  } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
    return static_cast<T>(value.intVal());
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(value.floatVal());
  } else if constexpr (std::same_as<T, std::string>) {
    return value.stringVal();
  } else {
    static_assert(std::same_as<T, std::string>, "QML's value cannot be read as this type");
  }
}
}  // namespace detail

// The write that calls a setter of the row with QML's value, read as the
// type the setter takes:
//   {Selected, "selected", qml::read<&FileItem::getSelected>, qml::write<&FileItem::setSelected>}
template <auto setter, class Row>
void write(Row& row, const QVariant& value) {
  using Value = typename detail::SetterOf<decltype(setter)>::Value;
  std::invoke(setter, row, detail::valueAs<Value>(value));
}

// A row with the model that holds it and its place there, for a model whose
// answers name more than the row (its neighbours, its place, the model's
// own state). Its rowAt answers a std::optional<Cell> (see cellIn).
template <class Model, class Item>
struct Cell {
  const Model* model = nullptr;
  const Item* item = nullptr;
  int row = 0;
};

// read() for the item of a cell.
template <auto... path, class Row>
void readItem(const Row& cell, QVariant& result) {
  detail::readPath<detail::SetValue, path...>(*cell.item, result);
}

// The answer that is the row itself: a text, a bridged object, ...
template <class Row>
void self(const Row& row, QVariant& result) {
  setValue(result, row);
}

namespace detail {
enum class RoleTableFault { None, NumberGap, NoName, NameRepeated };

// What breaks the table's rules; None for a sound table.
template <class Row, std::size_t N>
constexpr RoleTableFault faultOf(const std::array<Role<Row>, N>& roles) {
  for (std::size_t i = 0; i < N; ++i) {
    if (roles[i].number != roles[0].number + static_cast<int>(i)) return RoleTableFault::NumberGap;
    if (roles[i].name.empty()) return RoleTableFault::NoName;
    for (std::size_t j = 0; j < i; ++j) {
      if (roles[j].name == roles[i].name) return RoleTableFault::NameRepeated;
    }
  }
  return RoleTableFault::None;
}

// Called only for a table that breaks the rule they name: at compile time
// the call fails the build.
void roleNumbersMustFollowOneAnother();
void everyRoleNeedsAName();
void roleNamesMustDiffer();

template <class Row, std::size_t N>
consteval void check(const std::array<Role<Row>, N>& roles) {
  switch (faultOf(roles)) {
    case RoleTableFault::None:
      break;
    case RoleTableFault::NumberGap:
      roleNumbersMustFollowOneAnother();
      break;
    case RoleTableFault::NoName:
      everyRoleNeedsAName();
      break;
    case RoleTableFault::NameRepeated:
      roleNamesMustDiffer();
      break;
  }
}
}  // namespace detail

// A model's roles as one constant table, checked when it is built: the
// numbers follow one another without a gap (so a role's answer is found by
// its number, without a search), every name is its own.
template <class Row, std::size_t N>
consteval std::array<Role<Row>, N> makeRoles(const Role<Row> (&rows)[N]) {
  std::array<Role<Row>, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = rows[i];
  detail::check(table);
  return table;
}

// Tables one after the other, checked as one (shared roles first).
template <class Row, std::size_t... N>
consteval auto joinRoles(const std::array<Role<Row>, N>&... parts) {
  std::array<Role<Row>, (N + ...)> table{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), table.begin() + static_cast<std::ptrdiff_t>(at)),
    at += parts.size()),
   ...);
  detail::check(table);
  return table;
}

// A view onto a model's role table, as its data() and roleNames() walk it.
template <class Row>
class RoleTable {
 public:
  using Entry = Role<Row>;

  // Implicit: a model answers its constant table as its view.
  template <std::size_t N>
  constexpr RoleTable(const std::array<Role<Row>, N>& roles) noexcept : roles_(roles) {}
  // A view onto a table that lives as long as the view is used.
  constexpr explicit RoleTable(std::span<const Role<Row>> roles) noexcept : roles_(roles) {}

  // Writes the row's answer to `role` into `result`; a role not in the
  // table leaves it untouched.
  void answer(const Row& row, int role, QVariant& result) const {
    // A role without an answer (a null one) answers nothing. It is not
    // refused when the table is built: under the sanitizers a function's
    // address is not known to be non-null at compile time.
    if (const Role<Row>* found = find(role); found != nullptr && found->answer != nullptr) {
      found->answer(row, result);
    }
  }

  // Gives `value` to the row through `role`'s write; false for a role not in
  // the table and for one QML only reads.
  bool write(Row& row, int role, const QVariant& value) const {
    const Role<Row>* found = find(role);
    if (found == nullptr || found->write == nullptr) return false;
    found->write(row, value);
    return true;
  }

  [[nodiscard]] RoleNames names() const {
    RoleNames names;
    names.reserve(roles_.size());
    for (const Role<Row>& role : roles_) names.emplace(role.number, std::string(role.name));
    return names;
  }

  [[nodiscard]] std::span<const Role<Row>> roles() const noexcept { return roles_; }

 private:
  [[nodiscard]] const Role<Row>* find(int role) const noexcept {
    if (roles_.empty()) return nullptr;
    // Unsigned, so a number below the first is past the end too.
    const auto at = static_cast<std::size_t>(static_cast<unsigned>(role) -
                                             static_cast<unsigned>(roles_.front().number));
    return at < roles_.size() ? &roles_[at] : nullptr;
  }

  std::span<const Role<Row>> roles_;
};

// The row at `row` of a list held by value or by shared pointer; null
// outside the list and for an empty pointer.
template <class T>
[[nodiscard]] const T* rowIn(const std::vector<T>& rows, int row) noexcept {
  return row >= 0 && static_cast<std::size_t>(row) < rows.size()
             ? &rows[static_cast<std::size_t>(row)]
             : nullptr;
}
template <class T>
[[nodiscard]] const T* rowIn(const std::vector<std::shared_ptr<T>>& rows, int row) noexcept {
  return row >= 0 && static_cast<std::size_t>(row) < rows.size()
             ? rows[static_cast<std::size_t>(row)].get()
             : nullptr;
}

// The cell at `row` of the model's list `rows`; none outside the list.
template <class Model, class Rows>
[[nodiscard]] auto cellIn(const Model& model, const Rows& rows, int row) noexcept {
  using Item = std::remove_cvref_t<decltype(*rowIn(rows, row))>;
  const Item* item = rowIn(rows, row);
  return item != nullptr ? std::optional<Cell<Model, Item>>({&model, item, row}) : std::nullopt;
}

}  // namespace velkor::qml
