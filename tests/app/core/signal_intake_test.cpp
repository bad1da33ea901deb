#include "app/core/signals/remote_signals/signal_intake.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/envelope_signals.h"
#include "app/core/signals/remote_signals/network_signals.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

using logging::LogLevel;

struct LogExpect {
  LogLevel level;
  std::string message;
  std::string property;
  std::string value;
};

// One signal text and what the intake must make of it: the event it is
// published under (or none) and the one "signals-manager" log line (or none).
struct IntakeCase {
  std::string name;
  std::string text;
  std::optional<std::string> event = std::nullopt;
  std::optional<LogExpect> log = std::nullopt;
  std::function<void(const Signal&)> check = nullptr;
};

// Names the case in test listings.
void PrintTo(const IntakeCase& c, std::ostream* os) { *os << c.name; }

template <typename R>
const R& as(const Signal& signal) {
  const auto* record = dynamic_cast<const R*>(&signal);
  if (record == nullptr) throw std::runtime_error("record of another type");
  return *record;
}

LogExpect decodingError(std::string err) {
  return {LogLevel::Warn, "Error decoding signal", "err", std::move(err)};
}

std::vector<IntakeCase> intakeCases() {
  std::vector<IntakeCase> cases = {
      // Envelope
      {.name = "EmptyText",
       .text = "",
       .event = std::nullopt,
       .log = LogExpect{LogLevel::Error, "Invalid signal received", "size", "0"}},
      {.name = "NotJson",
       .text = "not json",
       .event = std::nullopt,
       .log = LogExpect{LogLevel::Error, "Invalid signal received", "size", "8"}},
      {.name = "TrailingGarbage",
       .text = R"({"type":"node.ready"} x)",
       .event = std::nullopt,
       .log = LogExpect{LogLevel::Error, "Invalid signal received", "size", "23"}},
      {.name = "NoType",
       .text = R"({"event":{}})",
       .event = std::nullopt,
       .log = decodingError("Unknown signal received: ")},
      {.name = "NumericType",
       .text = R"({"type":5,"event":{}})",
       .event = std::nullopt,
       .log = decodingError("Unknown signal received: ")},
      {.name = "NotAnObject",
       .text = R"([1,2])",
       .event = std::nullopt,
       .log = decodingError("Unknown signal received: ")},
      {.name = "UnknownType",
       .text = R"({"type":"bogus","event":{}})",
       .event = std::nullopt,
       .log = decodingError("Unknown signal received: bogus")},
      {.name = "TypeUnknownIsAPlainSignal",
       .text = R"({"type":"Unknown"})",
       .event = "signal:Unknown",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_EQ(s.signalType, SignalType::Unknown); }},
      {.name = "TypeMatchedLoosely",
       .text = R"({"type":"node.READY","event":null})",
       .event = "signal:node.ready",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_EQ(s.signalType, SignalType::NodeReady); }},

      // Plain types, whatever their event holds
      {.name = "NodeStarted",
       .text = R"({"type":"node.started","event":[1,{"a":2}]})",
       .event = "signal:node.started"},
      {.name = "NodeStopped", .text = R"({"type":"node.stopped"})", .event = "signal:node.stopped"},
      {.name = "DiscoveryStarted",
       .text = R"({"type":"discovery.started","event":"x"})",
       .event = "signal:discovery.started"},
      {.name = "DiscoveryStopped",
       .text = R"({"type":"discovery.stopped","event":null})",
       .event = "signal:discovery.stopped"},
      {.name = "SubscriptionsData",
       .text = R"({"type":"subscriptions.data","event":{}})",
       .event = "signal:subscriptions.data"},
      {.name = "SubscriptionsError",
       .text = R"({"type":"subscriptions.error"})",
       .event = "signal:subscriptions.error"},
      {.name = "MailserverNotWorking",
       .text = R"({"type":"mailserver.not.working","event":7})",
       .event = "signal:mailserver.not.working"},
      {.name = "ReEncryptionStarted",
       .text = R"({"type":"db.reEncryption.started"})",
       .event = "signal:db.reEncryption.started"},
      {.name = "ReEncryptionFinished",
       .text = R"({"type":"db.reEncryption.finished"})",
       .event = "signal:db.reEncryption.finished"},
      {.name = "NodeCrashedIsLoggedAndPublished",
       .text = R"({"type":"node.crashed","event":{"error":"oops"}})",
       .event = "signal:node.crashed",
       .log = LogExpect{LogLevel::Error, "node.crashed", "error",
                        R"({"type":"node.crashed","event":{"error":"oops"}})"}},

      // Node login
      {.name = "NodeLoginOk",
       .text = R"({"type":"node.login","event":{"error":""}})",
       .event = "signal:node.login",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_EQ(as<NodeSignal>(s).event.error, ""); }},
      {.name = "NodeLoginWithoutError",
       .text = R"({"type":"node.login","event":{}})",
       .event = "signal:node.login"},
      {.name = "NodeLoginWithoutEvent",
       .text = R"({"type":"node.login","signalTypeStr":"x"})",
       .event = "signal:node.login",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_EQ(s.signalTypeStr, "x"); }},
      {.name = "NodeLoginFailed",
       .text = R"({"type":"node.login","event":{"error":"wrong password"}})",
       .event = "signal:node.login",
       .log = LogExpect{LogLevel::Error, "node.login", "error", "wrong password"},
       .check =
           [](const Signal& s) { EXPECT_EQ(as<NodeSignal>(s).event.error, "wrong password"); }},
      {.name = "NodeLoginExtraEventKey",
       .text = R"({"type":"node.login","event":{"error":"","x":1}})",
       .event = std::nullopt,
       .log = LogExpect{LogLevel::Warn, "Error decoding signal", "", ""}},
      {.name = "NodeLoginExtraTopKey",
       .text = R"({"type":"node.login","event":{},"extra":true})",
       .event = std::nullopt,
       .log = LogExpect{LogLevel::Warn, "Error decoding signal", "", ""}},
      {.name = "NodeLoginNullEvent",
       .text = R"({"type":"node.login","event":null})",
       .event = std::nullopt,
       .log = LogExpect{LogLevel::Warn, "Error decoding signal", "", ""}},

      // Envelopes and history nodes
      {.name = "EnvelopeSent",
       .text = R"({"type":"envelope.sent","event":{"ids":["a","b"]}})",
       .event = "signal:envelope.sent",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<EnvelopeSentSignal>(s).messageIds, (std::vector<std::string>{"a", "b"}));
           }},
      {.name = "EnvelopeSentNullEvent",
       .text = R"({"type":"envelope.sent","event":null})",
       .event = "signal:envelope.sent",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_TRUE(as<EnvelopeSentSignal>(s).messageIds.empty()); }},
      {.name = "EnvelopeSentNoIds",
       .text = R"({"type":"envelope.sent","event":{}})",
       .event = "signal:envelope.sent"},
      {.name = "EnvelopeSentNullIds",
       .text = R"({"type":"envelope.sent","event":{"ids":null}})",
       .event = "signal:envelope.sent"},
      {.name = "EnvelopeExpiredKeepsLength",
       .text = R"({"type":"envelope.expired","event":{"ids":[1,"b"]}})",
       .event = "signal:envelope.expired",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<EnvelopeExpiredSignal>(s).messageIds,
                       (std::vector<std::string>{"", "b"}));
           }},
      {.name = "EnvelopeWithoutEvent",
       .text = R"({"type":"envelope.sent"})",
       .event = std::nullopt,
       .log = decodingError("key not found: event")},
      {.name = "EnvelopeIdsNotArray",
       .text = R"({"type":"envelope.sent","event":{"ids":"a"}})",
       .event = std::nullopt,
       .log = decodingError("ids is not an array")},
      {.name = "RequestCompletedWithError",
       .text =
           R"({"type":"mailserver.request.completed","event":{"requestID":"r","lastEnvelopeHash":"h","cursor":"c","errorMessage":"boom"}})",
       .event = "signal:mailserver.request.completed",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& r = as<MailserverRequestCompletedSignal>(s);
             EXPECT_EQ(r.requestID, "r");
             EXPECT_EQ(r.lastEnvelopeHash, "h");
             EXPECT_EQ(r.cursor, "c");
             EXPECT_EQ(r.errorMessage, "boom");
             EXPECT_TRUE(r.error);
           }},
      {.name = "RequestCompletedNumericError",
       .text = R"({"type":"mailserver.request.completed","event":{"errorMessage":3}})",
       .event = "signal:mailserver.request.completed",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& r = as<MailserverRequestCompletedSignal>(s);
             EXPECT_EQ(r.errorMessage, "");
             EXPECT_FALSE(r.error);
           }},
      {.name = "RequestCompletedNullEvent",
       .text = R"({"type":"mailserver.request.completed","event":null})",
       .event = "signal:mailserver.request.completed",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& r = as<MailserverRequestCompletedSignal>(s);
             EXPECT_TRUE(r.requestID.empty() && r.cursor.empty() && !r.error);
           }},
      {.name = "RequestExpiredNeedsNoEvent",
       .text = R"({"type":"mailserver.request.expired"})",
       .event = "signal:mailserver.request.expired"},
      {.name = "HistoryCompletedNeedsNoEvent",
       .text = R"({"type":"history.request.completed"})",
       .event = "signal:history.request.completed"},
      {.name = "HistoryStarted",
       .text = R"({"type":"history.request.started","event":{"numBatches":3}})",
       .event = "signal:history.request.started",
       .log = std::nullopt,
       .check =
           [](const Signal& s) { EXPECT_EQ(as<HistoryRequestStartedSignal>(s).numBatches, 3); }},
      {.name = "HistoryStartedTextNumber",
       .text = R"({"type":"history.request.started","event":{"numBatches":"3"}})",
       .event = "signal:history.request.started",
       .log = std::nullopt,
       .check =
           [](const Signal& s) { EXPECT_EQ(as<HistoryRequestStartedSignal>(s).numBatches, 0); }},
      {.name = "HistoryStartedFloat",
       .text = R"({"type":"history.request.started","event":{"numBatches":3.0}})",
       .event = "signal:history.request.started",
       .log = std::nullopt,
       .check =
           [](const Signal& s) { EXPECT_EQ(as<HistoryRequestStartedSignal>(s).numBatches, 0); }},
      {.name = "HistorySuccessWrongKeyCase",
       .text = R"({"type":"history.request.success","event":{"requestID":"r","peerId":"p"}})",
       .event = "signal:history.request.success",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<HistoryRequestSuccessSignal>(s).requestId, "");
             EXPECT_EQ(as<HistoryRequestSuccessSignal>(s).peerId, "p");
           }},
      {.name = "HistoryFailedNullEvent",
       .text = R"({"type":"history.request.failed","event":null})",
       .event = "signal:history.request.failed",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& r = as<HistoryRequestFailedSignal>(s);
             EXPECT_TRUE(r.requestId.empty() && r.peerId.empty() && r.errorMessage.empty() &&
                         !r.error);
           }},
      {.name = "HistoryFailed",
       .text =
           R"({"type":"history.request.failed","event":{"requestId":"r","peerId":"p","errorMessage":"e"}})",
       .event = "signal:history.request.failed",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& r = as<HistoryRequestFailedSignal>(s);
             EXPECT_EQ(r.requestId, "r");
             EXPECT_TRUE(r.error);
           }},
      {.name = "MailserverAvailable",
       .text = R"({"type":"mailserver.available","event":{"address":"enode://a"}})",
       .event = "signal:mailserver.available",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<MailserverAvailableSignal>(s).address, "enode://a");
           }},
      {.name = "MailserverChangedWithoutEvent",
       .text = R"({"type":"mailserver.changed"})",
       .event = std::nullopt,
       .log = decodingError("key not found: event")},

      // Network statistics, wallet, filters, updates
      {.name = "DiscoverySummary",
       .text =
           R"({"type":"discovery.summary","event":[{"enode":"e1"},{"enode":"e2"},{"enode":5}]})",
       .event = "signal:discovery.summary",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<DiscoverySummarySignal>(s).enodes,
                       (std::vector<std::string>{"e1", "e2", ""}));
           }},
      {.name = "DiscoverySummarySkipsBadElement",
       .text = R"({"type":"discovery.summary","event":[{"enode":"e1"},{"x":1},{"enode":"e3"}]})",
       .event = "signal:discovery.summary",
       .log = LogExpect{LogLevel::Warn, "skipped a signal list element that could not be read",
                        "err", "key not found: enode"},
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<DiscoverySummarySignal>(s).enodes,
                       (std::vector<std::string>{"e1", "e3"}));
           }},
      {.name = "DiscoverySummaryNullEvent",
       .text = R"({"type":"discovery.summary","event":null})",
       .event = "signal:discovery.summary"},
      {.name = "DiscoverySummaryObjectEvent",
       .text = R"({"type":"discovery.summary","event":{}})",
       .event = std::nullopt,
       .log = decodingError("event is not an array")},
      {.name = "PeerStatsKeepsReceivedOrder",
       .text = R"({"type":"zuvov2.peerstats","event":{"peers":{"p2":1,"p1":{"x":[]}}}})",
       .event = "signal:zuvov2.peerstats",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<PeerStatsSignal>(s).peers, (std::vector<std::string>{"p2", "p1"}));
           }},
      {.name = "PeerStatsNullEvent",
       .text = R"({"type":"zuvov2.peerstats","event":null})",
       .event = "signal:zuvov2.peerstats"},
      {.name = "PeerStatsWithoutPeers",
       .text = R"({"type":"zuvov2.peerstats","event":{}})",
       .event = std::nullopt,
       .log = decodingError("key not found: peers")},
      {.name = "Stats",
       .text = R"({"type":"stats","event":{"uploadRate":2048,"downloadRate":-1}})",
       .event = "signal:stats",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<StatsSignal>(s).stats.uploadRate, 2048U);
             EXPECT_EQ(as<StatsSignal>(s).stats.downloadRate,
                       std::numeric_limits<std::uint64_t>::max());
           }},
      {.name = "StatsWrongKinds",
       .text = R"({"type":"stats","event":{"uploadRate":1.5,"downloadRate":"7"}})",
       .event = "signal:stats",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<StatsSignal>(s).stats.uploadRate, 0U);
             EXPECT_EQ(as<StatsSignal>(s).stats.downloadRate, 0U);
           }},
      {.name = "StatsNullEvent",
       .text = R"({"type":"stats","event":null})",
       .event = "signal:stats"},
      {.name = "WalletNullEventKeepsOnlyContent",
       .text = R"({"type":"wallet", "event": null})",
       .event = "signal:wallet",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& w = as<WalletSignal>(s);
             EXPECT_EQ(w.content, R"({"type":"wallet","event":null})");
             EXPECT_TRUE(w.eventType.empty() && w.accounts.empty() && !w.erc20);
             EXPECT_EQ(w.blockNumber + w.at + w.chainID, 0);
           }},
      {.name = "WalletFieldsAndCompactContent",
       .text = "{\"event\": {\"type\": \"new-transfers\",\n \"blockNumber\": 12, \"accounts\": "
               "[\"0xa\", "
               "3],"
               " \"erc20\": true, \"at\": 5, \"chainId\": 9, \"message\": \"{}\"},\n \"type\": "
               "\"wallet\"}",
       .event = "signal:wallet",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& w = as<WalletSignal>(s);
             EXPECT_EQ(
                 w.content,
                 R"({"event":{"type":"new-transfers","blockNumber":12,"accounts":["0xa",3],"erc20":true,"at":5,"chainId":9,"message":"{}"},"type":"wallet"})");
             EXPECT_EQ(w.eventType, "new-transfers");
             EXPECT_EQ(w.blockNumber, 12);
             EXPECT_EQ(w.accounts, (std::vector<std::string>{"0xa", ""}));
             EXPECT_TRUE(w.erc20);
             EXPECT_EQ(w.at, 5);
             EXPECT_EQ(w.chainID, 0);  // "chainId" is not "chainID"
             EXPECT_EQ(w.message, "{}");
           }},
      {.name = "WalletNullAccounts",
       .text = R"({"type":"wallet","event":{"type":"t","accounts":null}})",
       .event = "signal:wallet"},
      {.name = "WalletWithoutAccounts",
       .text = R"({"type":"wallet","event":{"type":"t"}})",
       .event = std::nullopt,
       .log = decodingError("key not found: accounts")},
      {.name = "FilterAdded",
       .text =
           R"({"type":"whisper.filter.added","event":{"filters":[{"chatId":"c","symKeyId":"k","listen":"true","filterId":"f","identity":"i","topic":"t"},7]}})",
       .event = "signal:whisper.filter.added",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& f = as<WhisperFilterSignal>(s).filters;
             ASSERT_EQ(f.size(), 2U);
             EXPECT_EQ(f[0].chatId, "c");
             EXPECT_EQ(f[0].topic, "t");
             EXPECT_FALSE(f[0].listen);
             EXPECT_TRUE(f[1].chatId.empty());
           }},
      {.name = "FilterAddedWithoutFilters",
       .text = R"({"type":"whisper.filter.added","event":{}})",
       .event = "signal:whisper.filter.added"},
      {.name = "FilterAddedNullEvent",
       .text = R"({"type":"whisper.filter.added","event":null})",
       .event = "signal:whisper.filter.added"},
      {.name = "UpdateAvailable",
       .text =
           R"({"type":"update.available","event":{"available":true,"version":"1.2","url":"u"}})",
       .event = "signal:update.available",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& u = as<UpdateAvailableSignal>(s);
             EXPECT_TRUE(u.available);
             EXPECT_EQ(u.version, "1.2");
             EXPECT_EQ(u.url, "u");
           }},
      {.name = "UpdateAvailableNullEvent",
       .text = R"({"type":"update.available","event":null})",
       .event = "signal:update.available"},
      {.name = "UpdateAvailableWithoutUrl",
       .text = R"({"type":"update.available","event":{"available":true,"version":"1"}})",
       .event = std::nullopt,
       .log = decodingError("key not found: url")},

      // Duduve updates and log lines
      {.name = "DuduveUpdates",
       .text =
           R"({"type":"duduve.updates.timedout","event":[{"publicKey":"k","duduveType":2,"clock":9,"text":"t"},7]})",
       .event = "signal:duduve.updates.timedout",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             const auto& u = as<DuduveUpdatesSignal>(s).duduveUpdates;
             ASSERT_EQ(u.size(), 2U);
             EXPECT_EQ(u[0].publicKey, "k");
             EXPECT_EQ(u[0].duduveType, common::DuduveType::DoNotDisturb);
             EXPECT_EQ(u[0].clock, 9);
             EXPECT_EQ(u[0].text, "t");
             EXPECT_EQ(u[1].duduveType, common::DuduveType::Unknown);
             EXPECT_TRUE(u[1].publicKey.empty());
           }},
      {.name = "DuduveTypeOutOfRange",
       .text = R"({"type":"duduve.updates.timedout","event":[{"duduveType":9}]})",
       .event = "signal:duduve.updates.timedout",
       .log = std::nullopt,
       .check =
           [](const Signal& s) {
             EXPECT_EQ(as<DuduveUpdatesSignal>(s).duduveUpdates.at(0).duduveType,
                       common::DuduveType::Unknown);
           }},
      {.name = "DuduveUpdatesWithoutEvent",
       .text = R"({"type":"duduve.updates.timedout"})",
       .event = "signal:duduve.updates.timedout",
       .log = LogExpect{LogLevel::Error, "error from event:", "errDescription",
                        "key not found: event"},
       .check =
           [](const Signal& s) { EXPECT_TRUE(as<DuduveUpdatesSignal>(s).duduveUpdates.empty()); }},
      {.name = "DuduveUpdatesObjectEvent",
       .text = R"({"type":"duduve.updates.timedout","event":{"a":1}})",
       .event = "signal:duduve.updates.timedout",
       .log = LogExpect{LogLevel::Error, "error from event:", "errDescription",
                        "event is not an array"}},
      {.name = "LogLine",
       .text = R"({"type":"logline","event":"INF a line\n"})",
       .event = "signal:logline",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_EQ(as<LogLineSignal>(s).content, "INF a line\n"); }},
      {.name = "LogLineNumericEvent",
       .text = R"({"type":"logline","event":5})",
       .event = "signal:logline",
       .log = std::nullopt,
       .check = [](const Signal& s) { EXPECT_EQ(as<LogLineSignal>(s).content, ""); }},
      {.name = "LogLineWithoutEvent",
       .text = R"({"type":"logline"})",
       .event = std::nullopt,
       .log = decodingError("key not found: event")},
  };
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "[";
  cases.push_back({"TooDeep", R"({"type":"stats","event":)" + deep, std::nullopt,
                   LogExpect{LogLevel::Error, "Invalid signal received", "", ""}});
  return cases;
}

class SignalIntakeTableTest : public ::testing::TestWithParam<IntakeCase> {};

TEST_P(SignalIntakeTableTest, PublishesTheRecordOrWritesTheLogLine) {
  const IntakeCase& c = GetParam();
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);

  std::vector<std::pair<std::string, ArgsPtr>> published;
  for (std::size_t i = 0; i < kSignalTypeCount; ++i) {
    const auto type = static_cast<SignalType>(i);
    bus.on(signalEvent(type),
           [&, name = event(type)](const ArgsPtr& args) { published.emplace_back(name, args); });
  }

  intake.processSignal(c.text);

  if (c.event) {
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0].first, *c.event);
    const auto* signal = dynamic_cast<const Signal*>(published[0].second.get());
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(event(signal->signalType), *c.event);
    if (c.check) c.check(*signal);
  } else {
    EXPECT_TRUE(published.empty());
  }

  const auto lines = logs.topicLines("signals-manager");
  if (c.log) {
    ASSERT_EQ(lines.size(), 1U) << (lines.empty() ? "" : lines[0].line);
    EXPECT_EQ(lines[0].level, c.log->level) << lines[0].line;
    EXPECT_EQ(lines[0].message(), c.log->message) << lines[0].line;
    if (!c.log->property.empty()) {
      EXPECT_EQ(lines[0].property(c.log->property), c.log->value) << lines[0].line;
    }
  } else {
    EXPECT_TRUE(lines.empty()) << lines[0].line;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalIntakeTableTest, ::testing::ValuesIn(intakeCases()),
                         [](const auto& info) { return info.param.name; });

TEST(SignalIntakeTest, TypesWithoutAReaderYetAreDroppedWithAReason) {
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);
  intake.processSignal(R"({"type":"messages.new","event":{}})");
  const auto lines = logs.withMessage("Error decoding signal");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].property("err"), "No reader for signal type: messages.new");
}

TEST(SignalIntakeTest, BackedUpDataIsHeldBackUntilARestoringLogin) {
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);
  // The backed-up-data records read other subsystems' DTOs; a minimal reader
  // stands in for them here.
  intake.decoder().setReader(SignalType::ZuvoBackedUpProfile,
                             [](const SignalJson&) { return std::make_shared<Signal>(); });
  intake.decoder().setReader(SignalType::LocalPairing,
                             [](const SignalJson&) { return std::make_shared<Signal>(); });
  int profiles = 0;
  int pairings = 0;
  bus.on(Event<Signal>("signal:zuvo.backedup.profile"), [&] { ++profiles; });
  bus.on(Event<Signal>("signal:localPairing"), [&] { ++pairings; });

  const std::string profile = R"({"type":"zuvo.backedup.profile","event":{}})";
  const std::string pairing = R"({"type":"localPairing","event":{}})";
  intake.processSignal(profile);
  intake.processSignal(pairing);
  EXPECT_EQ(profiles, 0);
  EXPECT_EQ(pairings, 1);
  EXPECT_TRUE(logs.topicLines("signals-manager").empty());

  // A backed-up-data signal that fails to decode is logged whatever the gate.
  intake.processSignal(R"({"type":"zuvo.backedup.settings","event":{}})");
  EXPECT_EQ(logs.withMessage("Error decoding signal").size(), 1U);

  intake.doHandlingForDataComingFromZuvoBackup();
  intake.processSignal(profile);
  intake.processSignal(pairing);
  EXPECT_EQ(profiles, 1);
  EXPECT_EQ(pairings, 2);
  EXPECT_FALSE(intake.ignoreBackedUpData());
}

TEST(SignalIntakeTest, AFailedSignalDoesNotDisturbTheNext) {
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);
  std::vector<std::string> seen;
  bus.on(Event<MailserverChangedSignal>("signal:mailserver.changed"),
         [&](const MailserverChangedSignal& signal) { seen.push_back(signal.address); });
  intake.processSignal(R"({"type":"mailserver.changed","event":{"address":"a"}})");
  intake.processSignal(R"({"type":"mailserver.changed"})");
  intake.processSignal("{");
  intake.processSignal(R"({"type":"mailserver.changed","event":{"address":"b"}})");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(SignalIntakeTest, LongSignalTextsAreCutInLogLines) {
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);
  const std::string text =
      R"({"type":"node.crashed","event":{"error":")" + std::string(4000, 'x') + "\"}}";
  intake.processSignal(text);
  intake.processSignal(std::string(3000, '{'));  // not JSON either way
  const auto lines = logs.topicLines("signals-manager");
  ASSERT_EQ(lines.size(), 2U);
  const std::string logged = lines[0].property("error").value_or("");
  EXPECT_EQ(logged.substr(0, kMaxLoggedSignalText), text.substr(0, kMaxLoggedSignalText));
  EXPECT_LT(logged.size(), kMaxLoggedSignalText + 64);
  EXPECT_EQ(lines[1].property("size"), "3000");
}

// A received profile carries its hashed password: a signal that cannot be
// read is logged by its size only, never its text.
TEST(SignalIntakeTest, ARejectedSignalLeavesOnlyItsSizeInTheLog) {
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);
  const std::string hashed = "0x9c2e5d7a0b1f3e4d6c8a0b2d4f6e8a1c3e5d7f9b1a3c5e7d9f0b2d4e6f8a0c2e";
  const std::string received =
      R"({"type":"localPairing","event":{"type":"received-account","data":{"password":")" + hashed +
      R"("}}})";
  intake.processSignal(received + " trailing");
  intake.processSignal(R"({"type":"localPairing","event":)" + std::string(300, '[') + "\"" +
                       hashed + "\"" + std::string(300, ']') + "}");
  const auto lines = logs.topicLines("signals-manager");
  ASSERT_EQ(lines.size(), 2U);
  for (const auto& line : lines) {
    EXPECT_EQ(line.message(), "Invalid signal received");
    EXPECT_EQ(line.line.find(hashed.substr(2, 16)), std::string::npos) << line.line;
  }
  EXPECT_EQ(lines[0].property("size"), std::to_string(received.size() + 9));
}

TEST(SignalIntakeTest, CutForLogNeverSplitsACharacter) {
  const std::string text = std::string(1023, 'a') + "\xc3\xa9" + "tail";
  const std::string cut = cutForLog(text);
  EXPECT_EQ(cut.substr(0, 1024), std::string(1023, 'a') + ".");
  EXPECT_EQ(cutForLog("short"), "short");
}

TEST(SignalIntakeTest, SubscriberExceptionsLeaveProcessSignal) {
  test::LogCapture logs;
  EventEmitter bus;
  SignalIntake intake(bus);
  bus.on(Event<Signal>("signal:node.ready"), [] { throw std::runtime_error("subscriber"); });
  EXPECT_THROW(intake.processSignal(R"({"type":"node.ready"})"), std::runtime_error);
}

}  // namespace
}  // namespace velkor::core
