#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "codecs/json_token.h"

namespace velkor::codecs {

// The family of failures of the record reader. Each carries where it arose
// (line and column of the token, both from 1) and the path of the field being
// read (".error.code", ".packs[2].price"). what() is a full readable sentence;
// message() is only the short text that value failures carry (empty for the
// structural ones), for callers that show or match that text.
class SerializationError : public std::exception {
 public:
  enum class Kind : std::uint8_t {
    UnexpectedToken,
    UnexpectedValue,
    UnexpectedField,
    IncompleteObject,
    IntOverflow,
    Generic,
    NestingTooDeep,
    Value,  // a value reader of a record refused the value (its own text)
  };

  SerializationError(Kind kind, int line, int column, std::string message);

  [[nodiscard]] Kind kind() const noexcept { return kind_; }
  [[nodiscard]] int line() const noexcept { return line_; }
  [[nodiscard]] int column() const noexcept { return column_; }
  [[nodiscard]] const std::string& message() const noexcept { return message_; }
  [[nodiscard]] const std::string& path() const noexcept { return path_; }
  [[nodiscard]] const char* what() const noexcept override { return text_.c_str(); }

  // Called by enclosing readers as the failure leaves them: ".key" or "[3]".
  void prependPath(std::string_view segment);

 protected:
  // The kind-specific part of what(), e.g. "expected integer, found tkString".
  virtual std::string detail() const;
  void rebuildText();

 private:
  Kind kind_;
  int line_;
  int column_;
  std::string message_;
  std::string path_;
  std::string text_;
};

[[nodiscard]] std::string_view kindName(SerializationError::Kind kind);

// A token that the structure or the field's type does not allow.
class UnexpectedTokenError : public SerializationError {
 public:
  UnexpectedTokenError(int line, int column, TokenKind encountered, ExpectedToken expected);
  [[nodiscard]] TokenKind encountedToken() const noexcept { return encountered_; }
  [[nodiscard]] ExpectedToken expectedToken() const noexcept { return expected_; }

 protected:
  std::string detail() const override;

 private:
  TokenKind encountered_;
  ExpectedToken expected_;
};

// A value the field's type refuses: an unknown enumeration name, a key repeated
// inside a free JSON object.
class UnexpectedValueError : public SerializationError {
 public:
  UnexpectedValueError(int line, int column, std::string message);
};

// A key that the record does not have while unknown keys fail the read.
class UnexpectedField : public SerializationError {
 public:
  UnexpectedField(int line, int column, std::string field, std::string type);
  [[nodiscard]] const std::string& encounteredField() const noexcept { return field_; }
  [[nodiscard]] const std::string& deserializedType() const noexcept { return type_; }

 protected:
  std::string detail() const override;

 private:
  std::string field_;
  std::string type_;
};

// A record read with all fields required lacked one.
class IncompleteObjectError : public SerializationError {
 public:
  IncompleteObjectError(int line, int column, std::string type, std::string missingField);
  [[nodiscard]] const std::string& deserializedType() const noexcept { return type_; }
  [[nodiscard]] const std::string& missingField() const noexcept { return missing_; }

 protected:
  std::string detail() const override;

 private:
  std::string type_;
  std::string missing_;
};

// An integer outside the signed 64-bit range.
class IntOverflowError : public SerializationError {
 public:
  // absIntVal saturates at the unsigned 64-bit maximum for larger magnitudes.
  IntOverflowError(int line, int column, bool isNegative, std::uint64_t absIntVal);
  [[nodiscard]] bool isNegative() const noexcept { return negative_; }
  [[nodiscard]] std::uint64_t absIntVal() const noexcept { return magnitude_; }

 protected:
  std::string detail() const override;

 private:
  bool negative_;
  std::uint64_t magnitude_;
};

// A field's value reader failed with something that is no SerializationError.
class GenericJsonReaderError : public SerializationError {
 public:
  GenericJsonReaderError(int line, int column, std::string field, std::exception_ptr inner,
                         std::string innerText);
  [[nodiscard]] const std::string& deserializedField() const noexcept { return field_; }
  [[nodiscard]] const std::exception_ptr& innerException() const noexcept { return inner_; }

 protected:
  std::string detail() const override;

 private:
  std::string field_;
  std::exception_ptr inner_;
  std::string innerText_;
};

// Arrays or objects nested deeper than the reader follows.
class NestingTooDeepError : public SerializationError {
 public:
  NestingTooDeepError(int line, int column, int limit);
};

// A value reader of one record type refused the value with a text of its own
// (e.g. the 256-bit price reader).
class ValueReadError : public SerializationError {
 public:
  ValueReadError(int line, int column, std::string message);
};

}  // namespace velkor::codecs
