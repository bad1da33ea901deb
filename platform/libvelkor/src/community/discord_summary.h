#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "community/discord_export.h"

// What an import's summary says of the messages it did not take as they
// were: at most one line for each kind, so that every line is seen.
namespace velkor::standin::community::discord {

// `text` as a message may hold it: a longer one is cut to the relay's cap of
// a message's text, ending in "…", and counted in `leftOut`.
[[nodiscard]] std::string cutToMessageCap(std::string text, LeftOut& leftOut);

// Adds what `more` left out to `total`.
void addLeftOut(LeftOut& total, const LeftOut& more);

// The lines for `leftOut` and for the replies whose message was not
// imported, in words; none when nothing was left out.
[[nodiscard]] std::vector<std::string> leftOutLines(const LeftOut& leftOut,
                                                    std::int64_t unlinkedReplies);

}  // namespace velkor::standin::community::discord
