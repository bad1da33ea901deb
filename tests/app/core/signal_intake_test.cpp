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
      {"EmptyText", "", std::nullopt,
       LogExpect{LogLevel::Error, "Invalid signal received", "size", "0"}},
      {"NotJson", "not json", std::nullopt,
       LogExpect{LogLevel::Error, "Invalid signal received", "size", "8"}},
      {"TrailingGarbage", R"({"type":"node.ready"} x)", std::nullopt,
       LogExpect{LogLevel::Error, "Invalid signal received", "size", "23"}},
      {"NoType", R"({"event":{}})", std::nullopt, decodingError("Unknown signal received: ")},
      {"NumericType", R"({"type":5,"event":{}})", std::nullopt,
       decodingError("Unknown signal received: ")},
      {"NotAnObject", R"([1,2])", std::nullopt, decodingError("Unknown signal received: ")},
      {"UnknownType", R"({"type":"bogus","event":{}})", std::nullopt,
       decodingError("Unknown signal received: bogus")},
      {"TypeUnknownIsAPlainSignal", R"({"type":"Unknown"})", "signal:Unknown", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(s.signalType, SignalType::Unknown); }},
      {"TypeMatchedLoosely", R"({"type":"node.READY","event":null})", "signal:node.ready",
       std::nullopt, [](const Signal& s) { EXPECT_EQ(s.signalType, SignalType::NodeReady); }},

      // Plain types, whatever their event holds
      {"NodeStarted", R"({"type":"node.started","event":[1,{"a":2}]})", "signal:node.started"},
      {"NodeStopped", R"({"type":"node.stopped"})", "signal:node.stopped"},
      {"DiscoveryStarted", R"({"type":"discovery.started","event":"x"})",
       "signal:discovery.started"},
      {"DiscoveryStopped", R"({"type":"discovery.stopped","event":null})",
       "signal:discovery.stopped"},
      {"SubscriptionsData", R"({"type":"subscriptions.data","event":{}})",
       "signal:subscriptions.data"},
      {"SubscriptionsError", R"({"type":"subscriptions.error"})", "signal:subscriptions.error"},
      {"MailserverNotWorking", R"({"type":"mailserver.not.working","event":7})",
       "signal:mailserver.not.working"},
      {"ReEncryptionStarted", R"({"type":"db.reEncryption.started"})",
       "signal:db.reEncryption.started"},
      {"ReEncryptionFinished", R"({"type":"db.reEncryption.finished"})",
       "signal:db.reEncryption.finished"},
      {"NodeCrashedIsLoggedAndPublished", R"({"type":"node.crashed","event":{"error":"oops"}})",
       "signal:node.crashed",
       LogExpect{LogLevel::Error, "node.crashed", "error",
                 R"({"type":"node.crashed","event":{"error":"oops"}})"}},

      // Node login
      {"NodeLoginOk", R"({"type":"node.login","event":{"error":""}})", "signal:node.login",
       std::nullopt, [](const Signal& s) { EXPECT_EQ(as<NodeSignal>(s).event.error, ""); }},
      {"NodeLoginWithoutError", R"({"type":"node.login","event":{}})", "signal:node.login"},
      {"NodeLoginWithoutEvent", R"({"type":"node.login","signalTypeStr":"x"})", "signal:node.login",
       std::nullopt, [](const Signal& s) { EXPECT_EQ(s.signalTypeStr, "x"); }},
      {"NodeLoginFailed", R"({"type":"node.login","event":{"error":"wrong password"}})",
       "signal:node.login", LogExpect{LogLevel::Error, "node.login", "error", "wrong password"},
       [](const Signal& s) { EXPECT_EQ(as<NodeSignal>(s).event.error, "wrong password"); }},
      {"NodeLoginExtraEventKey", R"({"type":"node.login","event":{"error":"","x":1}})",
       std::nullopt, LogExpect{LogLevel::Warn, "Error decoding signal", "", ""}},
      {"NodeLoginExtraTopKey", R"({"type":"node.login","event":{},"extra":true})", std::nullopt,
       LogExpect{LogLevel::Warn, "Error decoding signal", "", ""}},
      {"NodeLoginNullEvent", R"({"type":"node.login","event":null})", std::nullopt,
       LogExpect{LogLevel::Warn, "Error decoding signal", "", ""}},

      // Envelopes and history nodes
      {"EnvelopeSent", R"({"type":"envelope.sent","event":{"ids":["a","b"]}})",
       "signal:envelope.sent", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<EnvelopeSentSignal>(s).messageIds, (std::vector<std::string>{"a", "b"}));
       }},
      {"EnvelopeSentNullEvent", R"({"type":"envelope.sent","event":null})", "signal:envelope.sent",
       std::nullopt,
       [](const Signal& s) { EXPECT_TRUE(as<EnvelopeSentSignal>(s).messageIds.empty()); }},
      {"EnvelopeSentNoIds", R"({"type":"envelope.sent","event":{}})", "signal:envelope.sent"},
      {"EnvelopeSentNullIds", R"({"type":"envelope.sent","event":{"ids":null}})",
       "signal:envelope.sent"},
      {"EnvelopeExpiredKeepsLength", R"({"type":"envelope.expired","event":{"ids":[1,"b"]}})",
       "signal:envelope.expired", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<EnvelopeExpiredSignal>(s).messageIds, (std::vector<std::string>{"", "b"}));
       }},
      {"EnvelopeWithoutEvent", R"({"type":"envelope.sent"})", std::nullopt,
       decodingError("key not found: event")},
      {"EnvelopeIdsNotArray", R"({"type":"envelope.sent","event":{"ids":"a"}})", std::nullopt,
       decodingError("ids is not an array")},
      {"RequestCompletedWithError",
       R"({"type":"mailserver.request.completed","event":{"requestID":"r","lastEnvelopeHash":"h","cursor":"c","errorMessage":"boom"}})",
       "signal:mailserver.request.completed", std::nullopt,
       [](const Signal& s) {
         const auto& r = as<MailserverRequestCompletedSignal>(s);
         EXPECT_EQ(r.requestID, "r");
         EXPECT_EQ(r.lastEnvelopeHash, "h");
         EXPECT_EQ(r.cursor, "c");
         EXPECT_EQ(r.errorMessage, "boom");
         EXPECT_TRUE(r.error);
       }},
      {"RequestCompletedNumericError",
       R"({"type":"mailserver.request.completed","event":{"errorMessage":3}})",
       "signal:mailserver.request.completed", std::nullopt,
       [](const Signal& s) {
         const auto& r = as<MailserverRequestCompletedSignal>(s);
         EXPECT_EQ(r.errorMessage, "");
         EXPECT_FALSE(r.error);
       }},
      {"RequestCompletedNullEvent", R"({"type":"mailserver.request.completed","event":null})",
       "signal:mailserver.request.completed", std::nullopt,
       [](const Signal& s) {
         const auto& r = as<MailserverRequestCompletedSignal>(s);
         EXPECT_TRUE(r.requestID.empty() && r.cursor.empty() && !r.error);
       }},
      {"RequestExpiredNeedsNoEvent", R"({"type":"mailserver.request.expired"})",
       "signal:mailserver.request.expired"},
      {"HistoryCompletedNeedsNoEvent", R"({"type":"history.request.completed"})",
       "signal:history.request.completed"},
      {"HistoryStarted", R"({"type":"history.request.started","event":{"numBatches":3}})",
       "signal:history.request.started", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(as<HistoryRequestStartedSignal>(s).numBatches, 3); }},
      {"HistoryStartedTextNumber",
       R"({"type":"history.request.started","event":{"numBatches":"3"}})",
       "signal:history.request.started", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(as<HistoryRequestStartedSignal>(s).numBatches, 0); }},
      {"HistoryStartedFloat", R"({"type":"history.request.started","event":{"numBatches":3.0}})",
       "signal:history.request.started", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(as<HistoryRequestStartedSignal>(s).numBatches, 0); }},
      {"HistorySuccessWrongKeyCase",
       R"({"type":"history.request.success","event":{"requestID":"r","peerId":"p"}})",
       "signal:history.request.success", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<HistoryRequestSuccessSignal>(s).requestId, "");
         EXPECT_EQ(as<HistoryRequestSuccessSignal>(s).peerId, "p");
       }},
      {"HistoryFailedNullEvent", R"({"type":"history.request.failed","event":null})",
       "signal:history.request.failed", std::nullopt,
       [](const Signal& s) {
         const auto& r = as<HistoryRequestFailedSignal>(s);
         EXPECT_TRUE(r.requestId.empty() && r.peerId.empty() && r.errorMessage.empty() && !r.error);
       }},
      {"HistoryFailed",
       R"({"type":"history.request.failed","event":{"requestId":"r","peerId":"p","errorMessage":"e"}})",
       "signal:history.request.failed", std::nullopt,
       [](const Signal& s) {
         const auto& r = as<HistoryRequestFailedSignal>(s);
         EXPECT_EQ(r.requestId, "r");
         EXPECT_TRUE(r.error);
       }},
      {"MailserverAvailable", R"({"type":"mailserver.available","event":{"address":"enode://a"}})",
       "signal:mailserver.available", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(as<MailserverAvailableSignal>(s).address, "enode://a"); }},
      {"MailserverChangedWithoutEvent", R"({"type":"mailserver.changed"})", std::nullopt,
       decodingError("key not found: event")},

      // Network statistics, wallet, filters, updates
      {"DiscoverySummary",
       R"({"type":"discovery.summary","event":[{"enode":"e1"},{"enode":"e2"},{"enode":5}]})",
       "signal:discovery.summary", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<DiscoverySummarySignal>(s).enodes,
                   (std::vector<std::string>{"e1", "e2", ""}));
       }},
      {"DiscoverySummarySkipsBadElement",
       R"({"type":"discovery.summary","event":[{"enode":"e1"},{"x":1},{"enode":"e3"}]})",
       "signal:discovery.summary",
       LogExpect{LogLevel::Warn, "skipped a signal list element that could not be read", "err",
                 "key not found: enode"},
       [](const Signal& s) {
         EXPECT_EQ(as<DiscoverySummarySignal>(s).enodes, (std::vector<std::string>{"e1", "e3"}));
       }},
      {"DiscoverySummaryNullEvent", R"({"type":"discovery.summary","event":null})",
       "signal:discovery.summary"},
      {"DiscoverySummaryObjectEvent", R"({"type":"discovery.summary","event":{}})", std::nullopt,
       decodingError("event is not an array")},
      {"PeerStatsKeepsReceivedOrder",
       R"({"type":"zuvov2.peerstats","event":{"peers":{"p2":1,"p1":{"x":[]}}}})",
       "signal:zuvov2.peerstats", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<PeerStatsSignal>(s).peers, (std::vector<std::string>{"p2", "p1"}));
       }},
      {"PeerStatsNullEvent", R"({"type":"zuvov2.peerstats","event":null})",
       "signal:zuvov2.peerstats"},
      {"PeerStatsWithoutPeers", R"({"type":"zuvov2.peerstats","event":{}})", std::nullopt,
       decodingError("key not found: peers")},
      {"Stats", R"({"type":"stats","event":{"uploadRate":2048,"downloadRate":-1}})", "signal:stats",
       std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<StatsSignal>(s).stats.uploadRate, 2048U);
         EXPECT_EQ(as<StatsSignal>(s).stats.downloadRate,
                   std::numeric_limits<std::uint64_t>::max());
       }},
      {"StatsWrongKinds", R"({"type":"stats","event":{"uploadRate":1.5,"downloadRate":"7"}})",
       "signal:stats", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<StatsSignal>(s).stats.uploadRate, 0U);
         EXPECT_EQ(as<StatsSignal>(s).stats.downloadRate, 0U);
       }},
      {"StatsNullEvent", R"({"type":"stats","event":null})", "signal:stats"},
      {"WalletNullEventKeepsOnlyContent", R"({"type":"wallet", "event": null})", "signal:wallet",
       std::nullopt,
       [](const Signal& s) {
         const auto& w = as<WalletSignal>(s);
         EXPECT_EQ(w.content, R"({"type":"wallet","event":null})");
         EXPECT_TRUE(w.eventType.empty() && w.accounts.empty() && !w.erc20);
         EXPECT_EQ(w.blockNumber + w.at + w.chainID, 0);
       }},
      {"WalletFieldsAndCompactContent",
       "{\"event\": {\"type\": \"new-transfers\",\n \"blockNumber\": 12, \"accounts\": [\"0xa\", "
       "3],"
       " \"erc20\": true, \"at\": 5, \"chainId\": 9, \"message\": \"{}\"},\n \"type\": \"wallet\"}",
       "signal:wallet", std::nullopt,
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
      {"WalletNullAccounts", R"({"type":"wallet","event":{"type":"t","accounts":null}})",
       "signal:wallet"},
      {"WalletWithoutAccounts", R"({"type":"wallet","event":{"type":"t"}})", std::nullopt,
       decodingError("key not found: accounts")},
      {"FilterAdded",
       R"({"type":"whisper.filter.added","event":{"filters":[{"chatId":"c","symKeyId":"k","listen":"true","filterId":"f","identity":"i","topic":"t"},7]}})",
       "signal:whisper.filter.added", std::nullopt,
       [](const Signal& s) {
         const auto& f = as<WhisperFilterSignal>(s).filters;
         ASSERT_EQ(f.size(), 2U);
         EXPECT_EQ(f[0].chatId, "c");
         EXPECT_EQ(f[0].topic, "t");
         EXPECT_FALSE(f[0].listen);
         EXPECT_TRUE(f[1].chatId.empty());
       }},
      {"FilterAddedWithoutFilters", R"({"type":"whisper.filter.added","event":{}})",
       "signal:whisper.filter.added"},
      {"FilterAddedNullEvent", R"({"type":"whisper.filter.added","event":null})",
       "signal:whisper.filter.added"},
      {"UpdateAvailable",
       R"({"type":"update.available","event":{"available":true,"version":"1.2","url":"u"}})",
       "signal:update.available", std::nullopt,
       [](const Signal& s) {
         const auto& u = as<UpdateAvailableSignal>(s);
         EXPECT_TRUE(u.available);
         EXPECT_EQ(u.version, "1.2");
         EXPECT_EQ(u.url, "u");
       }},
      {"UpdateAvailableNullEvent", R"({"type":"update.available","event":null})",
       "signal:update.available"},
      {"UpdateAvailableWithoutUrl",
       R"({"type":"update.available","event":{"available":true,"version":"1"}})", std::nullopt,
       decodingError("key not found: url")},

      // Duduve updates and log lines
      {"DuduveUpdates",
       R"({"type":"duduve.updates.timedout","event":[{"publicKey":"k","duduveType":2,"clock":9,"text":"t"},7]})",
       "signal:duduve.updates.timedout", std::nullopt,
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
      {"DuduveTypeOutOfRange", R"({"type":"duduve.updates.timedout","event":[{"duduveType":9}]})",
       "signal:duduve.updates.timedout", std::nullopt,
       [](const Signal& s) {
         EXPECT_EQ(as<DuduveUpdatesSignal>(s).duduveUpdates.at(0).duduveType,
                   common::DuduveType::Unknown);
       }},
      {"DuduveUpdatesWithoutEvent", R"({"type":"duduve.updates.timedout"})",
       "signal:duduve.updates.timedout",
       LogExpect{LogLevel::Error, "error from event:", "errDescription", "key not found: event"},
       [](const Signal& s) { EXPECT_TRUE(as<DuduveUpdatesSignal>(s).duduveUpdates.empty()); }},
      {"DuduveUpdatesObjectEvent", R"({"type":"duduve.updates.timedout","event":{"a":1}})",
       "signal:duduve.updates.timedout",
       LogExpect{LogLevel::Error, "error from event:", "errDescription", "event is not an array"}},
      {"LogLine", R"({"type":"logline","event":"INF a line\n"})", "signal:logline", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(as<LogLineSignal>(s).content, "INF a line\n"); }},
      {"LogLineNumericEvent", R"({"type":"logline","event":5})", "signal:logline", std::nullopt,
       [](const Signal& s) { EXPECT_EQ(as<LogLineSignal>(s).content, ""); }},
      {"LogLineWithoutEvent", R"({"type":"logline"})", std::nullopt,
       decodingError("key not found: event")},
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
    const std::string name = event(static_cast<SignalType>(i));
    bus.on(name, [&, name](const ArgsPtr& args) { published.emplace_back(name, args); });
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
  bus.on("signal:zuvo.backedup.profile", [&](const ArgsPtr&) { ++profiles; });
  bus.on("signal:localPairing", [&](const ArgsPtr&) { ++pairings; });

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
  bus.on("signal:mailserver.changed", [&](const ArgsPtr& args) {
    seen.push_back(args_cast<MailserverChangedSignal>(args)->address);
  });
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
  bus.on("signal:node.ready", [](const ArgsPtr&) { throw std::runtime_error("subscriber"); });
  EXPECT_THROW(intake.processSignal(R"({"type":"node.ready"})"), std::runtime_error);
}

}  // namespace
}  // namespace velkor::core
