#include "codecs/serialization_error.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace velkor::codecs {

std::string_view kindName(SerializationError::Kind kind) {
  static constexpr std::array<std::string_view, 8> kNames{
      "UnexpectedTokenError",  "UnexpectedValueError", "UnexpectedField",
      "IncompleteObjectError", "IntOverflowError",     "GenericJsonReaderError",
      "NestingTooDeepError",   "SerializationError"};
  const auto index = static_cast<std::size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view{"SerializationError"};
}

SerializationError::SerializationError(Kind kind, int line, int column, std::string message)
    : kind_(kind), line_(line), column_(column), message_(std::move(message)) {
  rebuildText();
}

void SerializationError::prependPath(std::string_view segment) {
  path_.insert(0, segment);
  rebuildText();
}

std::string SerializationError::detail() const { return message_; }

void SerializationError::rebuildText() {
  std::string where = fmt::format("line {}, column {}", line_, column_);
  if (!path_.empty()) {
    where += fmt::format(", at {}", path_);
  }
  const std::string what = detail();
  text_ = what.empty() ? fmt::format("{} ({})", kindName(kind_), where)
                       : fmt::format("{} ({}): {}", kindName(kind_), where, what);
}

UnexpectedTokenError::UnexpectedTokenError(int line, int column, TokenKind encountered,
                                           ExpectedToken expected)
    : SerializationError(Kind::UnexpectedToken, line, column, {}),
      encountered_(encountered),
      expected_(expected) {
  rebuildText();
}

std::string UnexpectedTokenError::detail() const {
  return fmt::format("expected {}, found {}", expectedTokenText(expected_),
                     tokenKindName(encountered_));
}

UnexpectedValueError::UnexpectedValueError(int line, int column, std::string message)
    : SerializationError(Kind::UnexpectedValue, line, column, std::move(message)) {}

UnexpectedField::UnexpectedField(int line, int column, std::string field, std::string type)
    : SerializationError(Kind::UnexpectedField, line, column, {}),
      field_(std::move(field)),
      type_(std::move(type)) {
  rebuildText();
}

std::string UnexpectedField::detail() const {
  return fmt::format("{} has no field \"{}\"", type_, field_);
}

IncompleteObjectError::IncompleteObjectError(int line, int column, std::string type,
                                             std::string missingField)
    : SerializationError(Kind::IncompleteObject, line, column, {}),
      type_(std::move(type)),
      missing_(std::move(missingField)) {
  rebuildText();
}

std::string IncompleteObjectError::detail() const {
  return fmt::format("{} lacks the field \"{}\"", type_, missing_);
}

IntOverflowError::IntOverflowError(int line, int column, bool isNegative, std::uint64_t absIntVal)
    : SerializationError(Kind::IntOverflow, line, column, {}),
      negative_(isNegative),
      magnitude_(absIntVal) {
  rebuildText();
}

std::string IntOverflowError::detail() const {
  // The number itself stays out of the text (absIntVal() has it): failure
  // texts are logged and never quote a value.
  return negative_ ? "negative integer outside the signed 64-bit range"
                   : "integer outside the signed 64-bit range";
}

GenericJsonReaderError::GenericJsonReaderError(int line, int column, std::string field,
                                               std::exception_ptr inner, std::string innerText)
    : SerializationError(Kind::Generic, line, column, {}),
      field_(std::move(field)),
      inner_(std::move(inner)),
      innerText_(std::move(innerText)) {
  rebuildText();
}

std::string GenericJsonReaderError::detail() const {
  return fmt::format("reading \"{}\" failed: {}", field_, innerText_);
}

NestingTooDeepError::NestingTooDeepError(int line, int column, int limit)
    : SerializationError(Kind::NestingTooDeep, line, column,
                         fmt::format("arrays and objects nested deeper than {}", limit)) {}

ValueReadError::ValueReadError(int line, int column, std::string message)
    : SerializationError(Kind::Value, line, column, std::move(message)) {}

}  // namespace velkor::codecs
