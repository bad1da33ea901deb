#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::bookmarks {

using Json = nlohmann::ordered_json;

// One browser bookmark; the url identifies it.
struct BookmarkDto {
  std::string name;
  std::string url;
  std::string imageUrl;
  bool removed = false;
  std::int64_t deletedAt = 0;

  friend bool operator==(const BookmarkDto&, const BookmarkDto&) = default;
};

// Never fails: keys are read only from an object, and a member of another
// kind gives the field's default. Also reads the bookmarks of the
// "messages.new" signal.
[[nodiscard]] BookmarkDto toBookmarkDto(const Json& value);

// Copies "imageUrl", "removed" and "deletedAt" of a backend answer into the
// bookmark, each only when present, by the rules of toBookmarkDto.
void mergeStoredFields(BookmarkDto& bookmark, const Json& answer);

}  // namespace velkor::bookmarks
