#include "backend/bindings/library_text.h"

#include <libvelkor.h>

#include <limits>
#include <stdexcept>

namespace velkor::bindings {
namespace {

char emptyText[] = "";

// Releases the library text on every way out of takeText.
class TextGuard {
 public:
  explicit TextGuard(char* text) : text_(text) {}
  ~TextGuard() { Free(text_); }
  TextGuard(const TextGuard&) = delete;
  TextGuard& operator=(const TextGuard&) = delete;

 private:
  char* text_;
};

}  // namespace

char* argText(const std::string& value) {
  if (value.empty()) {
    return emptyText;
  }
  // The libraries take char* but only read it during the call.
  return const_cast<char*>(value.c_str());
}

std::string takeText(char* text) {
  TextGuard guard(text);
  if (text == nullptr) {
    return {};
  }
  return std::string(text);
}

int toCInt(std::int64_t value, const char* argumentName) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw std::out_of_range(std::string(argumentName) +
                            " out of the 32-bit range: " + std::to_string(value));
  }
  return static_cast<int>(value);
}

}  // namespace velkor::bindings
