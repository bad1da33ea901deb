#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "relay/envelope.h"

// The checks a mailbox file passes before anything of it is applied, made
// without the backend lock: the envelope itself (size, nesting, shape,
// signature), its addressee, the length of the texts a peer chose and, of a
// community description, the type of every field (what no field names is
// dropped from it).
namespace velkor::standin::relay {

struct Intake {
  std::optional<Envelope> envelope;  // set when it may be applied
  std::string refusal;               // else the warning: never a text of it
};

// `mailboxKey` ("0x04…") owns the mailbox; `ownMailbox`: the profile's own,
// where nothing may come from the profile itself.
[[nodiscard]] Intake checkArrival(std::string_view fileText, const std::string& mailboxKey,
                                  bool ownMailbox);

}  // namespace velkor::standin::relay
