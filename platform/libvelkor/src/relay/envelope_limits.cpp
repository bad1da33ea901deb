/*
 * Checks an envelope's body against two tables of dotted paths, one of caps and one of JSON types,
 * and strips from a community description what neither table names. One walker, anyAt, serves both
 * tables: it follows a path through objects and lists and puts a test to the fields at its end,
 * stopping at the first that fails. The public calls share no state but the constant tables.
 * oversize has to accept an envelope before keepNamedFields trims it, because trimming can empty a
 * list that stands where an object belongs, and the mistake would then go unreported.
 */
#include "relay/envelope_limits.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

#include "picture_data.h"

namespace velkor::standin::relay {

namespace {

// What a cap measures at its path: a text's bytes or characters, the
// entries of a list or object, the characters of an object's keys, every
// text and key below (characters), a colour "#rrggbb" or "#rgb" (or none), an
// image as a PNG or JPEG data:image URI of at most `limit` bytes and
// kMaxPicturePixels pixels (or none).
enum class Unit { Bytes, Characters, Entries, KeyCharacters, AllTexts, Colour, ImageUri };

// A field of the body of envelopes of `kind`: its path from the body, with
// "*" for every member of an object or element of a list.
struct Cap {
  // Compared whole with Envelope::kind. A kind without a row in either table passes oversize with
  // only its sender name checked.
  std::string_view kind;
  // A "*" stands for one level only, and a path that meets a missing member simply finds nothing:
  // a cap never makes a field required.
  std::string_view path;
  Unit unit;
  // Counted in what `unit` says, and inclusive: a list of exactly `limit` entries passes. Colour
  // does not read it, so its rows give 0.
  std::size_t limit;
};

constexpr Unit B = Unit::Bytes;
constexpr Unit C = Unit::Characters;
constexpr Unit N = Unit::Entries;
constexpr Unit K = Unit::KeyCharacters;
constexpr Unit T = Unit::AllTexts;
constexpr std::size_t kText = kMaxMessageTextBytes;
constexpr std::size_t kName = kMaxNameCharacters;
constexpr std::size_t kShort = kMaxShortTextCharacters;
constexpr std::size_t kChallenge = kMaxChallengeCharacters;
// The one kind that has rows in the type table, and the one keepNamedFields trims.
constexpr std::string_view kDescription = "communityDescription";

// Rows are tried from the top and the first broken one is reported. A path may stand in several
// rows to be measured in several ways: "community.images" is held to a number of entries and,
// apart from that, to a length for its keys. For a community description a row also keeps its
// field from being dropped by keepNamedFields.
constexpr Cap kCaps[] = {
    {"message", "chatId", C, kShort},
    {"message", "message.id", C, kShort},
    {"message", "message.text", B, kText},
    {"message", "message.responseTo", C, kShort},
    {"message", "message.ensName", C, kShort},
    {"message", "message.albumId", C, kShort},
    {"message", "message.sticker.hash", C, kShort},
    {"message", "message.commandParameters.*", C, kShort},
    {"message", "replaces.*", C, kShort},
    {"reaction", "chatId", C, kShort},
    {"reaction", "messageId", C, kShort},
    {"edit", "chatId", C, kShort},
    {"edit", "messageId", C, kShort},
    {"edit", "text", B, kText},
    {"delete", "chatId", C, kShort},
    {"delete", "messageId", C, kShort},
    {"pin", "chatId", C, kShort},
    {"pin", "messageId", C, kShort},
    {"group", "chat.id", C, kShort},
    {"group", "chat.name", C, kName},
    {"group", "chat.color", C, kShort},
    {"group", "chat.members.*.id", C, kShort},
    {"group", "name", C, kName},
    {"group", "color", C, kShort},
    {"group", "member", C, kShort},
    {"group", "members.*", C, kShort},
    {"group", "message.id", C, kShort},
    {"group", "message.text", B, kText},
    {"contactRequest", "requestId", C, kShort},
    {"contactRequest", "text", B, kText},
    {"contactAccept", "requestId", C, kShort},
    {"contactDecline", "requestId", C, kShort},
    {"verificationRequest", "id", C, kShort},
    {"verificationRequest", "challenge", C, kChallenge},
    {"verificationAnswer", "id", C, kShort},
    {"verificationAnswer", "response", C, kChallenge},
    {"verificationDecline", "id", C, kShort},
    {"verificationCancel", "id", C, kShort},
    {"verificationOutcome", "id", C, kShort},
    {"invitation", "communityId", C, kShort},
    {"receipt", "envelopeId", C, kShort},
    {"communityRequest", "communityId", C, kShort},
    {"communityRequest", "requestId", C, kShort},
    {"communityRequest", "ensName", C, kShort},
    {"communityRequest", "addresses.*", C, kShort},
    {"communityCancel", "communityId", C, kShort},
    {"communityCancel", "requestId", C, kShort},
    {"communityLeave", "communityId", C, kShort},
    {"communityRequestDeclined", "communityId", C, kShort},
    {"communityRequestDeclined", "requestId", C, kShort},
    {"communityHistory", "communityId", C, kShort},
    {"communityHistory", "messages.*.chatId", C, kShort},
    {"communityHistory", "messages.*.from", C, kShort},
    {"communityHistory", "messages.*.message.id", C, kShort},
    {"communityHistory", "messages.*.message.text", B, kText},
    {"communityHistory", "messages.*.message.responseTo", C, kShort},
    {kDescription, "community.id", C, kShort},
    {kDescription, "community.name", C, kName},
    {kDescription, "community.description", B, kText},
    {kDescription, "community.introMessage", B, kText},
    {kDescription, "community.outroMessage", B, kText},
    {kDescription, "community.color", Unit::Colour, 0},
    {kDescription, "community.tags", N, kMaxTags},
    {kDescription, "community.tags.*", C, kMaxTagCharacters},
    {kDescription, "community.images", N, kMaxListedItems},
    {kDescription, "community.images", K, kShort},
    {kDescription, "community.images.*.uri", Unit::ImageUri, kMaxImageUriBytes},
    {kDescription, "community.permissions", T, kShort},
    {kDescription, "community.adminSettings", T, kShort},
    {kDescription, "community.members", N, kMaxCommunityMembers},
    {kDescription, "community.members.*.roles", N, kMaxListedItems},
    {kDescription, "community.members.*.accounts", N, kMaxListedItems},
    {kDescription, "community.members", T, kShort},
    {kDescription, "community.banList", N, kMaxCommunityMembers},
    {kDescription, "community.banList", T, kShort},
    {kDescription, "community.chats", N, kMaxCommunityChannels},
    {kDescription, "community.chats", K, kShort},
    {kDescription, "community.chats.*.id", C, kShort},
    {kDescription, "community.chats.*.name", C, kName},
    {kDescription, "community.chats.*.description", B, kText},
    {kDescription, "community.chats.*.emoji", C, kMaxEmojiCharacters},
    {kDescription, "community.chats.*.color", Unit::Colour, 0},
    {kDescription, "community.chats.*.categoryID", C, kShort},
    {kDescription, "community.chats.*.permissions", T, kShort},
    {kDescription, "community.categories", N, kMaxCommunityCategories},
    {kDescription, "community.categories", K, kShort},
    {kDescription, "community.categories.*.id", C, kShort},
    {kDescription, "community.categories.*.name", C, kName},
    {kDescription, "community.tokenPermissions", N, kMaxTokenPermissions},
    {kDescription, "community.tokenPermissions.*.token_criteria", N, kMaxListedItems},
    {kDescription, "community.tokenPermissions.*.chat_ids", N, kMaxCommunityChannels},
    {kDescription, "community.tokenPermissions", T, kShort},
    {kDescription, "community.communityTokensMetadata", N, kMaxListedItems},
    {kDescription, "community.communityTokensMetadata.*.name", C, kName},
    {kDescription, "community.communityTokensMetadata.*.symbol", C, kShort},
    {kDescription, "community.communityTokensMetadata.*.description", B, kText},
    {kDescription, "community.communityTokensMetadata.*.image", Unit::ImageUri, kMaxImageUriBytes},
    {kDescription, "community.communityTokensMetadata.*.contract_addresses", N, kMaxListedItems},
    {kDescription, "community.communityTokensMetadata.*.contract_addresses", T, kShort},
};

// The JSON type a field must have where it is present. An integer is one of
// 64 bits with a sign: the app reads no larger one, and a reply holding one
// fails whole.
enum class Type { Text, Integer, Boolean, List, Object };

// Matched by kind and path just as a Cap is; a field that is absent has no type to be wrong.
struct Typed {
  std::string_view kind;
  std::string_view path;
  Type type;
};

constexpr Type S = Type::Text;
constexpr Type I = Type::Integer;
constexpr Type F = Type::Boolean;
constexpr Type L = Type::List;
constexpr Type O = Type::Object;

// Every field of a community description: a description with one of
// another type is refused whole (every screen and call of the community
// reads them typed), and a member that neither this table nor the caps name
// is dropped from it.
constexpr Typed kTypes[] = {
    {kDescription, "community", O},
    {kDescription, "community.id", S},
    {kDescription, "community.clock", I},
    {kDescription, "community.name", S},
    {kDescription, "community.description", S},
    {kDescription, "community.introMessage", S},
    {kDescription, "community.outroMessage", S},
    {kDescription, "community.color", S},
    {kDescription, "community.tags", L},
    {kDescription, "community.tags.*", S},
    {kDescription, "community.images", O},
    {kDescription, "community.images.*", O},
    {kDescription, "community.images.*.uri", S},
    {kDescription, "community.permissions", O},
    {kDescription, "community.permissions.access", I},
    {kDescription, "community.permissions.ens_only", F},
    {kDescription, "community.adminSettings", O},
    {kDescription, "community.adminSettings.pinMessageAllMembersEnabled", F},
    {kDescription, "community.members", O},
    {kDescription, "community.members.*", O},
    {kDescription, "community.members.*.roles", L},
    {kDescription, "community.members.*.roles.*", I},
    {kDescription, "community.members.*.accounts", L},
    {kDescription, "community.members.*.accounts.*", S},
    {kDescription, "community.banList", L},
    {kDescription, "community.banList.*", S},
    {kDescription, "community.chats", O},
    {kDescription, "community.chats.*", O},
    {kDescription, "community.chats.*.id", S},
    {kDescription, "community.chats.*.name", S},
    {kDescription, "community.chats.*.description", S},
    {kDescription, "community.chats.*.emoji", S},
    {kDescription, "community.chats.*.color", S},
    {kDescription, "community.chats.*.position", I},
    {kDescription, "community.chats.*.categoryID", S},
    {kDescription, "community.chats.*.permissions", O},
    {kDescription, "community.chats.*.permissions.access", I},
    {kDescription, "community.categories", O},
    {kDescription, "community.categories.*", O},
    {kDescription, "community.categories.*.id", S},
    {kDescription, "community.categories.*.category_id", S},
    {kDescription, "community.categories.*.name", S},
    {kDescription, "community.categories.*.position", I},
    {kDescription, "community.tokenPermissions", O},
    {kDescription, "community.tokenPermissions.*", O},
    {kDescription, "community.tokenPermissions.*.id", S},
    {kDescription, "community.tokenPermissions.*.type", I},
    {kDescription, "community.tokenPermissions.*.is_private", F},
    {kDescription, "community.tokenPermissions.*.chat_ids", L},
    {kDescription, "community.tokenPermissions.*.chat_ids.*", S},
    {kDescription, "community.tokenPermissions.*.token_criteria", L},
    {kDescription, "community.tokenPermissions.*.token_criteria.*", O},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.type", I},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.symbol", S},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.name", S},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.amount", S},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.decimals", I},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.ens_pattern", S},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.tokenIds", L},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.tokenIds.*", S},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.contract_addresses", O},
    {kDescription, "community.tokenPermissions.*.token_criteria.*.contract_addresses.*", S},
    {kDescription, "community.communityTokensMetadata", L},
    {kDescription, "community.communityTokensMetadata.*", O},
    {kDescription, "community.communityTokensMetadata.*.name", S},
    {kDescription, "community.communityTokensMetadata.*.symbol", S},
    {kDescription, "community.communityTokensMetadata.*.description", S},
    {kDescription, "community.communityTokensMetadata.*.image", S},
    {kDescription, "community.communityTokensMetadata.*.tokenType", I},
    {kDescription, "community.communityTokensMetadata.*.contract_addresses", O},
    {kDescription, "community.communityTokensMetadata.*.contract_addresses.*", S},
};

// A null is none of the five types, so a field present as null is of another type, unlike a field
// left out.
bool hasType(const Json& node, Type type) {
  switch (type) {
    case Type::Text:
      return node.is_string();
    case Type::Integer:
      // The JSON library keeps non-negative integers as unsigned, and is_number_integer answers
      // true for those too, hence the comparison with the signed maximum: 9223372036854775807
      // passes and 9223372036854775808 does not. A number with a fraction or exponent, such as
      // 1.0, is a float and is refused.
      return node.is_number_integer() &&
             !(node.is_number_unsigned() &&
               node.get<std::uint64_t>() >
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    case Type::Boolean:
      return node.is_boolean();
    case Type::List:
      return node.is_array();
    case Type::Object:
      return node.is_object();
  }
  return false;
}

// Words that follow the field's name; firstOfAnotherType puts them in Oversize::limit. Keep them
// in step with hasType.
const char* typeInWords(Type type) {
  switch (type) {
    case Type::Text:
      return "must be a text";
    case Type::Integer:
      return "must be an integer from -2^63 to 2^63-1";
    case Type::Boolean:
      return "must be true or false";
    case Type::List:
      return "must be a list";
    case Type::Object:
      return "must be an object";
  }
  return "";
}

bool fits(std::string_view text, Unit unit, std::size_t limit) {
  // A character takes at least one byte: most texts need no count.
  if (text.size() <= limit) return true;
  // Reached only when the bytes exceed the limit. With a limit of 256, a text of 150 two-byte
  // characters (300 bytes) passes as Characters and fails as Bytes.
  return unit != Unit::Bytes && characterCount(text) <= limit;
}

// "#rrggbb", also as "#rgb".
bool isColour(std::string_view text) {
  // No colour chosen is a valid state, and returning here also keeps text[0] below within the
  // text.
  if (text.empty()) return true;
  // Seven counts the '#' and six digits, four the '#' and three; a form with an alpha part,
  // "#rrggbbaa" or "#rgba", is refused.
  if ((text.size() != 7 && text.size() != 4) || text[0] != '#') return false;
  // isxdigit is undefined for negative values, which a byte of a non-ASCII character becomes where
  // char is signed, so each one is cast first.
  for (const char c : text.substr(1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// An empty text means no image; any other must satisfy isPictureDataUri under the cap's byte
// limit.
bool isImageUri(std::string_view text, std::size_t limit) {
  return text.empty() || isPictureDataUri(text, limit);
}

// Walks the whole tree below `node` and measures object keys as well as texts, since a peer
// chooses the keys of a map too. For {"0xab":{"accounts":["x"]}} it measures "0xab", "accounts"
// and "x". Numbers, booleans and nulls hold no text and pass. The recursion goes as deep as the
// JSON is nested.
bool anyTextOver(const Json& node, std::size_t limit) {
  // get_ref reads the text without copying it, and throws on a node of another type, so the type
  // test has to come first.
  if (node.is_string()) return !fits(node.get_ref<const std::string&>(), Unit::Characters, limit);
  if (node.is_object()) {
    for (const auto& [key, child] : node.items())
      if (!fits(key, Unit::Characters, limit) || anyTextOver(child, limit)) return true;
  } else if (node.is_array()) {
    for (const auto& child : node)
      if (anyTextOver(child, limit)) return true;
  }
  return false;
}

// Whether the field itself breaks the cap (a field of another type is left
// to the code that applies it).
bool breaks(const Json& node, const Cap& cap) {
  // A new Unit needs a case here and one in inWords: without them the function ends in its last
  // return and the cap is never broken.
  switch (cap.unit) {
    case Unit::Bytes:
    case Unit::Characters:
      return node.is_string() && !fits(node.get_ref<const std::string&>(), cap.unit, cap.limit);
    case Unit::Entries:
      // The type test is needed because size() also answers for single values, giving 1 for a text
      // or number.
      return (node.is_array() || node.is_object()) && node.size() > cap.limit;
    case Unit::KeyCharacters:
      // Looks at the keys of this one object only; keys further down are measured by AllTexts.
      if (!node.is_object()) return false;
      for (const auto& [key, child] : node.items())
        if (!fits(key, Unit::Characters, cap.limit)) return true;
      return false;
    case Unit::AllTexts:
      return anyTextOver(node, cap.limit);
    case Unit::Colour:
      return node.is_string() && !isColour(node.get_ref<const std::string&>());
    case Unit::ImageUri:
      return node.is_string() && !isImageUri(node.get_ref<const std::string&>(), cap.limit);
  }
  return false;
}

// Whether some field at `path` under `node` is one `breaks` answers true for.
template <class Breaks>
bool anyAt(const Json& node, std::string_view path, const Breaks& breaks) {
  // The path is used up one segment for each level, so an empty one means `node` is the field
  // itself. For "community.chats.*.emoji" the walk goes into "community", then "chats", then each
  // channel in turn, and tests each "emoji" it finds.
  if (path.empty()) return breaks(node);
  const std::size_t dot = path.find('.');
  const std::string_view head = path.substr(0, dot);
  // The last segment has no dot, and npos + 1 wraps to 0: without the test, substr would hand back
  // the whole path and the walk would look for the same segment again one level down instead of
  // stopping at the field.
  const std::string_view rest =
      dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  if (head == "*") {
    // A text or number has no members, so a path that wants to go through one reaches no field.
    // The wrong type is caught by the type row of the parent, not here.
    if (!node.is_object() && !node.is_array()) return false;
    for (const auto& child : node)
      if (anyAt(child, rest, breaks)) return true;
    return false;
  }
  // find works by key and so needs an object; a list can be entered only through "*".
  if (!node.is_object()) return false;
  const auto it = node.find(head);
  // A missing member breaks nothing, which leaves every field of the tables optional.
  return it != node.end() && anyAt(*it, rest, breaks);
}

// Whether a field at `path` breaks `cap`; `notAPicture` tells of an image
// that is no PNG or JPEG at all (an SVG, say), not one over its size.
bool over(const Json& node, std::string_view path, const Cap& cap, bool& notAPicture) {
  // anyAt stops at the first field this answers true for, so `notAPicture` speaks of the very
  // field that is refused. It is left as it was when no field breaks the cap.
  return anyAt(node, path, [&](const Json& field) {
    if (!breaks(field, cap)) return false;
    // The unit is tested first because get_ref throws on a node that is no text, and an Entries
    // cap breaks on lists and objects. An ImageUri cap is broken by a text only, so the call is
    // sound there.
    notAPicture = cap.unit == Unit::ImageUri &&
                  pictureDataUriProblem(field.get_ref<const std::string&>(), cap.limit) ==
                      PictureUriProblem::NotPngOrJpeg;
    return true;
  });
}

using Path = std::vector<std::string_view>;

// Cuts a path at its dots: "community.tags.*" gives "community", "tags" and "*". The segments are
// views into the argument and must not outlive its characters; the table paths are literals, which
// last as long as the program.
Path split(std::string_view path) {
  Path out;
  while (true) {
    const std::size_t dot = path.find('.');
    out.push_back(path.substr(0, dot));
    if (dot == std::string_view::npos) return out;
    // Steps over the segment and its dot; a path without any dot has already returned as a single
    // segment.
    path.remove_prefix(dot + 1);
  }
}

// Drops from `node`, which stands at `depth` along each of `named`, the
// members and elements that no path of `named` reaches; a field a path ends
// at is kept whole.
void keepNamed(Json& node, const std::vector<const Path*>& named, std::size_t depth) {
  // Paths that go on below this node. Those that end here have said that the node stays, and say
  // nothing about its members.
  std::vector<const Path*> deeper;
  for (const Path* path : named)
    if (path->size() > depth) deeper.push_back(path);
  // A field is kept whole only when no path goes on below it. "community.permissions" ends a cap,
  // but "community.permissions.access" goes further, so members of permissions without a path of
  // their own are still dropped.
  if (deeper.empty() || (!node.is_object() && !node.is_array())) return;
  const auto along = [&](std::string_view key) {
    // Several paths can share a segment, so all that match go down together: under "chats" the
    // paths for "id", "name" and "emoji" each pass through the same "*".
    std::vector<const Path*> next;
    for (const Path* path : deeper)
      if ((*path)[depth] == "*" || (*path)[depth] == key) next.push_back(path);
    return next;
  };
  if (node.is_array()) {
    // Elements have no names, so only a "*" at this depth leads into a list.
    const auto next = along("*");
    // With no such path the list is emptied rather than removed, and the loop after it has nothing
    // to visit. A body that is itself a list would end as [].
    if (next.empty()) node = Json::array();
    for (auto& element : node) keepNamed(element, next, depth + 1);
    return;
  }
  // The iterator moves on in one branch only: erase already returns the member after the erased
  // one, and a second step would skip a member or run past the end.
  for (auto it = node.begin(); it != node.end();) {
    const auto next = along(it.key());
    if (next.empty()) {
      it = node.erase(it);
    } else {
      // A member matched through "*" keeps its key whatever it is, such as a key of
      // "community.members", and only its contents are trimmed.
      keepNamed(*it, next, depth + 1);
      ++it;
    }
  }
}

// States the cap and never the value that broke it, so none of the peer's text gets into the
// message.
std::string inWords(const Cap& cap) {
  const std::string n = std::to_string(cap.limit);
  switch (cap.unit) {
    case Unit::Bytes:
      return "may hold at most " + n + " bytes";
    case Unit::Characters:
      return "may hold at most " + n + " characters";
    case Unit::Entries:
      return "may hold at most " + n + " entries";
    case Unit::KeyCharacters:
      return "may hold keys of at most " + n + " characters";
    case Unit::AllTexts:
      return "may hold texts of at most " + n + " characters";
    case Unit::Colour:
      return "must be a colour written #rrggbb";
    case Unit::ImageUri:
      // The pixel bound is a constant shared by every image, not a part of the cap, and is added
      // here because isPictureDataUri is also what refuses an image for it.
      return "must be a PNG or JPEG data:image address of at most " + n + " bytes and " +
             std::to_string(kMaxPicturePixels) + " pixels";
  }
  return {};
}

// The first field of `kind` under `node` of another type; `node` stands at
// `at` of the body ("community" for a description itself).
std::optional<Oversize> firstOfAnotherType(const Json& node, std::string_view kind,
                                           std::string_view at) {
  // A container's row comes ahead of the rows for its contents. When "community.chats" is a text,
  // the rows below it reach nothing, and it is its own row that reports it.
  for (const Typed& typed : kTypes) {
    if (typed.kind != kind) continue;
    std::string_view path = typed.path;
    // Makes the table's path relative to `node`. With `at` as "community", "community.name"
    // becomes "name", and "community" becomes empty, which tests the node itself.
    if (!at.empty()) {
      if (!path.starts_with(at)) continue;
      path.remove_prefix(at.size());
      // A bare prefix is not enough: a name that merely starts with the same letters would leave a
      // remainder without a leading dot, and is passed over.
      if (!path.empty() && path.front() != '.') continue;
      if (!path.empty()) path.remove_prefix(1);
    }
    // The path reported is the full one of the table, even where the walk began lower down, so
    // both callers name a field the same way.
    const auto other = [&typed](const Json& field) { return !hasType(field, typed.type); };
    if (anyAt(node, path, other))
      return Oversize{std::string(typed.path), typeInWords(typed.type), true};
  }
  return std::nullopt;
}

}  // namespace

// Counts the bytes that begin a UTF-8 character and skips the continuation bytes, which have the
// form 10xxxxxx: "é" is 0xc3 0xa9 and counts 1. These are code points, not what a reader sees as
// one sign, so an emoji joined from several counts several.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
  return count;
}

std::optional<Oversize> oversize(const Envelope& envelope) {
  // The sender's name stands outside the body, where no table path can reach it, so it has a check
  // of its own.
  if (!fits(envelope.senderName, Unit::Characters, kMaxNameCharacters))
    return Oversize{"sender.displayName",
                    "may hold at most " + std::to_string(kMaxNameCharacters) + " characters"};
  // Types go before caps because a cap lets a field of another type through: a number as a
  // community's name breaks no length, and only this step refuses it.
  if (auto found = firstOfAnotherType(envelope.body, envelope.kind, {})) return found;
  for (const Cap& cap : kCaps) {
    // Fresh for each cap, so that the flag can come only from the row being reported.
    bool notAPicture = false;
    if (cap.kind == envelope.kind && over(envelope.body, cap.path, cap, notAPicture))
      return Oversize{std::string(cap.path), inWords(cap), false, notAPicture};
  }
  return std::nullopt;
}

// Takes the value of "community" rather than a whole body, hence the starting point given to the
// walk. Caps are not looked at.
std::optional<Oversize> descriptionOfAnotherType(const Json& description) {
  return firstOfAnotherType(description, kDescription, "community");
}

// The first two flags never stand together: the type pass sets one and the cap pass the other. An
// ill-formed colour has neither and is reported as too large.
std::string refusal(const Oversize& found) {
  if (found.ofAnotherType) return "\"" + found.field + "\" is of another type";
  if (found.notAPicture) return "\"" + found.field + "\" is not a PNG or JPEG";
  return "\"" + found.field + "\" is too large";
}

void keepNamedFields(Envelope& envelope) {
  // Other kinds have caps but no type rows, so trimming them by their caps would lose each field
  // that has no cap.
  if (envelope.kind != kDescription) return;
  std::vector<Path> paths;
  for (const Typed& typed : kTypes)
    if (typed.kind == envelope.kind) paths.push_back(split(typed.path));
  for (const Cap& cap : kCaps)
    if (cap.kind == envelope.kind) paths.push_back(split(cap.path));
  // Holds pointers into `paths`, so it is filled only once `paths` is complete: a later push_back
  // could move the elements and leave the pointers dangling.
  std::vector<const Path*> named;
  for (const Path& path : paths) named.push_back(&path);
  keepNamed(envelope.body, named, 0);
}

std::optional<std::string> oversizeField(const Envelope& envelope) {
  auto found = oversize(envelope);
  if (!found) return std::nullopt;
  return std::move(found->field);
}

}  // namespace velkor::standin::relay
