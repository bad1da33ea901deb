/*
 * Wraps PCRE2 so that its compiled patterns and match buffers are released on every path,
 * exceptions included. The constructor compiles once, and the matching methods only read that
 * compiled code while each call owns a fresh MatchData. PCRE2 reports byte offsets, which findAll
 * turns into copied strings.
 */
#include "app_service/common/pcre_regex.h"

// Must come before the include: it maps the generic pcre2 names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace velkor::common {

// Owns the compiled pattern. Freeing null does nothing in PCRE2, so this destructor also works
// when compiling failed and the constructor of PcreRegex throws.
struct PcreRegex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

namespace {

// Sized from the pattern, so there is an offset pair for the whole match and for each capture
// group. A successful match thus never returns 0, PCRE2's sign for too little room.
struct MatchData {
  explicit MatchData(const pcre2_code* code)
      : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
    if (data == nullptr) {
      throw std::bad_alloc();
    }
  }
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* data;
};

}  // namespace

PcreRegex::PcreRegex(std::string_view pattern, bool caseless) : code_(std::make_unique<Code>()) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  const uint32_t options = caseless ? PCRE2_CASELESS : 0;
  code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                              &errorCode, &errorOffset, nullptr);
  if (code_->code == nullptr) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof(message));
    throw std::invalid_argument("bad pattern at offset " + std::to_string(errorOffset) + ": " +
                                reinterpret_cast<const char*>(message));
  }
}

// Defined here because unique_ptr needs the complete Code type to delete it, and the header only
// declares it.
PcreRegex::~PcreRegex() = default;

bool PcreRegex::matchesAtStart(std::string_view subject) const {
  MatchData match(code_->code);
  // Anchoring is chosen per match, not at compile time, so one object serves this method and
  // findAll. Errors are negative like "no match" and give false too.
  const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                             subject.size(), 0, PCRE2_ANCHORED, match.data, nullptr);
  return rc >= 0;
}

std::vector<std::string> PcreRegex::findAll(std::string_view subject, int group) const {
  std::vector<std::string> found;
  MatchData match(code_->code);
  PCRE2_SIZE offset = 0;
  // The end position itself is tried, since a pattern may match the empty text there. For "a*" on
  // "baa" the results are "", "aa" and "": the offset goes from 0 to 1, then to 3, then to 4,
  // which ends the loop.
  while (offset <= subject.size()) {
    // Passes the full subject with an offset, not a shortened view, so that lookbehinds and word
    // boundaries can see the bytes before it.
    const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()),
                               subject.size(), offset, 0, match.data, nullptr);
    if (rc < 0) {
      break;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
    const PCRE2_SIZE start = ovector[0];
    const PCRE2_SIZE end = ovector[1];
    // The return code is one more than the highest group that took part. A group that did not take
    // part adds an empty string, which keeps one entry per match.
    if (group < rc && ovector[2 * group] != PCRE2_UNSET) {
      found.emplace_back(
          subject.substr(ovector[2 * group], ovector[2 * group + 1] - ovector[2 * group]));
    } else {
      found.emplace_back();
    }
    // An empty match must not stall the scan.
    offset = end > start ? end : end + 1;
  }
  return found;
}

}  // namespace velkor::common
