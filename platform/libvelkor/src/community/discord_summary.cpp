/*
 * Counts what an import could not take as it was and puts the counts into sentences.
 * cutToMessageCap shortens a text and counts it in the LeftOut it is given, addLeftOut sums such
 * counts, and leftOutLines turns a sum into at most four lines: what was dropped, unlinked
 * replies, cut texts and reactions. A counter at zero adds no words.
 */
#include "community/discord_summary.h"

#include "relay/envelope_limits.h"

namespace velkor::standin::community::discord {

namespace {

constexpr std::size_t kTypesNamed = 5;
// In bytes; the "…" that cut appends comes on top of it.
constexpr std::size_t kTypeLength = 40;

// At most `bytes` of `text`, not cutting a character.
std::string cut(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  // A byte of the form 10xxxxxx continues a character, so the loop above has stepped back to where
  // one starts: "aé", three bytes long, cut to 2 gives "a…".
  return text.substr(0, bytes) + "…";
}

std::string counted(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string cutToMessageCap(std::string text, LeftOut& leftOut) {
  if (text.size() <= relay::kMaxMessageTextBytes) return text;
  ++leftOut.cutTexts;
  // The bytes of "…" are taken off first, so that text and mark together stay within the cap.
  return cut(text, relay::kMaxMessageTextBytes - std::string_view("…").size());
}

void addLeftOut(LeftOut& total, const LeftOut& more) {
  total.cutTexts += more.cutTexts;
  total.pinNotices += more.pinNotices;
  total.emptyMessages += more.emptyMessages;
  total.reactions += more.reactions;
  for (const auto& [type, n] : more.unknownTypes) total.unknownTypes[type] += n;
}

std::vector<std::string> leftOutLines(const LeftOut& leftOut, std::int64_t unlinkedReplies) {
  std::vector<std::string> lines;
  std::vector<std::string> parts;
  if (leftOut.pinNotices > 0)
    parts.push_back(counted(leftOut.pinNotices, "pin notice", "pin notices") +
                    " (the pinned messages keep their pins)");
  if (leftOut.emptyMessages > 0)
    parts.push_back(counted(leftOut.emptyMessages, "message", "messages") + " with nothing in it");
  if (!leftOut.unknownTypes.empty()) {
    std::int64_t n = 0;
    std::string types;
    std::size_t named = 0;
    for (const auto& [type, count] : leftOut.unknownTypes) {
      // Runs for every type, also those no longer named, and so does the count in `named`, which
      // tells below whether to add ", …". With seven types, five are quoted and n sums all seven.
      n += count;
      // A file names its types: a few, cut short, tell enough.
      if (++named > kTypesNamed) continue;
      types += (types.empty() ? "\"" : ", \"") + cut(type, kTypeLength) + "\"";
    }
    if (named > kTypesNamed) types += ", …";
    parts.push_back(counted(n, "notice", "notices") + " of a type not known here (" + types + ")");
  }
  if (!parts.empty()) {
    std::string line = "Left out: ";
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i == 0 ? "" : ", ") + parts[i];
    lines.push_back(line + ".");
  }
  // One reply has a sentence of its own, so counted never needs its singular here and gets "" for
  // it.
  if (unlinkedReplies > 0)
    lines.push_back(unlinkedReplies == 1
                        ? "1 reply answers a message that was not imported: it shows without it."
                        : counted(unlinkedReplies, "", "replies") +
                              " answer messages that were not imported: they show without them.");
  if (leftOut.cutTexts > 0)
    lines.push_back(leftOut.cutTexts == 1 ? "1 message was longer than a message may be (" +
                                                std::to_string(relay::kMaxMessageTextBytes) +
                                                " bytes): it was cut to that length."
                                          : counted(leftOut.cutTexts, "", "messages") +
                                                " were longer than a message may be (" +
                                                std::to_string(relay::kMaxMessageTextBytes) +
                                                " bytes): they were cut to that length.");
  if (leftOut.reactions > 0)
    lines.push_back(leftOut.reactions == 1
                        ? "1 reaction was left out: the person who gave it has no profile here."
                        : counted(leftOut.reactions, "", "reactions") +
                              " were left out: the people who gave them have no profile here.");
  return lines;
}

}  // namespace velkor::standin::community::discord
