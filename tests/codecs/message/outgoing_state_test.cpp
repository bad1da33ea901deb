// Which news moves one's own message's send state: only forward.
#include "codecs/message/outgoing_state.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::message {
namespace {

struct Move {
  const char* from;
  const char* to;
  bool moves;
};

TEST(OutgoingStateTest, AStateOnlyMovesForward) {
  const Move moves[] = {
      {"sending", "sent", true},
      {"sending", "delivered", true},
      {"sent", "delivered", true},
      {"sending", "expired", true},
      {"sent", "expired", true},
      {"sent", "sending", false},
      {"delivered", "sent", false},
      {"delivered", "sending", false},
      {"delivered", "expired", false},
      {"sent", "sent", false},
      {"delivered", "delivered", false},
      // A resend starts an expired message again; a late receipt ends it.
      {"expired", "sending", true},
      {"expired", "sent", true},
      {"expired", "delivered", true},
      {"expired", "expired", false},
      // A row without a state (a peer's message, an older copy) takes any news.
      {"", "sent", true},
      {"", "expired", true},
      {"unknown", "delivered", true},
      {"sending", "", false},
      {"sending", "unknown", false},
  };
  for (const Move& m : moves) {
    EXPECT_EQ(outgoingStateMovesTo(m.from, m.to), m.moves) << m.from << " -> " << m.to;
  }
}

}  // namespace
}  // namespace velkor::message
