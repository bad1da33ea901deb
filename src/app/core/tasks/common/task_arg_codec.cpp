/*
 * Holds the parts of the task JSON codec that need no template: number and document writing, float
 * reading, and the short scan that extracts a task's type and procedure.
 */
#include "app/core/tasks/common/task_arg_codec.h"

#include <array>
#include <charconv>

namespace velkor::core {

namespace taskjson {

namespace {

template <typename I>
void appendInteger(std::string& out, I value) {
  // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so the conversion
  // always fits.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

}  // namespace

std::string dumpCompact(const TaskJson& value) {
  // An indent of -1 keeps the text on one line, and non-ASCII characters stay as UTF-8.
  return value.dump(-1, ' ', false, TaskJson::error_handler_t::replace);
}

void appendSigned(std::string& out, std::int64_t value) { appendInteger(out, value); }

void appendUnsigned(std::string& out, std::uint64_t value) { appendInteger(out, value); }

void appendFloat(std::string& out, double value) {
  out.append(codecs::formatFloatRoundTrip(value));
}

double readTaskFloat(codecs::JsonReader& reader) {
  using codecs::TokenKind;
  double value = 0.0;
  switch (reader.token()) {
    case TokenKind::tkFloat:
      value = reader.floatValue();
      break;
    case TokenKind::tkInt:
      // Integers above 2^53 may round: 9007199254740993 becomes 9007199254740992.
      value = static_cast<double>(reader.intMagnitude());
      break;
    case TokenKind::tkNegativeInt:
      // Negated after the conversion, since the magnitude is unsigned.
      value = -static_cast<double>(reader.intMagnitude());
      break;
    default:
      reader.failUnexpected(codecs::ExpectedToken::Number);
  }
  reader.next();
  return value;
}

}  // namespace taskjson

TaskHead readTaskHead(std::string_view text) {
  using codecs::TokenKind;
  codecs::JsonReader reader(text, kTaskReaderOptions);
  TaskHead head;
  if (reader.token() != TokenKind::tkCurlyLe) {
    reader.skipValue();
    return head;
  }
  reader.next();
  while (reader.token() == TokenKind::tkString) {
    // Both comparisons come before next(), which moves the reader off the key.
    const bool isType = reader.stringValue() == "$type";
    const bool isTptr = reader.stringValue() == "tptr";
    reader.next();
    reader.consume(TokenKind::tkColon, codecs::ExpectedToken::Colon);
    if (isType && reader.token() == TokenKind::tkString) {
      head.type = reader.readString();
    } else if (isTptr &&
               (reader.token() == TokenKind::tkInt || reader.token() == TokenKind::tkNegativeInt)) {
      head.tptr = reader.readInt();
    } else {
      // A later duplicate of the wrong kind resets the field: {"tptr":5,"tptr":"x"} gives 0, not
      // 5.
      if (isType) head.type.clear();
      if (isTptr) head.tptr = 0;
      reader.skipValue();
    }
    if (reader.token() != TokenKind::tkComma) break;
    // After a trailing comma the next token is "}", which ends the loop and satisfies the check
    // below.
    reader.next();
  }
  reader.consume(TokenKind::tkCurlyRi, codecs::ExpectedToken::ObjectEnd);
  return head;
}

}  // namespace velkor::core
