#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "codecs/json_token.h"
#include "codecs/serialization_error.h"

namespace velkor::codecs {

// How one read treats the records it meets; chosen by the caller once per read
// and applied to nested records too.
struct ReaderOptions {
  bool allowUnknownFields = false;  // skip keys a record does not have (else UnexpectedField)
  bool requireAllFields = false;    // a record lacking a key fails (IncompleteObjectError)
  // A "," directly before a record's "}" ends the record (task texts); never
  // before an array's "]". Off for backend replies, which stay strict.
  bool allowTrailingComma = false;
  // Integers of a free JSON value may reach 2^64-1 (task texts: a document the
  // app already holds must read back whole). Off for backend replies, where
  // anything beyond 2^63-1 is IntOverflowError.
  bool allowUnsignedIntegers = false;
};

// A pull reader over one JSON text: it stands on one token at a time and
// offers the readers of single values. Record readers (record_reader.h) walk
// objects with it. One reader serves one read on one thread; it never owns
// the text, which must outlive it.
class JsonReader {
 public:
  // Deepest nesting of arrays and objects that is followed; deeper input fails
  // instead of exhausting the stack.
  static constexpr int kMaxDepth = 512;

  explicit JsonReader(std::string_view text, ReaderOptions options = {});

  [[nodiscard]] const ReaderOptions& options() const noexcept { return options_; }
  [[nodiscard]] TokenKind token() const noexcept { return token_; }
  // Line (from 1) and column (from 1) where the current token starts.
  [[nodiscard]] int line() const noexcept { return line_; }
  [[nodiscard]] int column() const noexcept {
    return static_cast<int>(tokenStart_ - lineStart_) + 1;
  }

  // Moves to the next token.
  void next();

  // The unescaped text of a tkString token.
  [[nodiscard]] std::string_view stringValue() const noexcept { return strView_; }
  // The magnitude of a tkInt / tkNegativeInt token; tooLarge when it exceeds 2^64-1.
  [[nodiscard]] std::uint64_t intMagnitude() const noexcept { return intMagnitude_; }
  [[nodiscard]] bool intTooLarge() const noexcept { return intTooLarge_; }
  [[nodiscard]] double floatValue() const noexcept { return floatValue_; }

  // Requires the current token to be `kind` and moves past it.
  void consume(TokenKind kind, ExpectedToken expected);
  [[noreturn]] void failUnexpected(ExpectedToken expected) const;
  [[noreturn]] void failValue(std::string message) const;

  // Readers of single values; each moves past the value it read.
  [[nodiscard]] std::string readString();
  [[nodiscard]] std::int64_t readInt();
  [[nodiscard]] bool readBool();
  // Any JSON value as a tree; objects keep the order of the text and refuse a
  // repeated key ("Unexpected duplicated field name"); integers from -2^63 to
  // 2^63-1 (2^64-1 when the options allow unsigned integers).
  [[nodiscard]] nlohmann::ordered_json readJson();
  // Passes over one complete value, checking its structure.
  void skipValue();

  // The current integer token as a signed 64-bit value, or IntOverflowError.
  [[nodiscard]] std::int64_t currentInt() const;

  // A place to come back to, used to skip one bad element of a list.
  struct Mark {
    std::size_t tokenStart;
    std::size_t lineStart;
    int line;
  };
  [[nodiscard]] Mark mark() const noexcept { return {tokenStart_, lineStart_, line_}; }
  void reset(const Mark& mark);

 private:
  void lexString();
  void lexNumber();
  void lexLiteral(std::string_view word, TokenKind kind);
  nlohmann::ordered_json readJsonAt(int depth);
  void skipValueAt(int depth);

  std::string_view text_;
  ReaderOptions options_;
  std::size_t pos_ = 0;
  std::size_t tokenStart_ = 0;
  std::size_t lineStart_ = 0;
  int line_ = 1;
  TokenKind token_ = TokenKind::tkEof;
  std::string_view strView_;
  std::string strBuf_;
  std::uint64_t intMagnitude_ = 0;
  bool intTooLarge_ = false;
  double floatValue_ = 0.0;
};

}  // namespace velkor::codecs
