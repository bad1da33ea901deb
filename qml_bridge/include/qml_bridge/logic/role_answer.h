#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "qml_bridge/logic/q_variant.h"
#include "qml_bridge/logic/role_values.h"

namespace velkor::qml {

// What read<path...> names: the path, kept as the type, so a role table can
// read a plain data member in place instead of calling code for it. It is
// also the answer's code itself, for anywhere a function is wanted.
template <auto... path>
struct Reader {
  template <class Row>
  static void answer(const Row& row, QVariant& result) {
    detail::readPath<detail::SetValue, path...>(row, result);
  }

  template <class Row>
  using Code = void (*)(const Row& row, QVariant& result);
  template <class Row>
  constexpr operator Code<Row>() const noexcept {
    return &answer<Row>;
  }
  template <class Row>
  void operator()(const Row& row, QVariant& result) const {
    answer(row, result);
  }
};

// The answer that reads a data member or calls a const getter of the row (or
// of a class the row derives from), or follows several of them, and writes
// the value with setValue. A step may also be a function of the value before
// it, for a value shown as something else:
//   {Name, "name", qml::read<&LanguageItem::name>}
//   {Version, "version", qml::read<&DevicesItem::installation, &InstallationDto::version>}
//   {TokenId, "tokenId", qml::read<&CollectiblesItem::getTokenId, &codecs::toDecimal>}
template <auto... path>
inline constexpr Reader<path...> read{};

template <class Model, class Item>
struct Cell;

namespace detail {
template <class T>
inline constexpr bool isCell = false;
template <class Model, class Item>
inline constexpr bool isCell<Cell<Model, Item>> = true;

template <class T>
inline constexpr bool isReader = false;
template <auto... path>
inline constexpr bool isReader<Reader<path...>> = true;

// What converts to a role's code without being the code itself, a null
// pointer or a read<...>: a lambda without captures, say.
template <class F, class Code>
concept ConvertsToCode =
    std::convertible_to<const F&, Code> && !std::same_as<std::decay_t<F>, Code> &&
    !std::same_as<F, std::nullptr_t> && !isReader<F>;

template <class Member>
struct DataMember {
  using Value = void;
};
// The type of a data member; none for a member function.
template <class V, class C>
struct DataMember<V C::*> {
  using Value = std::conditional_t<std::is_function_v<V>, void, V>;
};
}  // namespace detail

// How a row answers one role. A data member of the row that is a text, a
// flag, an int, a 64-bit integer or a double is read in place: the table's
// answer branches on those few kinds, as a hand-written data() does, where
// a call through a pointer whose target changes from role to role would be
// mispredicted on nearly every cell. Anything else calls its code.
template <class Row>
class Answer {
 public:
  using Code = void (*)(const Row& row, QVariant& result);

  constexpr Answer() noexcept = default;
  constexpr Answer(std::nullptr_t) noexcept {}
  constexpr Answer(Code code) noexcept : kind_(kCode), place_{.code = code} {}
  template <detail::ConvertsToCode<Code> F>
  constexpr Answer(const F& code) noexcept : Answer(static_cast<Code>(code)) {}
  template <auto... path>
  constexpr Answer(Reader<path...> /*read*/) noexcept : Answer(of<path...>()) {}

  // Writes the row's answer into `result`; an answer without code leaves it
  // untouched. A null code is found only here: under the sanitizers a
  // function's address is not known to be non-null at compile time.
  void operator()(const Row& row, QVariant& result) const {
    // Tests of single bits, not a switch: a compiler makes a switch (and a
    // chain of equal-to tests) into a jump through a table, one more
    // indirect jump.
    if constexpr (kReadsInPlace) {
      if ((kind_ & kText) != 0) {
        setValue(result, row.*place_.text);
      } else if ((kind_ & kInt) != 0) {
        setValue(result, row.*place_.number);
      } else if ((kind_ & kFlag) != 0) {
        setValue(result, row.*place_.flag);
      } else if ((kind_ & kLong) != 0) {
        setValue(result, row.*place_.longNumber);
      } else if ((kind_ & kReal) != 0) {
        setValue(result, row.*place_.real);
      } else if ((kind_ & kCode) != 0 && place_.code != nullptr) {
        place_.code(row, result);
      }
    } else if ((kind_ & kCode) != 0 && place_.code != nullptr) {
      place_.code(row, result);
    }
  }

  // Whether the answer reads a member in place (no code is called).
  [[nodiscard]] constexpr bool inPlace() const noexcept { return (kind_ & ~kCode) != 0; }

 private:
  // A cell is made for each question, in an optional the compiler cannot
  // see is set when it reads a member at a place it is not told, and its
  // answers name its item anyway: each of them is code.
  static constexpr bool kReadsInPlace = !detail::isCell<Row>;

  // What the place holds: one bit each.
  using Kind = std::uint8_t;
  static constexpr Kind kCode = 1;
  static constexpr Kind kText = 2;
  static constexpr Kind kInt = 4;
  static constexpr Kind kFlag = 8;
  static constexpr Kind kLong = 16;
  static constexpr Kind kReal = 32;
  union Place {
    Code code = nullptr;
    const std::string Row::*text;
    const int Row::*number;
    const bool Row::*flag;
    const std::int64_t Row::*longNumber;
    const double Row::*real;
  };

  constexpr Answer(Kind kind, Place place) noexcept : kind_(kind), place_(place) {}

  // Whether `member` is a data member of Row (or of a class it derives from)
  // of type Value.
  template <class Value, auto member>
  static constexpr bool isMember =
      std::is_convertible_v<decltype(member), const Value Row::*>&& std::same_as<
          std::remove_const_t<typename detail::DataMember<decltype(member)>::Value>, Value>;

  template <auto... path>
  static constexpr Answer of() noexcept {
    if constexpr (sizeof...(path) == 1 && kReadsInPlace) {
      constexpr auto member = (path, ...);
      if constexpr (isMember<std::string, member>) {
        return {kText, Place{.text = member}};
      } else if constexpr (isMember<int, member>) {
        return {kInt, Place{.number = member}};
      } else if constexpr (isMember<bool, member>) {
        return {kFlag, Place{.flag = member}};
      } else if constexpr (isMember<std::int64_t, member>) {
        return {kLong, Place{.longNumber = member}};
      } else if constexpr (isMember<double, member>) {
        return {kReal, Place{.real = member}};
      } else {
        return Answer(static_cast<Code>(Reader<path...>{}));
      }
    } else {
      return Answer(static_cast<Code>(Reader<path...>{}));
    }
  }

  Kind kind_ = 0;
  Place place_;
};

}  // namespace velkor::qml
