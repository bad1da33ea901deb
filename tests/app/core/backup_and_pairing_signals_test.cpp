// The records of the backup and local-pairing signals, read through the
// signals manager's decoder as the backend sends them.
#include <gtest/gtest.h>

#include <string>

#include "app/core/signals/backup_signals.h"
#include "app/core/signals/local_pairing_signal.h"
#include "app/core/signals/signal_readers.h"
#include "app/core/signals/signals_manager.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

using devices::LocalPairingAction;
using devices::LocalPairingEventType;

// Runs signal texts through a decoder alone, without bus or manager, so a test sees the finished
// record or the exception directly.
class BackupAndPairingSignalsTest : public ::testing::Test {
 protected:
  BackupAndPairingSignalsTest() { addServiceSignalReaders(decoder_); }

  // Decodes the text and casts the record to the type the test expects. A record of another type
  // gives null and a noted failure, but the test goes on, so a caller that loops over cases
  // asserts on the pointer first.
  template <typename Record>
  std::shared_ptr<Record> decode(const std::string& text) {
    SignalPtr record = decoder_.decode(SignalJson::parse(text));
    auto typed = std::dynamic_pointer_cast<Record>(record);
    EXPECT_NE(typed, nullptr) << text;
    return typed;
  }

  SignalDecoder decoder_;
};

TEST_F(BackupAndPairingSignalsTest, ReceivedAccountCarriesItsDataAndNoInstallation) {
  const auto record = decode<LocalPairingSignal>(R"({"type": "localPairing", "event": {
      "type": "received-account", "action": 2, "error": "",
      "data": {"account": {"name": "Alice", "key-uid": "0x1"}, "password": "0xfeed"}}})");
  EXPECT_EQ(record->signalType, SignalType::LocalPairing);
  EXPECT_EQ(record->eventType, LocalPairingEventType::EventReceivedAccount);
  // The number 2 in the event selects this action; the installation test below sends 4 for its
  // own.
  EXPECT_EQ(record->action, LocalPairingAction::ActionPairingAccount);
  ASSERT_NE(record->accountData, nullptr);
  EXPECT_EQ(record->accountData->account.name, "Alice");
  EXPECT_EQ(record->accountData->password, "0xfeed");
  // The event type decides how data is read, so only the matching pointer is filled and the other
  // stays null.
  EXPECT_EQ(record->installation, nullptr);
}

TEST_F(BackupAndPairingSignalsTest, ReceivedInstallationCarriesItAndNoAccount) {
  const auto record = decode<LocalPairingSignal>(R"({"type": "localPairing", "event": {
      "type": "received-installation", "action": 4,
      "data": {"id": "inst", "metadata": {"name": "Laptop"}}}})");
  EXPECT_EQ(record->eventType, LocalPairingEventType::EventReceivedInstallation);
  EXPECT_EQ(record->action, LocalPairingAction::ActionPairingInstallation);
  ASSERT_NE(record->installation, nullptr);
  EXPECT_EQ(record->installation->id, "inst");
  EXPECT_EQ(record->installation->metadata.name, "Laptop");
  EXPECT_EQ(record->accountData, nullptr);
}

// Type and action are read independently: an unknown value in one falls back to its Unknown entry
// and leaves the other as sent.
TEST_F(BackupAndPairingSignalsTest, PairingTypesAndActionsOutsideTheTables) {
  struct Case {
    const char* event;
    LocalPairingEventType type;
    LocalPairingAction action;
  };
  // Unknown types are a strange word, a number and a missing member. Unknown actions are 0, 5, -1
  // and the text "4", which is not turned into a number. No row makes the decoder throw.
  const Case cases[] = {
      {R"({"type": "received-sth", "action": 2, "data": {"password": "x"}})",
       LocalPairingEventType::EventUnknown, LocalPairingAction::ActionPairingAccount},
      {R"({"type": 4, "action": 0})", LocalPairingEventType::EventUnknown,
       LocalPairingAction::ActionUnknown},
      {R"({"action": 5})", LocalPairingEventType::EventUnknown, LocalPairingAction::ActionUnknown},
      {R"({"type": "transfer-success", "action": -1})", LocalPairingEventType::EventTransferSuccess,
       LocalPairingAction::ActionUnknown},
      {R"({"type": "process-error", "action": "4", "error": "broken"})",
       LocalPairingEventType::EventProcessError, LocalPairingAction::ActionUnknown},
      {R"({"type": "connection-success", "action": 4})",
       LocalPairingEventType::EventConnectionSuccess,
       LocalPairingAction::ActionPairingInstallation},
  };
  for (const auto& c : cases) {
    // The row supplies the whole event object, and the added brace closes the signal around it.
    const auto record = decode<LocalPairingSignal>(
        std::string(R"({"type": "localPairing", "event": )") + c.event + "}");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->eventType, c.type) << c.event;
    EXPECT_EQ(record->action, c.action) << c.event;
    // The first row does carry data with a password, but under an unknown type it is not read into
    // either pointer.
    EXPECT_EQ(record->accountData, nullptr) << c.event;
    EXPECT_EQ(record->installation, nullptr) << c.event;
  }
  const auto withError = decode<LocalPairingSignal>(
      R"({"type": "localPairing", "event": {"type": "transfer-error", "error": "timed out"}})");
  // The error text is read even though this event has no action.
  EXPECT_EQ(withError->error, "timed out");
}

TEST_F(BackupAndPairingSignalsTest, ThePairingDebugLineCarriesNoPassword) {
  velkor::test::LogCapture logs;
  // The line is written during decoding, so the level has to be raised before the decode; the
  // record itself is not needed.
  logging::setLogLevel(logging::LogLevel::Debug);
  (void)decode<LocalPairingSignal>(R"({"type": "localPairing", "event": {
      "type": "received-account", "action": 2, "error": "",
      "data": {"account": {"name": "Alice"}, "password": "0xtopsecret"}}})");
  logging::setLogLevel(logging::LogLevel::None);
  const auto lines = logs.withMessage("local pairing event");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().level, logging::LogLevel::Debug);
  EXPECT_EQ(lines.front().property("type"), "EventReceivedAccount");
  EXPECT_EQ(lines.front().property("action"), "ActionPairingAccount");
  // The account name shows that the data did reach the line, so the missing password below is not
  // just the result of logging nothing.
  EXPECT_NE(lines.front().line.find("Alice"), std::string::npos);
  EXPECT_FALSE(logs.contains("0xtopsecret"));
}

TEST_F(BackupAndPairingSignalsTest, BackupProgress) {
  const auto record = decode<ZuvoFetchingBackupProgressSignal>(
      R"({"type": "zuvo.fetching.backup.progress", "event": {"clock": 5,
          "fetchingBackedUpDataProgress": {"profile": {"dataNumber": 1, "totalNumber": 3},
                                           "settings": {}}}})");
  EXPECT_EQ(record->clock, 5u);
  ASSERT_EQ(record->fetchingBackupProgress.size(), 2u);
  EXPECT_EQ(record->fetchingBackupProgress.at("profile"), (BackupProgress{1, 3}));
  // An entry without numbers stays in the map with both at zero instead of being left out.
  EXPECT_EQ(record->fetchingBackupProgress.at("settings"), (BackupProgress{0, 0}));

  struct Case {
    const char* event;
    std::uint64_t clock;
  };
  // The clock is read as a signed 64-bit number and then stored unsigned. So -1 wraps to
  // 18446744073709551615, 9223372036854775807 is the largest value that gets through, and one more
  // reads as 0, as does a fraction. Progress that is a list, null or holds a bare number neither
  // throws nor disturbs the clock: the row with the list still reads 2.
  const Case cases[] = {
      {R"({"clock": -1})", 18446744073709551615ULL},
      {R"({"clock": 9223372036854775807})", 9223372036854775807ULL},
      {R"({"clock": 9223372036854775808})", 0},
      {R"({"clock": 18446744073709551615})", 0},
      {R"({"clock": 1.5})", 0},
      {R"({"clock": 2, "fetchingBackedUpDataProgress": [1]})", 2},
      {R"({"fetchingBackedUpDataProgress": null})", 0},
      {R"({"fetchingBackedUpDataProgress": {"x": 3}})", 0},
  };
  for (const auto& c : cases) {
    const auto progress = decode<ZuvoFetchingBackupProgressSignal>(
        std::string(R"({"type": "zuvo.fetching.backup.progress", "event": )") + c.event + "}");
    EXPECT_EQ(progress->clock, c.clock) << c.event;
  }
  const auto oneEmpty = decode<ZuvoFetchingBackupProgressSignal>(
      R"({"type": "zuvo.fetching.backup.progress", "event": {"fetchingBackedUpDataProgress": {"x": 3}}})");
  // A value that is no object still keeps its key, with zero counts.
  EXPECT_EQ(oneEmpty->fetchingBackupProgress.at("x"), (BackupProgress{0, 0}));
}

TEST_F(BackupAndPairingSignalsTest, BackedUpData) {
  const auto profile = decode<ZuvoBackedUpProfileSignal>(
      R"({"type": "zuvo.backedup.profile", "event": {"backedUpProfile": {"displayName": "Bob"}}})");
  EXPECT_EQ(profile->backedUpProfile.displayName, "Bob");
  // The accounts service finds the profile through the carrier base.
  const ArgsPtr asPayload = profile;
  // The bus hands out payloads by their common base, so this cast succeeds only while the profile
  // record derives from the carrier as well.
  const auto* carrier = dynamic_cast<const accounts::BackedUpProfileCarrier*>(asPayload.get());
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->backedUpProfile.displayName, "Bob");

  const auto settings = decode<ZuvoBackedUpSettingsSignal>(
      R"({"type": "zuvo.backedup.settings", "event": {"backedUpSettings": {"display-name": "Bob"}}})");
  EXPECT_EQ(settings->backedUpSettings.displayName, "Bob");

  const auto keypair = decode<ZuvoBackedUpKeypairSignal>(
      R"({"type": "zuvo.backedup.keypair", "event": {"backedUpKeypair": {"key-uid": "0x1", "name": "Main"}}})");
  ASSERT_NE(keypair->keypair, nullptr);
  EXPECT_EQ(keypair->keypair->keyUid, "0x1");
  // A missing keypair member is allowed and leaves the pointer null; only a malformed one throws,
  // as the broken signals below show.
  EXPECT_EQ(decode<ZuvoBackedUpKeypairSignal>(R"({"type": "zuvo.backedup.keypair", "event": {}})")
                ->keypair,
            nullptr);

  const auto mondrels = decode<ZuvoBackedUpMondrelsSignal>(
      R"({"type": "zuvo.backedup.mondrels", "event": {"backedUpMondrels": [
          {"mondrel-uid": "a"}, {"mondrel-uid": "b", "accounts-addresses": ["0x2"]}]}})");
  ASSERT_EQ(mondrels->mondrels.size(), 2u);
  EXPECT_EQ(mondrels->mondrels[1].mondrelUid, "b");
  // The first entry names no addresses and still decodes; the second shows that they are read per
  // entry.
  EXPECT_EQ(mondrels->mondrels[1].accountsAddresses, std::vector<std::string>{"0x2"});
  // An empty list is a valid backup with nothing in it, unlike an object in its place, which fails
  // to decode.
  EXPECT_TRUE(decode<ZuvoBackedUpMondrelsSignal>(
                  R"({"type": "zuvo.backedup.mondrels", "event": {"backedUpMondrels": []}})")
                  ->mondrels.empty());

  const auto watchOnly = decode<ZuvoBackedUpWatchOnlyAccountSignal>(
      R"({"type": "zuvo.backedup.watch-only-account", "event": {"backedUpWatchOnlyAccount": {"address": "0x3"}}})");
  ASSERT_NE(watchOnly->account, nullptr);
  EXPECT_EQ(watchOnly->account->address, "0x3");
}

TEST_F(BackupAndPairingSignalsTest, SignalsThatFailToDecode) {
  // Most rows have an event that is missing or no object. The first two have a proper event whose
  // inner member is an object where a list is expected, once directly and once inside the keypair.
  const char* broken[] = {
      R"({"type": "zuvo.backedup.mondrels", "event": {"backedUpMondrels": {}}})",
      R"({"type": "zuvo.backedup.keypair", "event": {"backedUpKeypair": {"accounts": {}}}})",
      R"({"type": "localPairing", "event": []})",
      R"({"type": "localPairing"})",
      R"({"type": "zuvo.backedup.profile", "event": "x"})",
      R"({"type": "zuvo.fetching.backup.progress", "event": [1]})",
      R"({"type": "zuvo.backedup.settings", "event": null})",
      R"({"type": "zuvo.backedup.watch-only-account", "event": []})",
  };
  for (const char* text : broken) {
    // The parse runs inside the check too and a throw from it would count as well, so each text
    // has to be valid JSON for the case to test the decoder.
    EXPECT_ANY_THROW((void)decoder_.decode(SignalJson::parse(text))) << text;
  }
}

// Sends signals through the whole manager to show which ones reach the bus: pairing at once,
// backed-up data only after the manager is told to handle it.
TEST(BackupAndPairingSignalsManagerTest, PairingIsPublishedAndBackedUpDataWaitsForARestoringLogin) {
  velkor::test::LogCapture logs;
  EventEmitter bus;
  auto manager = qml::makeBridged<SignalsManager>(bus);
  int pairing = 0;
  int profiles = 0;
  bus.on(core::signalEvent<LocalPairingSignal>(SignalType::LocalPairing),
         [&](std::shared_ptr<const LocalPairingSignal> args) {
           EXPECT_NE(args, nullptr);
           ++pairing;
         });
  bus.on(core::signalEvent(SignalType::ZuvoBackedUpProfile), [&] { ++profiles; });
  const std::string backedUp =
      R"({"type": "zuvo.backedup.profile", "event": {"backedUpProfile": {"displayName": "Bob"}}})";
  manager->processSignal(
      R"({"type": "localPairing", "event": {"type": "connection-success", "action": 1}})");
  // The same text is sent before and after the switch, so only the manager's state can explain the
  // different outcome.
  manager->processSignal(backedUp);
  EXPECT_EQ(pairing, 1);
  EXPECT_EQ(profiles, 0);
  manager->doHandlingForDataComingFromZuvoBackup();
  manager->processSignal(backedUp);
  // One and not two: the profile that arrived before the switch is not delivered afterwards.
  EXPECT_EQ(profiles, 1);
}

}  // namespace
}  // namespace velkor::core
