/*
 * Turns the text of one mailbox file into either an envelope to apply or a single warning,
 * returning at the first check that fails. `open` runs first, so by the time a warning names the
 * sender, its signature has been matched.
 */
#include "relay/mailbox_intake.h"

#include "relay/envelope_limits.h"
#include "velkor_keys/chat_key.h"

namespace velkor::standin::relay {

namespace {

// A sender as a person sees its key.
std::string shownKey(const std::string& key) {
  try {
    return keys::compressChatKey(key);
  } catch (const std::exception&) {
    return "an unknown key";
  }
}

}  // namespace

Intake checkArrival(std::string_view fileText, const std::string& mailboxKey, bool ownMailbox) {
  Intake out;
  Envelope e;
  try {
    e = open(fileText);
  } catch (const EnvelopeError& ex) {
    out.refusal = std::string("dropped an envelope: ") + ex.what();
    return out;
  }
  if (e.to != mailboxKey) {
    out.refusal = ownMailbox ? "dropped an envelope: envelope is addressed to another profile"
                             : "dropped an envelope: envelope is addressed to another community";
    return out;
  }
  if (ownMailbox && e.from == mailboxKey) {
    out.refusal = "dropped an envelope: envelope comes from this profile itself";
    return out;
  }
  if (const auto found = oversize(e)) {
    out.refusal = "dropped an envelope from " + shownKey(e.from) + ": " + refusal(*found);
    return out;
  }
  // Runs after oversize, so a field of the wrong type is refused and not quietly trimmed; what is
  // dropped here causes no warning.
  keepNamedFields(e);
  out.envelope = std::move(e);
  return out;
}

}  // namespace velkor::standin::relay
