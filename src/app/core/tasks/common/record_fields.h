#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace velkor::core {

// One field of a record as its JSON key and its member. A record lists its
// fields, in declaration order, in a static `fields()`:
//
//   struct FetchThingsTaskArg : core::QObjectTaskArg {
//     std::string chatId;
//     std::int64_t limit = 0;
//     static constexpr std::string_view typeName = "FetchThingsTaskArg";
//     static constexpr auto fields() {
//       return std::tuple{core::field("chatId", &FetchThingsTaskArg::chatId),
//                         core::field("limit", &FetchThingsTaskArg::limit)};
//     }
//   };
template <typename Record, typename Value>
struct Field {
  std::string_view name;
  Value Record::*member;
};

template <typename Record, typename Value>
constexpr Field<Record, Value> field(std::string_view name, Value Record::*member) {
  return {name, member};
}

// A record whose fields are listed for the generic JSON writer and reader.
template <typename T>
concept FieldRecord = requires {
  {T::fields()};
};

// A record that writes a "$type" of its own when annotated.
template <typename T>
concept NamedRecord = FieldRecord<T> && requires {
  { T::typeName } -> std::convertible_to<std::string_view>;
};

}  // namespace velkor::core
