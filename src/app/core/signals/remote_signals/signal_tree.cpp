#include "app/core/signals/remote_signals/signal_tree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velkor::core {

namespace {

using Json = SignalJson;
// The storage under an ordered object: its members in order.
using Members = Json::object_t::Container;

// A member or element waiting for its container to close; an element's key
// stays empty.
struct Pending {
  std::string key;
  Json value;
};

// Eight bits of a key, to tell most distinct keys of an object apart
// without comparing them.
std::size_t keyBucket(const std::string& key) {
  std::size_t hash = key.size();
  if (!key.empty()) {
    hash = hash * 31 + static_cast<unsigned char>(key.front());
    hash = hash * 31 + static_cast<unsigned char>(key[key.size() / 2]);
    hash = hash * 31 + static_cast<unsigned char>(key.back());
  }
  return hash & 255;
}

// The parser's events turned into a tree. A member waits on the scratch
// stack under its key; a container's members follow the slot of the key it
// belongs to, so when it closes, they are taken off and the container
// fills that slot.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::size_t maxNesting) : maxNesting_(maxNesting) {}

  bool null() { return add(Json(nullptr)); }
  bool boolean(bool value) { return add(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return add(Json(value)); }
  // Copied: the parser's buffer keeps its room for the next token.
  bool string(Json::string_t& value) { return add(Json(value)); }
  bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return open(true); }
  bool key(Json::string_t& key) {
    pending_.push_back(Pending{key, Json()});
    return true;
  }
  bool end_object() {
    const std::size_t first = open_.back().first;
    open_.pop_back();
    Json object(Json::value_t::object);
    Members& members = object.get_ref<Json::object_t&>();
    members.reserve(pending_.size() - first);
    std::array<std::uint64_t, 4> seen{};
    for (auto member = pending_.begin() + static_cast<std::ptrdiff_t>(first);
         member != pending_.end(); ++member) {
      const std::size_t bucket = keyBucket(member->key);
      std::uint64_t& word = seen[bucket >> 6];
      const std::uint64_t bit = std::uint64_t{1} << (bucket & 63);
      if ((word & bit) != 0) {
        // Perhaps a repeated key: it keeps its first place and takes the
        // last value.
        const auto same = std::find_if(members.begin(), members.end(),
                                       [&](const auto& kept) { return kept.first == member->key; });
        if (same != members.end()) {
          same->second = std::move(member->value);
          continue;
        }
      }
      word |= bit;
      members.emplace_back(std::move(member->key), std::move(member->value));
    }
    pending_.resize(first);
    return add(std::move(object));
  }
  bool start_array(std::size_t) { return open(false); }
  bool end_array() {
    const std::size_t first = open_.back().first;
    open_.pop_back();
    Json array(Json::value_t::array);
    auto& elements = array.get_ref<Json::array_t&>();
    elements.reserve(pending_.size() - first);
    for (auto element = pending_.begin() + static_cast<std::ptrdiff_t>(first);
         element != pending_.end(); ++element) {
      elements.push_back(std::move(element->value));
    }
    pending_.resize(first);
    return add(std::move(array));
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    failure_ = error.what();
    return false;
  }

  [[nodiscard]] const std::string& failure() const { return failure_; }
  [[nodiscard]] Json take() { return std::move(tree_); }

 private:
  struct Open {
    std::size_t first;  // its first member on the scratch stack
    bool object;
  };

  bool open(bool object) {
    if (open_.size() >= maxNesting_) {
      failure_ = "arrays and objects nest deeper than " + std::to_string(maxNesting_);
      return false;
    }
    open_.push_back(Open{pending_.size(), object});
    return true;
  }

  // A finished value fills the slot of its key, joins the array being read,
  // or is the whole tree.
  bool add(Json&& value) {
    if (open_.empty()) {
      tree_ = std::move(value);
    } else if (open_.back().object) {
      pending_.back().value = std::move(value);
    } else {
      pending_.push_back(Pending{std::string(), std::move(value)});
    }
    return true;
  }

  std::size_t maxNesting_;
  std::vector<Pending> pending_;
  std::vector<Open> open_;
  Json tree_;
  std::string failure_;
};

}  // namespace

SignalJson parseSignalTree(std::string_view text, std::size_t maxNesting) {
  TreeBuilder builder(maxNesting);
  if (!SignalJson::sax_parse(text, &builder)) throw std::invalid_argument(builder.failure());
  return builder.take();
}

}  // namespace velkor::core
