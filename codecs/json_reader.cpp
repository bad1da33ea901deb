/*
 * Splits a JSON text into tokens on demand and reads values from them by recursive descent. next()
 * skips blanks and sets the current token; the lex functions fill in its string, integer or float,
 * and the value readers check that token, take its data and call next() again. The token data is
 * shared state that next() may overwrite, so a value has to be copied out before moving on.
 * Malformed text becomes a tkError token, which turns into an exception once a reader finds it
 * where it wanted something else.
 */
#include "codecs/json_reader.h"

#include <charconv>
#include <limits>
#include <unordered_set>
#include <utility>

namespace velkor::codecs {
namespace {

constexpr std::uint64_t kInt64Max =
    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
constexpr std::string_view kDuplicatedField = "Unexpected duplicated field name";
// Objects up to this many keys are checked for repeats by a plain scan.
constexpr std::size_t kLinearKeyCheck = 16;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rough power of ten of a non-zero decimal number "123.45e6" (digits, optional
// fraction and exponent, no sign): positive for large values, <= 0 for tiny.
long long decimalMagnitude(std::string_view number) {
  // Traced: "123.45e6" has three integer digits from the first non-zero one, so position 3 plus
  // exponent 6 gives 9; "0.001" finds its digit at fracIndex 3 and gives -2.
  std::size_t i = 0;
  long long position = 0;  // power of the first non-zero digit, plus one
  bool found = false;
  long long intDigits = 0;
  while (i < number.size() && isDigit(number[i])) {
    if (!found && number[i] != '0') {
      found = true;
      // Leading zeros counted so far are taken off here, so adding intDigits after the loop leaves
      // the number of digits from the first non-zero one.
      position = -intDigits;
    }
    ++intDigits;
    ++i;
  }
  if (found) position += intDigits;
  if (i < number.size() && number[i] == '.') {
    ++i;
    long long fracIndex = 0;
    while (i < number.size() && isDigit(number[i])) {
      ++fracIndex;
      if (!found && number[i] != '0') {
        found = true;
        position = -(fracIndex - 1);
      }
      ++i;
    }
  }
  long long exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    bool negativeExp = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
      negativeExp = number[i] == '-';
      ++i;
    }
    while (i < number.size() && isDigit(number[i])) {
      // Further digits are dropped once the exponent reaches a billion, so a very long exponent
      // cannot overflow while its sign and rough size stay right.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
      ++i;
    }
    if (negativeExp) exponent = -exponent;
  }
  return position + exponent;
}

// Encodes one code point in one to four bytes, six bits per continuation byte: U+20AC becomes E2
// 82 AC. The caller has already ruled out surrogates.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Length of the well-formed UTF-8 sequence at s[i] (lead byte >= 0x80), or 0.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) -> unsigned {
    // Positions past the end read as 0, which is no continuation byte, so a sequence cut off by
    // the end of the text is refused without extra bounds checks.
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0U;
  };
  const auto cont = [&](std::size_t k) { return (byte(k) & 0xC0U) == 0x80U; };
  const unsigned lead = byte(0);
  // Leads C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned b1 = byte(1);
    // After E0 a second byte below A0 would be overlong, and after ED one above 9F would encode a
    // surrogate.
    const bool ok1 = lead == 0xE0   ? (b1 >= 0xA0 && b1 <= 0xBF)
                     : lead == 0xED ? (b1 >= 0x80 && b1 <= 0x9F)
                                    : (b1 & 0xC0U) == 0x80U;
    return ok1 && cont(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned b1 = byte(1);
    // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would pass
    // U+10FFFF.
    const bool ok1 = lead == 0xF0   ? (b1 >= 0x90 && b1 <= 0xBF)
                     : lead == 0xF4 ? (b1 >= 0x80 && b1 <= 0x8F)
                                    : (b1 & 0xC0U) == 0x80U;
    return ok1 && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

JsonReader::JsonReader(std::string_view text, ReaderOptions options)
    : text_(text), options_(options) {
  // Loads the first token, so a new reader can be queried at once; empty or blank text stands on
  // tkEof.
  next();
}

void JsonReader::next() {
  // Drops the view of the previous string, which may point into strBuf_; text from stringValue()
  // must be copied before this call.
  strView_ = {};
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\n') {
      ++line_;
      // column() subtracts this offset from tokenStart_, so it must move together with line_.
      lineStart_ = pos_ + 1;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      break;
    }
    ++pos_;
  }
  // Set before lexing, so a token that turns out malformed is still reported at its first
  // character.
  tokenStart_ = pos_;
  if (pos_ >= text_.size()) {
    token_ = TokenKind::tkEof;
    return;
  }
  const char c = text_[pos_];
  switch (c) {
    case '{':
      token_ = TokenKind::tkCurlyLe;
      ++pos_;
      return;
    case '}':
      token_ = TokenKind::tkCurlyRi;
      ++pos_;
      return;
    case '[':
      token_ = TokenKind::tkBracketLe;
      ++pos_;
      return;
    case ']':
      token_ = TokenKind::tkBracketRi;
      ++pos_;
      return;
    case ':':
      token_ = TokenKind::tkColon;
      ++pos_;
      return;
    case ',':
      token_ = TokenKind::tkComma;
      ++pos_;
      return;
    case '"':
      lexString();
      return;
    case 't':
      lexLiteral("true", TokenKind::tkTrue);
      return;
    case 'f':
      lexLiteral("false", TokenKind::tkFalse);
      return;
    case 'n':
      lexLiteral("null", TokenKind::tkNull);
      return;
    default:
      if (c == '-' || isDigit(c)) {
        lexNumber();
      } else {
        // pos_ stays where it is on an error, here and in the lex functions, so calling next()
        // again gives the same tkError instead of skipping the bad text.
        token_ = TokenKind::tkError;
      }
      return;
  }
}

void JsonReader::lexLiteral(std::string_view word, TokenKind kind) {
  // What follows the word is not examined: "truex" gives tkTrue, and the next call stops at the x
  // with tkError.
  if (text_.substr(pos_, word.size()) == word) {
    pos_ += word.size();
    token_ = kind;
  } else {
    token_ = TokenKind::tkError;
  }
}

// Works in two passes: the first hands out a view into text_ when there is nothing to unescape,
// the second decodes into strBuf_ from the first backslash on. pos_ moves only when the closing
// quote is found.
void JsonReader::lexString() {
  std::size_t i = pos_ + 1;
  const std::size_t begin = i;
  bool escaped = false;
  // Fast path: plain text without escapes is viewed in place.
  while (i < text_.size()) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (c == '"') {
      strView_ = text_.substr(begin, i - begin);
      pos_ = i + 1;
      token_ = TokenKind::tkString;
      return;
    }
    if (c == '\\') {
      escaped = true;
      break;
    }
    // Raw control characters, line breaks included, must be escaped inside a string, so a string
    // token never spans lines and line_ needs no update here.
    if (c < 0x20) {
      token_ = TokenKind::tkError;
      return;
    }
    if (c >= 0x80) {
      const std::size_t n = utf8SequenceLength(text_, i);
      if (n == 0) {
        token_ = TokenKind::tkError;
        return;
      }
      i += n;
    } else {
      ++i;
    }
  }
  if (!escaped) {
    token_ = TokenKind::tkError;  // unterminated
    return;
  }
  // Keeps the plain part already scanned; i still stands on the backslash, where decoding goes on.
  strBuf_.assign(text_.substr(begin, i - begin));
  while (i < text_.size()) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (c == '"') {
      // This view lasts until strBuf_ is moved from or refilled by a later escaped string.
      strView_ = strBuf_;
      pos_ = i + 1;
      token_ = TokenKind::tkString;
      return;
    }
    // Leaving the loop by break, here and below, ends at the shared tkError after it.
    if (c < 0x20) break;
    if (c >= 0x80) {
      const std::size_t n = utf8SequenceLength(text_, i);
      if (n == 0) break;
      strBuf_.append(text_.substr(i, n));
      i += n;
      continue;
    }
    if (c != '\\') {
      strBuf_.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    if (i + 1 >= text_.size()) break;
    const char e = text_[i + 1];
    i += 2;
    // The simple escapes continue the outer loop; the break for 'u' leaves just this switch and
    // falls to the hex decoding below.
    switch (e) {
      case '"':
        strBuf_.push_back('"');
        continue;
      case '\\':
        strBuf_.push_back('\\');
        continue;
      case '/':
        strBuf_.push_back('/');
        continue;
      case 'b':
        strBuf_.push_back('\b');
        continue;
      case 'f':
        strBuf_.push_back('\f');
        continue;
      case 'n':
        strBuf_.push_back('\n');
        continue;
      case 'r':
        strBuf_.push_back('\r');
        continue;
      case 't':
        strBuf_.push_back('\t');
        continue;
      case 'u':
        break;
      default:
        token_ = TokenKind::tkError;
        return;
    }
    const auto hex4 = [&](std::size_t at) -> int {
      // A short rest of text and a non-hex digit both give -1, which no real unit can equal.
      if (at + 4 > text_.size()) return -1;
      int v = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        const int h = hexValue(text_[at + k]);
        if (h < 0) return -1;
        v = v * 16 + h;
      }
      return v;
    };
    const int unit = hex4(i);
    if (unit < 0) break;
    i += 4;
    std::uint32_t cp = static_cast<std::uint32_t>(unit);
    if (cp >= 0xDC00 && cp <= 0xDFFF) break;  // lone low surrogate
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 2 > text_.size() || text_[i] != '\\' || text_[i + 1] != 'u') break;
      const int low = hex4(i + 2);
      // The lower bound also catches the -1 of a malformed escape.
      if (low < 0xDC00 || low > 0xDFFF) break;
      i += 6;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
    }
    appendUtf8(strBuf_, cp);
  }
  token_ = TokenKind::tkError;
}

// Scans by the JSON grammar first and converts afterwards. A fraction or exponent makes the token
// a float, so "1e2" is tkFloat and readInt refuses it.
void JsonReader::lexNumber() {
  std::size_t i = pos_;
  const bool negative = text_[i] == '-';
  if (negative) ++i;
  if (i >= text_.size() || !isDigit(text_[i])) {
    token_ = TokenKind::tkError;
    return;
  }
  const std::size_t digitsBegin = i;
  // A leading zero ends the integer part, so "012" gives 0 and then a separate token 12, which the
  // array and object readers refuse for lack of a separator.
  if (text_[i] == '0') {
    ++i;
  } else {
    while (i < text_.size() && isDigit(text_[i])) ++i;
  }
  const std::size_t digitsEnd = i;
  bool isFloat = false;
  if (i < text_.size() && text_[i] == '.') {
    ++i;
    if (i >= text_.size() || !isDigit(text_[i])) {
      token_ = TokenKind::tkError;
      return;
    }
    while (i < text_.size() && isDigit(text_[i])) ++i;
    isFloat = true;
  }
  if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
    ++i;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
    if (i >= text_.size() || !isDigit(text_[i])) {
      token_ = TokenKind::tkError;
      return;
    }
    while (i < text_.size() && isDigit(text_[i])) ++i;
    isFloat = true;
  }
  if (isFloat) {
    // Starts at pos_, so the minus sign is converted along with the digits.
    const char* first = text_.data() + pos_;
    const char* last = text_.data() + i;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ptr != last || (ec != std::errc{} && ec != std::errc::result_out_of_range)) {
      token_ = TokenKind::tkError;
      return;
    }
    // from_chars reports the same code for both ends of the range, so the size is worked out from
    // the text: "1e400" gives 401 and fails, "1e-400" gives -399 and becomes zero.
    if (ec == std::errc::result_out_of_range) {
      // Too small reads as zero; too large has no finite value and is refused.
      if (decimalMagnitude(text_.substr(digitsBegin, i - digitsBegin)) > 0) {
        token_ = TokenKind::tkError;
        return;
      }
      value = negative ? -0.0 : 0.0;
    }
    floatValue_ = value;
    pos_ = i;
    token_ = TokenKind::tkFloat;
    return;
  }
  std::uint64_t magnitude = 0;
  bool tooLarge = false;
  for (std::size_t k = digitsBegin; k < digitsEnd; ++k) {
    const auto digit = static_cast<std::uint64_t>(text_[k] - '0');
    // Tests before multiplying, so the sum cannot wrap. With 1844674407370955161 gathered, a next
    // digit 5 still fits and gives 2^64-1, while 6 is too large.
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
      tooLarge = true;
      magnitude = std::numeric_limits<std::uint64_t>::max();
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  intMagnitude_ = magnitude;
  // Size is just recorded here; the range is judged when the value is read, so skipValue() passes
  // over integers of any length.
  intTooLarge_ = tooLarge;
  pos_ = i;
  token_ = negative ? TokenKind::tkNegativeInt : TokenKind::tkInt;
}

// Goes back by lexing the marked token again, which also restores its string or number data. Line
// and offset must be put back first, since next() counts on from them.
void JsonReader::reset(const Mark& mark) {
  pos_ = mark.tokenStart;
  lineStart_ = mark.lineStart;
  line_ = mark.line;
  next();
}

void JsonReader::consume(TokenKind kind, ExpectedToken expected) {
  // Throws before moving, so the error gives the position of the offending token.
  if (token_ != kind) failUnexpected(expected);
  next();
}

void JsonReader::failUnexpected(ExpectedToken expected) const {
  throw UnexpectedTokenError(line(), column(), token_, expected);
}

void JsonReader::failValue(std::string message) const {
  throw UnexpectedValueError(line(), column(), std::move(message));
}

std::string JsonReader::readString() {
  if (token_ != TokenKind::tkString) failUnexpected(ExpectedToken::String);
  // An unescaped string sits in strBuf_ and is moved out instead of copied. The view is then stale
  // until next() clears it, so nothing may read it in between.
  std::string out = strView_.data() == strBuf_.data() ? std::move(strBuf_) : std::string(strView_);
  next();
  return out;
}

// Checks the range without moving on, so an overflow is reported at the number itself.
std::int64_t JsonReader::currentInt() const {
  if (token_ == TokenKind::tkInt) {
    if (intTooLarge_ || intMagnitude_ > kInt64Max) {
      throw IntOverflowError(line(), column(), false, intMagnitude_);
    }
    return static_cast<std::int64_t>(intMagnitude_);
  }
  if (token_ == TokenKind::tkNegativeInt) {
    // The negative side reaches one further: 9223372036854775808 is accepted after a minus sign
    // but not without one.
    if (intTooLarge_ || intMagnitude_ > kInt64Max + 1) {
      throw IntOverflowError(line(), column(), true, intMagnitude_);
    }
    // -(2^63) fits; negate in unsigned arithmetic to stay defined.
    return static_cast<std::int64_t>(0U - intMagnitude_);
  }
  failUnexpected(ExpectedToken::Integer);
}

std::int64_t JsonReader::readInt() {
  const std::int64_t value = currentInt();
  next();
  return value;
}

bool JsonReader::readBool() {
  bool value = false;
  if (token_ == TokenKind::tkTrue) {
    value = true;
  } else if (token_ != TokenKind::tkFalse) {
    failUnexpected(ExpectedToken::BoolLiteral);
  }
  next();
  return value;
}

nlohmann::ordered_json JsonReader::readJson() { return readJsonAt(0); }

// Reads the value at the current token and leaves the reader on the token after it. depth counts
// the enclosing arrays and objects, so recursion is bounded by the input check at each opening
// bracket.
nlohmann::ordered_json JsonReader::readJsonAt(int depth) {
  using Json = nlohmann::ordered_json;
  switch (token_) {
    case TokenKind::tkString:
      return Json(readString());
    case TokenKind::tkInt:
      // Values up to 2^63-1 stay signed even with the option on; 9223372036854775808 is the first
      // stored as unsigned. Without the option it falls through to readInt(), which throws.
      if (options_.allowUnsignedIntegers && !intTooLarge_ && intMagnitude_ > kInt64Max) {
        const std::uint64_t value = intMagnitude_;
        next();
        return Json(value);
      }
      return Json(readInt());
    case TokenKind::tkNegativeInt:
      return Json(readInt());
    case TokenKind::tkFloat: {
      const double v = floatValue_;
      next();
      return Json(v);
    }
    case TokenKind::tkTrue:
      next();
      return Json(true);
    case TokenKind::tkFalse:
      next();
      return Json(false);
    case TokenKind::tkNull:
      next();
      return Json(nullptr);
    case TokenKind::tkBracketLe: {
      // The outermost container has depth 0, so 512 nested levels pass and the 513th throws.
      if (depth >= kMaxDepth) throw NestingTooDeepError(line(), column(), kMaxDepth);
      next();
      Json array(Json::value_t::array);
      auto& elements = array.get_ref<Json::array_t&>();
      if (token_ == TokenKind::tkBracketRi) {
        next();
        return array;
      }
      while (true) {
        elements.push_back(readJsonAt(depth + 1));
        if (token_ == TokenKind::tkComma) {
          // Another element must follow a comma: in "[1,]" the recursive call meets the bracket
          // and fails.
          next();
          continue;
        }
        if (token_ == TokenKind::tkBracketRi) {
          next();
          return array;
        }
        failUnexpected(ExpectedToken::Comma);
      }
    }
    case TokenKind::tkCurlyLe: {
      if (depth >= kMaxDepth) throw NestingTooDeepError(line(), column(), kMaxDepth);
      next();
      // Members are gathered first and moved into the object once its size is
      // known: the object's storage holds const keys, so growing it would
      // deep-copy every member value instead of moving it.
      std::vector<std::pair<std::string, Json>> gathered;
      std::unordered_set<std::string> seen;  // only for large objects
      if (token_ == TokenKind::tkCurlyRi) {
        next();
        return Json(Json::value_t::object);
      }
      while (true) {
        if (token_ != TokenKind::tkString) failUnexpected(ExpectedToken::String);
        // Taken before readString() moves on, so a repeated key is reported where it stands and
        // not at the colon.
        const int keyLine = line();
        const int keyColumn = column();
        std::string key = readString();
        bool repeated = false;
        if (gathered.size() < kLinearKeyCheck) {
          for (const auto& member : gathered) {
            if (member.first == key) {
              repeated = true;
              break;
            }
          }
        } else {
          // An empty set means it is not built yet. The 17th key fills it with the 16 gathered
          // ones, and later keys are added as their members are stored.
          if (seen.empty()) {
            seen.reserve(2 * kLinearKeyCheck);
            for (const auto& member : gathered) seen.insert(member.first);
          }
          repeated = seen.contains(key);
        }
        if (repeated) {
          throw UnexpectedValueError(keyLine, keyColumn, std::string(kDuplicatedField));
        }
        consume(TokenKind::tkColon, ExpectedToken::Colon);
        // std::move is a mere cast here; key is emptied inside emplace_back, after the recursive
        // call has returned the value.
        gathered.emplace_back(std::move(key), readJsonAt(depth + 1));
        if (!seen.empty()) seen.insert(gathered.back().first);
        if (token_ == TokenKind::tkComma) {
          next();
          continue;
        }
        if (token_ == TokenKind::tkCurlyRi) {
          next();
          break;
        }
        failUnexpected(ExpectedToken::ObjectEnd);
      }
      Json object(Json::value_t::object);
      // ordered_json keeps an object as a vector of pairs; going through that base appends without
      // its search for an equal key, which the check above has made needless.
      auto& storage =
          static_cast<std::vector<Json::object_t::value_type>&>(object.get_ref<Json::object_t&>());
      storage.reserve(gathered.size());
      for (auto& [key, value] : gathered) storage.emplace_back(std::move(key), std::move(value));
      return object;
    }
    default:
      failUnexpected(ExpectedToken::Value);
  }
}

void JsonReader::skipValue() { skipValueAt(0); }

// Follows the same grammar and depth limit as readJsonAt() but builds nothing. Repeated keys and
// integers out of range pass, while malformed strings and floats too large for a double still
// fail, since the lexer refuses them.
void JsonReader::skipValueAt(int depth) {
  switch (token_) {
    case TokenKind::tkString:
    case TokenKind::tkInt:
    case TokenKind::tkNegativeInt:
    case TokenKind::tkFloat:
    case TokenKind::tkTrue:
    case TokenKind::tkFalse:
    case TokenKind::tkNull:
      next();
      return;
    case TokenKind::tkBracketLe:
      if (depth >= kMaxDepth) throw NestingTooDeepError(line(), column(), kMaxDepth);
      next();
      if (token_ == TokenKind::tkBracketRi) {
        next();
        return;
      }
      while (true) {
        skipValueAt(depth + 1);
        if (token_ == TokenKind::tkComma) {
          next();
          continue;
        }
        consume(TokenKind::tkBracketRi, ExpectedToken::ArrayEnd);
        return;
      }
    case TokenKind::tkCurlyLe:
      if (depth >= kMaxDepth) throw NestingTooDeepError(line(), column(), kMaxDepth);
      next();
      if (token_ == TokenKind::tkCurlyRi) {
        next();
        return;
      }
      while (true) {
        if (token_ != TokenKind::tkString) failUnexpected(ExpectedToken::String);
        // The key is dropped unread; being a string token is all that is required of it.
        next();
        consume(TokenKind::tkColon, ExpectedToken::Colon);
        skipValueAt(depth + 1);
        if (token_ == TokenKind::tkComma) {
          next();
          continue;
        }
        consume(TokenKind::tkCurlyRi, ExpectedToken::ObjectEnd);
        return;
      }
    // Closing brackets, separators, tkEof and tkError end up here, as none can start a value.
    default:
      failUnexpected(ExpectedToken::Value);
  }
}

}  // namespace velkor::codecs
