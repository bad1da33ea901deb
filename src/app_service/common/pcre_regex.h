#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::common {

// A compiled PCRE2 pattern (byte mode, no UTF) shared by the helpers that
// need Perl-style patterns. A compiled object can be used from several
// threads at once: each match makes its own match data.
class PcreRegex {
 public:
  // Throws std::invalid_argument with PCRE2's message when the pattern is bad.
  explicit PcreRegex(std::string_view pattern, bool caseless = false);
  ~PcreRegex();
  PcreRegex(const PcreRegex&) = delete;
  PcreRegex& operator=(const PcreRegex&) = delete;

  // True when the pattern matches starting at the first byte of `subject`
  // (it need not reach the end).
  [[nodiscard]] bool matchesAtStart(std::string_view subject) const;

  // Every non-overlapping match, left to right: the text of capture group
  // `group` (0 = the whole match).
  [[nodiscard]] std::vector<std::string> findAll(std::string_view subject, int group = 0) const;

 private:
  struct Code;
  std::unique_ptr<Code> code_;
};

}  // namespace velkor::common
