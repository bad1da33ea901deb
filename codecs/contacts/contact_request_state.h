#pragma once

#include <cstdint>

namespace velkor::contacts {

// State of the contact request between the user and a contact.
enum class ContactRequestState : std::uint8_t {
  None = 0,
  Mutual = 1,
  Sent = 2,
  Received = 3,
  Dismissed = 4,
};

// The state of a backend number; std::out_of_range outside 0..4.
[[nodiscard]] ContactRequestState toContactRequestState(std::int64_t number);

}  // namespace velkor::contacts
