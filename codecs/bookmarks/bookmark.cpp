/*
 * Reads browser bookmarks and merges a backend answer into an existing one. toBookmarkDto reads
 * the name and url itself and leaves the rest to mergeStoredFields, so both paths share the same
 * rules.
 */
#include "codecs/bookmarks/bookmark.h"

namespace velkor::bookmarks {

namespace {

// The pointer refers into `value` and is valid only while that lives unchanged.
const Json* member(const Json& value, const char* key) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

// An absent key leaves `out` as it was; a present non-string, null included, empties it.
void readText(const Json& value, const char* key, std::string& out) {
  if (const Json* m = member(value, key))
    out = m->is_string() ? m->get<std::string>() : std::string();
}

}  // namespace

void mergeStoredFields(BookmarkDto& bookmark, const Json& answer) {
  readText(answer, "imageUrl", bookmark.imageUrl);
  if (const Json* m = member(answer, "removed"))
    bookmark.removed = m->is_boolean() && m->get<bool>();
  if (const Json* m = member(answer, "deletedAt")) {
    // is_number_integer() is also true for unsigned numbers, hence the second test. -5 is kept,
    // while 9223372036854775808 (INT64_MAX + 1) and 1.5 give 0.
    bookmark.deletedAt = m->is_number_integer() && !m->is_number_unsigned() ? m->get<std::int64_t>()
                         : m->is_number_unsigned() && m->get<std::uint64_t>() <= INT64_MAX
                             ? static_cast<std::int64_t>(m->get<std::uint64_t>())
                             : 0;
  }
}

BookmarkDto toBookmarkDto(const Json& value) {
  BookmarkDto bookmark;
  readText(value, "name", bookmark.name);
  readText(value, "url", bookmark.url);
  mergeStoredFields(bookmark, value);
  return bookmark;
}

}  // namespace velkor::bookmarks
