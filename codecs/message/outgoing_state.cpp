/*
 * Settles the delivered and expired cases by name first, then compares ranks for the rest.
 */
#include "codecs/message/outgoing_state.h"

namespace velkor::message {

namespace {

// Rank along the forward road; -1 for a state off it.
int rank(std::string_view state) {
  if (state == kOutgoingSending) return 0;
  if (state == kOutgoingSent) return 1;
  if (state == kOutgoingDelivered) return 2;
  return -1;
}

}  // namespace

bool outgoingStateMovesTo(std::string_view from, std::string_view to) {
  if (to.empty() || from == to) return false;
  if (from == kOutgoingDelivered) return false;
  // An expired message takes sending, sent or delivered, but not a text that rank does not know.
  if (from == kOutgoingExpired) return rank(to) >= 0;
  if (to == kOutgoingExpired) return true;
  const int fromRank = rank(from);
  const int toRank = rank(to);
  // From sent (1), sending (0) and an unknown text (-1) are both refused.
  if (fromRank < 0) return true;
  return toRank > fromRank;
}

}  // namespace velkor::message
