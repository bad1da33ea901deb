#include "logging/cut_for_log.h"

namespace velkor::logging {

std::string cutForLog(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) {
    return std::string(text);
  }
  std::size_t end = limit;
  // Step back over UTF-8 continuation bytes so no character is split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  return std::string(text.substr(0, end)) + "... (cut, " + std::to_string(text.size()) + " bytes)";
}

}  // namespace velkor::logging
