// Installation and local-pairing records, and how the local-pairing duduve
// folds the events of one transfer.
#include <gtest/gtest.h>

#include "app_service/service/devices/dto/local_pairing_duduve.h"
#include "codecs/devices/installation_dto.h"
#include "codecs/devices/local_pairing_account_data.h"
#include "codecs/devices/local_pairing_event_type.h"

namespace velkor::devices {
namespace {

using Json = nlohmann::ordered_json;
using T = LocalPairingEventType;
using A = LocalPairingAction;
using S = LocalPairingState;

// Fields that are missing or have the wrong type fall back to their defaults instead of throwing,
// so one odd field does not cost the whole record.
TEST(InstallationDto, ReadsLeniently) {
  const InstallationDto full = toInstallationDto(Json::parse(R"({
      "id": "abc", "identity": "0x04ff", "version": 2, "enabled": true, "timestamp": 1700000000123,
      "metadata": {"name": "Desk", "deviceType": "macosx", "fcmToken": "t", "other": 1}})"));
  EXPECT_EQ(full.id, "abc");
  EXPECT_EQ(full.identity, "0x04ff");
  EXPECT_EQ(full.version, 2);
  EXPECT_TRUE(full.enabled);
  // This value does not fit in 32 bits, so the field has to be wider than that.
  EXPECT_EQ(full.timestamp, 1700000000123);
  // The unrecognised "other" key is ignored.
  EXPECT_EQ(full.metadata, (InstallationMetadata{"Desk", "macosx", "t"}));

  // Values are not converted between types: 5 does not become "5", "yes" does not become true, and
  // 1.5 is not cut down to 1.
  const InstallationDto mistyped =
      toInstallationDto(Json::parse(R"({"id": 5, "enabled": "yes", "version": 1.5})"));
  EXPECT_EQ(mistyped.id, "");
  EXPECT_FALSE(mistyped.enabled);
  EXPECT_EQ(mistyped.version, 0);
  EXPECT_EQ(mistyped.metadata, InstallationMetadata{});

  // The wrong shape is accepted at both levels: a document that is not an object, and metadata
  // that is not one, give the same record as an empty object.
  for (const char* text : {"null", "[]", "\"x\"", "{}", R"({"metadata": "x"})"}) {
    EXPECT_EQ(toInstallationDto(Json::parse(text)), InstallationDto{}) << text;
  }

  // toMetadata writes into an existing object, so null input has to clear the old values;
  // otherwise "a", "b" and "c" would survive.
  InstallationMetadata filled{"a", "b", "c"};
  toMetadata(Json::parse("null"), filled);
  EXPECT_EQ(filled, InstallationMetadata{});
}

TEST(LocalPairingEnums, ParseExactly) {
  // The whole text has to match, including case. A prefix such as "connection" or a trailing space
  // gives EventUnknown.
  const std::pair<const char*, T> types[] = {
      {"connection-error", T::EventConnectionError},
      {"connection-success", T::EventConnectionSuccess},
      {"transfer-error", T::EventTransferError},
      {"transfer-success", T::EventTransferSuccess},
      {"received-account", T::EventReceivedAccount},
      {"received-installation", T::EventReceivedInstallation},
      {"process-success", T::EventProcessSuccess},
      {"process-error", T::EventProcessError},
      {"", T::EventUnknown},
      {"Connection-Error", T::EventUnknown},
      {"connection", T::EventUnknown},
      {"received-account ", T::EventUnknown},
  };
  for (const auto& [text, type] : types) EXPECT_EQ(parseLocalPairingEventType(text), type) << text;

  // Numbers outside 1 to 4 give ActionUnknown. The last row is 258, which would turn into 2,
  // ActionPairingAccount, if the number were narrowed to eight bits before the range check.
  const std::pair<std::int64_t, A> actions[] = {
      {0, A::ActionUnknown},
      {1, A::ActionConnect},
      {2, A::ActionPairingAccount},
      {3, A::ActionSyncDevice},
      {4, A::ActionPairingInstallation},
      {5, A::ActionUnknown},
      {-1, A::ActionUnknown},
      {256 + 2, A::ActionUnknown},
  };
  for (const auto& [number, action] : actions) {
    EXPECT_EQ(parseLocalPairingAction(number), action) << number;
  }
  // nameOf gives the name of the enumerator, not the text received on the wire, which is
  // "received-account" for this one.
  EXPECT_EQ(nameOf(T::EventReceivedAccount), "EventReceivedAccount");
  EXPECT_EQ(nameOf(A::ActionPairingInstallation), "ActionPairingInstallation");
}

TEST(LocalPairingAccountData, ReadsAccountAndPassword) {
  const auto data = toLocalPairingAccountData(
      Json::parse(R"({"password": "0xabc", "account": {"name": "Alice", "key-uid": "0x1"}})"));
  EXPECT_EQ(data.password, "0xabc");
  EXPECT_EQ(data.account.name, "Alice");
  EXPECT_EQ(data.account.keyUid, "0x1");
  // A password of the wrong type reads as empty, and a missing account leaves one that reports
  // itself as not valid.
  const auto empty = toLocalPairingAccountData(Json::parse(R"({"password": 1})"));
  EXPECT_EQ(empty.password, "");
  EXPECT_FALSE(empty.account.isValid());
}

// Builds an event without account data or an installation; tests that need a payload attach it
// afterwards. The error is empty unless given, which matters where a later event replaces an
// earlier error text.
LocalPairingEventArgs event(T type, A action = A::ActionUnknown, std::string error = {}) {
  LocalPairingEventArgs args;
  args.eventType = type;
  args.action = action;
  args.error = std::move(error);
  return args;
}

// Pairs an event with the state expected after it has been folded in.
struct Step {
  LocalPairingEventArgs event;
  S state;
};

// Folds the steps into the same object, so each expected state depends on the steps before it. A
// mismatch does not stop the walk, and the message gives the step's index, counted from zero.
void walk(LocalPairingDuduve& duduve, const std::vector<Step>& steps, const char* what) {
  int i = 0;
  for (const auto& step : steps) {
    update(duduve, step.event);
    EXPECT_EQ(duduve.state, step.state) << what << ", step " << i;
    ++i;
  }
}

TEST(LocalPairingDuduve, ReceiverFinishesWithTheInstallationTransfer) {
  auto duduve = newLocalPairingDuduve();
  EXPECT_EQ(duduve->mode, LocalPairingMode::Idle);
  EXPECT_EQ(duduve->state, S::Idle);
  ASSERT_NE(duduve->installation, nullptr);
  // The mode decides which event ends the pairing, so it is set before any event is folded.
  duduve->mode = LocalPairingMode::Receiver;

  auto received = event(T::EventReceivedAccount, A::ActionPairingAccount);
  auto data = std::make_shared<LocalPairingAccountData>();
  data->account.name = "Alice";
  data->account.keyUid = "0x1";
  data->password = "0xsecret";
  received.accountData = data;
  // A successful transfer of the account is not the end for a receiver; the successful transfer of
  // the installation is. Once finished, a late connection-success does not move the state back to
  // Transferring.
  walk(*duduve,
       {{event(T::EventConnectionSuccess, A::ActionConnect), S::Transferring},
        {event(T::EventTransferSuccess, A::ActionPairingAccount), S::Transferring},
        {received, S::Transferring},
        {event(T::EventProcessSuccess, A::ActionPairingAccount), S::Transferring},
        {event(T::EventTransferSuccess, A::ActionPairingInstallation), S::Finished},
        {event(T::EventConnectionSuccess, A::ActionConnect), S::Finished}},
       "receiver");
  EXPECT_EQ(duduve->account.name, "Alice");
  EXPECT_EQ(duduve->password, "0xsecret");

  // A reset keeps what was received and forgets the installation.
  auto installation = std::make_shared<InstallationDto>();
  installation->id = "inst";
  auto withInstallation = event(T::EventReceivedInstallation, A::ActionPairingInstallation);
  withInstallation.installation = installation;
  update(*duduve, withInstallation);
  EXPECT_EQ(duduve->installation->id, "inst");
  // Mode, state, error and installation return to their defaults, while the account and password
  // stay, so they can still be used after the pairing screen has been reset.
  reset(*duduve);
  EXPECT_EQ(duduve->mode, LocalPairingMode::Idle);
  EXPECT_EQ(duduve->state, S::Idle);
  EXPECT_EQ(duduve->error, "");
  EXPECT_EQ(*duduve->installation, InstallationDto{});
  EXPECT_EQ(duduve->account.name, "Alice");
  EXPECT_EQ(duduve->password, "0xsecret");
}

TEST(LocalPairingDuduve, SenderFinishesWithTheProcessedInstallation) {
  LocalPairingDuduve duduve;
  duduve.mode = LocalPairingMode::Sender;
  // For a sender, having transferred the installation is not enough: the pairing ends when the
  // installation has been processed. An error that arrives afterwards still replaces Finished.
  walk(duduve,
       {{event(T::EventTransferSuccess, A::ActionPairingInstallation), S::Transferring},
        {event(T::EventProcessSuccess, A::ActionPairingAccount), S::Transferring},
        {event(T::EventProcessSuccess, A::ActionPairingInstallation), S::Finished},
        {event(T::EventProcessError, A::ActionUnknown, "late"), S::Error}},
       "sender");
  EXPECT_EQ(duduve.error, "late");
}

TEST(LocalPairingDuduve, ErrorsStickAndTakeTheLatestText) {
  for (const T failure : {T::EventConnectionError, T::EventTransferError, T::EventProcessError}) {
    LocalPairingDuduve duduve;
    duduve.mode = LocalPairingMode::Receiver;
    // The state stays at Error even though the second event would finish a receiver. The error
    // text follows the latest event instead: the second one carries none, so "refused" is replaced
    // by an empty text.
    walk(duduve,
         {{event(failure, A::ActionConnect, "refused"), S::Error},
          {event(T::EventTransferSuccess, A::ActionPairingInstallation), S::Error}},
         "error");
    EXPECT_EQ(duduve.error, "");
  }
}

TEST(LocalPairingDuduve, IdleModeNeverFinishes) {
  LocalPairingDuduve duduve;
  // The first event would finish a receiver and the second a sender. Without either mode both just
  // leave the state at Transferring.
  walk(duduve,
       {{event(T::EventTransferSuccess, A::ActionPairingInstallation), S::Transferring},
        {event(T::EventProcessSuccess, A::ActionPairingInstallation), S::Transferring}},
       "idle");
}

TEST(LocalPairingDuduve, EventsWithoutTheirDataKeepWhatWasReceived) {
  LocalPairingDuduve duduve;
  duduve.mode = LocalPairingMode::Receiver;
  duduve.account.name = "Kept";
  duduve.password = "kept";
  // Neither event has its payload attached. The stored account, password and installation must not
  // be overwritten with nothing, although the state still advances to Transferring.
  update(duduve, event(T::EventReceivedAccount, A::ActionPairingAccount));
  update(duduve, event(T::EventReceivedInstallation, A::ActionPairingInstallation));
  EXPECT_EQ(duduve.account.name, "Kept");
  EXPECT_EQ(duduve.password, "kept");
  ASSERT_NE(duduve.installation, nullptr);
  EXPECT_EQ(duduve.state, S::Transferring);
}

}  // namespace
}  // namespace velkor::devices
