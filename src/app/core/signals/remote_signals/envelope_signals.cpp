/*
 * Decodes the envelope, mailserver and history-request signals into small typed records. The two
 * envelope readers share envelopeIds; the others pick single values out of the event or, where
 * only the type matters, do not look at the signal at all. Single values are optional, so an
 * absent key does not fail a reader, but a missing "event" does wherever the event is read. Where
 * a record has an error flag, it is derived from the message text and not read from the signal.
 */
#include "app/core/signals/remote_signals/envelope_signals.h"

namespace velkor::core {

namespace sj = signaljson;

namespace {

// The "ids" of an envelope event; a null event, an event without "ids" and
// "ids" null all give no ids.
std::vector<std::string> envelopeIds(const SignalJson& signal) {
  std::vector<std::string> ids;
  // sj::optional accepts a null event and finds nothing in it, so the one test below covers the
  // null event as well as the absent key.
  const SignalJson* list = sj::optional(sj::event(signal), "ids");
  if (list == nullptr || list->is_null()) {
    return ids;
  }
  // Any other non-array value fails here, and the failure leaves fromEvent too, since nothing on
  // the way catches it.
  for (const auto& id : sj::arrayToWalk(*list, "ids")) {
    // An entry that is not text still takes its place as an empty string: ["a", 5] gives two ids,
    // "a" and "".
    ids.push_back(sj::text(id));
  }
  return ids;
}

}  // namespace

// Differs from the expired reader below only in record and type; both take their ids by the same
// rules.
std::shared_ptr<EnvelopeSentSignal> EnvelopeSentSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<EnvelopeSentSignal>(SignalType::EnvelopeSent);
  record->messageIds = envelopeIds(signal);
  return record;
}

std::shared_ptr<EnvelopeExpiredSignal> EnvelopeExpiredSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<EnvelopeExpiredSignal>(SignalType::EnvelopeExpired);
  record->messageIds = envelopeIds(signal);
  return record;
}

std::shared_ptr<MailserverRequestCompletedSignal> MailserverRequestCompletedSignal::fromEvent(
    const SignalJson& signal) {
  auto record =
      makeSignal<MailserverRequestCompletedSignal>(SignalType::MailserverRequestCompleted);
  const SignalJson& event = sj::event(signal);
  // A null event is valid and gives a record with only its type set.
  if (!event.is_null()) {
    // The key is spelled "requestID" here but "requestId" in the history-request events; the
    // lookup depends on the exact spelling.
    record->requestID = sj::text(sj::optional(event, "requestID"));
    record->lastEnvelopeHash = sj::text(sj::optional(event, "lastEnvelopeHash"));
    record->cursor = sj::text(sj::optional(event, "cursor"));
    record->errorMessage = sj::text(sj::optional(event, "errorMessage"));
    // Must follow the line that reads errorMessage. A message "timeout" sets the flag; an absent
    // or empty one leaves it false.
    record->error = !record->errorMessage.empty();
  }
  return record;
}

// The parameter is unnamed because only the type counts, so this reader succeeds even when the
// signal has no "event".
std::shared_ptr<MailserverRequestExpiredSignal> MailserverRequestExpiredSignal::fromEvent(
    const SignalJson&) {
  return makeSignal<MailserverRequestExpiredSignal>(SignalType::MailserverRequestExpired);
}

std::shared_ptr<HistoryRequestStartedSignal> HistoryRequestStartedSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<HistoryRequestStartedSignal>(SignalType::HistoryRequestStarted);
  // Only the number of batches is taken.
  record->numBatches = sj::integer(sj::optional(sj::event(signal), "numBatches"));
  return record;
}

std::shared_ptr<HistoryRequestSuccessSignal> HistoryRequestSuccessSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<HistoryRequestSuccessSignal>(SignalType::HistoryRequestSuccess);
  const SignalJson& event = sj::event(signal);
  record->requestId = sj::text(sj::optional(event, "requestId"));
  record->peerId = sj::text(sj::optional(event, "peerId"));
  return record;
}

// Like the expired mailserver request, it carries nothing but its type and ignores the signal's
// content.
std::shared_ptr<HistoryRequestCompletedSignal> HistoryRequestCompletedSignal::fromEvent(
    const SignalJson&) {
  return makeSignal<HistoryRequestCompletedSignal>(SignalType::HistoryRequestCompleted);
}

std::shared_ptr<HistoryRequestFailedSignal> HistoryRequestFailedSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<HistoryRequestFailedSignal>(SignalType::HistoryRequestFailed);
  const SignalJson& event = sj::event(signal);
  record->requestId = sj::text(sj::optional(event, "requestId"));
  record->peerId = sj::text(sj::optional(event, "peerId"));
  // The two ids above are read without this guard because a null event simply gives empty ones.
  // Inside it, the flag follows the message as in the completed mailserver request.
  if (!event.is_null()) {
    record->errorMessage = sj::text(sj::optional(event, "errorMessage"));
    record->error = !record->errorMessage.empty();
  }
  return record;
}

// Takes the address alone; an event without one gives an empty address, so consumers must be ready
// for that.
std::shared_ptr<MailserverAvailableSignal> MailserverAvailableSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<MailserverAvailableSignal>(SignalType::MailserverAvailable);
  record->address = sj::text(sj::optional(sj::event(signal), "address"));
  return record;
}

// Reads the same key as the available signal; the signal type tells the two apart.
std::shared_ptr<MailserverChangedSignal> MailserverChangedSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<MailserverChangedSignal>(SignalType::MailserverChanged);
  record->address = sj::text(sj::optional(sj::event(signal), "address"));
  return record;
}

}  // namespace velkor::core
