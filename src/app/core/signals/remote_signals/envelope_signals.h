/*
 * Gives each signal its own record type, derived from Signal and filled by a static fromEvent.
 * SignalDecoder's constructor passes these functions to signalReader as template arguments, so
 * each must stay callable with the whole parsed signal alone and return a pointer that converts to
 * SignalPtr. The decoder then sets signalType on the returned record before it is published.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/signal.h"

// Records of the envelope, mail-server and history-request signals. Each
// reader takes the whole signal ({"type", "event"}) and fails when "event" is
// missing, except the two that never look into the signal.
namespace velkor::core {

// "envelope.sent"
struct EnvelopeSentSignal : Signal {
  std::vector<std::string> messageIds;
  [[nodiscard]] static std::shared_ptr<EnvelopeSentSignal> fromEvent(const SignalJson& signal);
};

// "envelope.expired"
struct EnvelopeExpiredSignal : Signal {
  std::vector<std::string> messageIds;
  [[nodiscard]] static std::shared_ptr<EnvelopeExpiredSignal> fromEvent(const SignalJson& signal);
};

// "mailserver.request.completed"
struct MailserverRequestCompletedSignal : Signal {
  std::string requestID;
  std::string lastEnvelopeHash;
  std::string cursor;
  std::string errorMessage;
  // False until a reader sets it, so a freshly made record reads as no error.
  bool error = false;
  [[nodiscard]] static std::shared_ptr<MailserverRequestCompletedSignal> fromEvent(
      const SignalJson& signal);
};

// "mailserver.request.expired"
struct MailserverRequestExpiredSignal : Signal {
  // No field is added here, so nothing in this struct names the request that expired.
  [[nodiscard]] static std::shared_ptr<MailserverRequestExpiredSignal> fromEvent(
      const SignalJson& signal);
};

// "history.request.started"
struct HistoryRequestStartedSignal : Signal {
  // 0 is also the value of a record that was never filled, so it does not prove that a count was
  // received.
  std::int64_t numBatches = 0;
  [[nodiscard]] static std::shared_ptr<HistoryRequestStartedSignal> fromEvent(
      const SignalJson& signal);
};

// "history.request.success"
struct HistoryRequestSuccessSignal : Signal {
  std::string requestId;
  std::string peerId;
  [[nodiscard]] static std::shared_ptr<HistoryRequestSuccessSignal> fromEvent(
      const SignalJson& signal);
};

// "history.request.completed"
struct HistoryRequestCompletedSignal : Signal {
  // Unlike the success and failure records, this one adds no requestId or peerId, so a subscriber
  // cannot match it to one request by such fields.
  [[nodiscard]] static std::shared_ptr<HistoryRequestCompletedSignal> fromEvent(
      const SignalJson& signal);
};

// "history.request.failed"
struct HistoryRequestFailedSignal : Signal {
  std::string requestId;
  std::string peerId;
  std::string errorMessage;
  bool error = false;
  [[nodiscard]] static std::shared_ptr<HistoryRequestFailedSignal> fromEvent(
      const SignalJson& signal);
};

// "mailserver.available"
struct MailserverAvailableSignal : Signal {
  std::string address;
  [[nodiscard]] static std::shared_ptr<MailserverAvailableSignal> fromEvent(
      const SignalJson& signal);
};

// "mailserver.changed"
struct MailserverChangedSignal : Signal {
  std::string address;
  [[nodiscard]] static std::shared_ptr<MailserverChangedSignal> fromEvent(const SignalJson& signal);
};

}  // namespace velkor::core
