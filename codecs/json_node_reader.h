#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::codecs {

// Kinds of a parsed JSON node, as the node readers name them in failures.
enum class JsonKind : std::uint8_t { Null, Bool, Integer, Float, String, Array, Object };

[[nodiscard]] std::string_view jsonKindName(JsonKind kind);

template <class Json>
[[nodiscard]] JsonKind jsonKindOf(const Json& node) {
  if (node.is_null()) return JsonKind::Null;
  if (node.is_boolean()) return JsonKind::Bool;
  if (node.is_number_integer()) return JsonKind::Integer;  // signed and unsigned
  if (node.is_number_float()) return JsonKind::Float;
  if (node.is_string()) return JsonKind::String;
  if (node.is_array()) return JsonKind::Array;
  return JsonKind::Object;
}

// A key that a node reader needed is missing: "key not found: .addresses".
class JsonKeyError : public std::runtime_error {
 public:
  explicit JsonKeyError(std::string path);
  [[nodiscard]] const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

// A node of another kind than wanted:
// "Incorrect JSON kind. Wanted 'object or null' in '.transaction' but got 'string'."
class JsonKindError : public std::runtime_error {
 public:
  JsonKindError(std::vector<JsonKind> wanted, std::string path, JsonKind got);
  [[nodiscard]] const std::string& path() const noexcept { return path_; }
  [[nodiscard]] const std::vector<JsonKind>& wanted() const noexcept { return wanted_; }
  [[nodiscard]] JsonKind got() const noexcept { return got_; }

 private:
  std::vector<JsonKind> wanted_;
  std::string path_;
  JsonKind got_;
};

// Reads fields out of an already parsed JSON tree while keeping the path of
// the node (".event.chats[2].id"), so that a failure says which field and what
// kind was wanted. Holds a reference: the tree must outlive it. Works for
// nlohmann::json and nlohmann::ordered_json.
template <class Json>
class BasicNodeReader {
 public:
  explicit BasicNodeReader(const Json& node, std::string path = {})
      : node_(&node), path_(std::move(path)) {}

  [[nodiscard]] const Json& node() const noexcept { return *node_; }
  [[nodiscard]] const std::string& path() const noexcept { return path_; }
  [[nodiscard]] JsonKind kind() const { return jsonKindOf(*node_); }
  [[nodiscard]] bool isNull() const { return node_->is_null(); }

  // The member `key`; JsonKeyError when it is missing or this is no object.
  [[nodiscard]] BasicNodeReader at(std::string_view key) const {
    if (auto member = find(key)) return *member;
    throw JsonKeyError(path_ + "." + std::string(key));
  }
  // The member `key` if this is an object that has it.
  [[nodiscard]] std::optional<BasicNodeReader> find(std::string_view key) const {
    if (!node_->is_object()) return std::nullopt;
    const auto it = node_->find(key);
    if (it == node_->end()) return std::nullopt;
    return BasicNodeReader(*it, path_ + "." + std::string(key));
  }
  // The element `index` of an array (JsonKindError when this is no array).
  [[nodiscard]] BasicNodeReader at(std::size_t index) const {
    expect({JsonKind::Array});
    if (index >= node_->size()) throw JsonKeyError(path_ + "[" + std::to_string(index) + "]");
    return BasicNodeReader((*node_)[index], path_ + "[" + std::to_string(index) + "]");
  }
  [[nodiscard]] std::size_t size() const {
    expect({JsonKind::Array});
    return node_->size();
  }

  void expect(std::initializer_list<JsonKind> wanted) const {
    const JsonKind got = kind();
    for (const JsonKind k : wanted) {
      if (k == got) return;
    }
    throw JsonKindError(std::vector<JsonKind>(wanted), path_, got);
  }

  [[nodiscard]] std::string getString() const {
    expect({JsonKind::String});
    return node_->template get<std::string>();
  }
  // Text, with null read as the empty text.
  [[nodiscard]] std::string getStringOrNull() const {
    expect({JsonKind::String, JsonKind::Null});
    return node_->is_null() ? std::string() : node_->template get<std::string>();
  }
  // A signed 64-bit integer; an unsigned value beyond that range is refused.
  [[nodiscard]] std::int64_t getInt() const {
    expect({JsonKind::Integer});
    if (node_->is_number_unsigned() &&
        node_->template get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
      throw JsonKindError({JsonKind::Integer}, path_, JsonKind::Float);
    }
    return node_->template get<std::int64_t>();
  }
  [[nodiscard]] bool getBool() const {
    expect({JsonKind::Bool});
    return node_->template get<bool>();
  }
  // A number of either kind, as a double (display values only, never money).
  [[nodiscard]] double getFloat() const {
    expect({JsonKind::Float, JsonKind::Integer});
    return node_->template get<double>();
  }

 private:
  const Json* node_;
  std::string path_;
};

using NodeReader = BasicNodeReader<nlohmann::ordered_json>;
using PlainNodeReader = BasicNodeReader<nlohmann::json>;

}  // namespace velkor::codecs
