// The contacts service over the backend stand-in: lookups, groups, the
// new-messages intake, the operations' backend calls and their failures.
#include <libvelkor_testing.h>

#include <set>

#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/contacts/async_tasks/contacts_tasks.h"
#include "app_service/service/contacts/contacts_fixture.h"

namespace velkor::contacts::test {
namespace {

using velkor::test::waitFor;

// The rows run in order against one service, so a row depends on what earlier ones stored.
// "BackendKnown" asks the backend for Bob, and "Stored" then expects the same answer without a
// call.
TEST_F(ContactsServiceTest, LooksUpEveryFormOfKey) {
  // A key nobody here has met.
  const std::string kStranger = peerKey("Carol");
  const std::string bob = peerKey("Bob");
  // Bob's message makes him known to the backend while the service hears nothing of it. Had the
  // signal arrived, the service would already hold Bob and the first lookup would make no call.
  peerActUnheard({{"peer", "Bob"}, {"act", "message"}, {"text", "hi"}});
  struct Case {
    const char* name;
    std::string id;
    std::string expectedId;  // empty: the empty details
    std::vector<std::string> expectedCalls;
    bool currentUser;
  };
  // A well-formed key that the backend does not know costs two calls once and is stored
  // afterwards. A malformed id is not stored, so "ShortAgain" asks the backend again.
  // "TrailingText" has the 132 characters of a full key, 100 from the stranger and 32 filled in,
  // followed by two more that are not hex.
  const std::vector<Case> cases{
      {.name = "Empty", .id = "", .expectedId = "", .expectedCalls = {}, .currentUser = false},
      {.name = "Own",
       .id = ownKey_,
       .expectedId = ownKey_,
       .expectedCalls = {},
       .currentUser = true},
      {.name = "OwnCompressed",
       .id = compressed(ownKey_),
       .expectedId = ownKey_,
       .expectedCalls = {},
       .currentUser = true},
      {.name = "BackendKnown",
       .id = bob,
       .expectedId = bob,
       .expectedCalls = {"zuvoext_getContactByID"},
       .currentUser = false},
      {.name = "Stored", .id = bob, .expectedId = bob, .expectedCalls = {}, .currentUser = false},
      {.name = "StoredCompressed",
       .id = compressed(bob),
       .expectedId = bob,
       .expectedCalls = {},
       .currentUser = false},
      {.name = "UnknownWellFormed",
       .id = kStranger,
       .expectedId = kStranger,
       .expectedCalls = {"zuvoext_getContactByID", "zuvoext_getTrustDuduve"},
       .currentUser = false},
      {.name = "UnknownStored",
       .id = kStranger,
       .expectedId = kStranger,
       .expectedCalls = {},
       .currentUser = false},
      {.name = "Short",
       .id = "0x04ab",
       .expectedId = "",
       .expectedCalls = {"zuvoext_getContactByID"},
       .currentUser = false},
      {.name = "ShortAgain",
       .id = "0x04ab",
       .expectedId = "",
       .expectedCalls = {"zuvoext_getContactByID"},
       .currentUser = false},
      {.name = "TrailingText",
       .id = kStranger.substr(0, 100) + std::string(32, 'b') + "zz",
       .expectedId = "",
       .expectedCalls = {"zuvoext_getContactByID"},
       .currentUser = false},
      {.name = "NonHex",
       .id = "hello",
       .expectedId = "",
       .expectedCalls = {"zuvoext_getContactByID"},
       .currentUser = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each round so that the calls compared below belong to this lookup alone.
    clearCalls();
    const ContactDetails details = contacts_->getContactDetails(c.id);
    EXPECT_EQ(details.dto.id, c.expectedId);
    EXPECT_EQ(details.isCurrentUser, c.currentUser);
    std::vector<std::string> methods;
    // Keeps the part before the first blank, which is the method name; the parameters do not
    // matter here.
    for (const auto& m : methodsCalled()) methods.push_back(m.substr(0, m.find(' ')));
    EXPECT_EQ(methods, c.expectedCalls);
    if (c.expectedId.empty()) {
      // A refused id must give wholly default details, not merely an empty id.
      EXPECT_EQ(details, ContactDetails{});
    }
  }
  const auto own = contacts_->getContactDetails(ownKey_);
  // The profile's own details count as added and trusted, although no contact record was saved for
  // it in this test.
  EXPECT_TRUE(own.dto.added);
  EXPECT_EQ(own.dto.trustDuduve, TrustDuduve::Trusted);
  EXPECT_EQ(own.defaultDisplayName, "Alice");
  const auto bobDetails = contacts_->getContactDetails(bob);
  EXPECT_EQ(bobDetails.defaultDisplayName, "Bob");
  EXPECT_FALSE(bobDetails.colorHash.empty());
  const auto stranger = contacts_->getContactDetails(kStranger);
  // Even a key without a backend record gets an alias, so there is something to show for it.
  EXPECT_FALSE(stranger.dto.alias.empty());
  EXPECT_EQ(contacts_->getDuduveForContactWithId(kStranger).duduveType,
            common::DuduveType::Unknown);
  // One such line for the whole table, although both "hello" and the key ending in "zz" contain
  // letters outside hex.
  EXPECT_EQ(logs_.count(logging::LogLevel::Debug, {"id is not in a hex format"}), 1);
  for (const auto& dto : contacts_->getContactsByGroup(ContactsGroup::AllKnown))
    EXPECT_NE(dto.id, ownKey_);
}

// Saves one contact for each combination of flags and then compares every group with the set
// worked out from the same table.
TEST_F(ContactsServiceTest, GroupsFollowTheRequestFlags) {
  const auto record = [](char fill, bool added, bool hasAddedUs, bool blocked, bool removed,
                         ContactRequestState state) {
    ContactsDto c;
    // The fill character makes the ids distinct and gives them the full length, 4 characters and
    // 128 more.
    c.id = "0x04" + std::string(128, fill);
    c.added = added;
    c.hasAddedUs = hasAddedUs;
    c.blocked = blocked;
    c.removed = removed;
    c.contactRequestState = state;
    return c;
  };
  using S = ContactRequestState;
  // Each contact is paired with the groups it belongs to besides AllKnown. Blocking outweighs a
  // mutual request, so '5' is listed as blocked only, and the removed '6' is in no other group at
  // all.
  const std::vector<std::pair<ContactsDto, std::set<ContactsGroup>>> cases{
      {record('1', true, true, false, false, S::Mutual), {ContactsGroup::MutualContacts}},
      {record('2', false, true, false, false, S::Received), {ContactsGroup::PendingIncoming}},
      {record('3', true, false, false, false, S::Sent), {ContactsGroup::PendingOutgoing}},
      {record('4', false, true, false, false, S::Dismissed), {ContactsGroup::RejectedIncoming}},
      {record('5', true, true, true, false, S::Mutual), {ContactsGroup::BlockedContacts}},
      {record('6', true, false, false, true, S::None), {}},
  };
  for (const auto& [c, groups] : cases) contacts_->saveContact(c);
  // The own key is saved with both flags set, as a mutual contact would be. It is absent from the
  // expected sets, so its appearance in a group fails the test.
  ContactsDto own;
  own.id = ownKey_;
  own.added = own.hasAddedUs = true;
  contacts_->saveContact(own);
  // Walks the group values by number. A group that no row names has an empty expected set and must
  // list nothing.
  for (int g = 0; g <= 6; ++g) {
    const auto group = static_cast<ContactsGroup>(g);
    std::set<std::string> expected;
    for (const auto& [c, groups] : cases)
      if (group == ContactsGroup::AllKnown || groups.contains(group)) expected.insert(c.id);
    std::set<std::string> listed;
    for (const auto& dto : contacts_->getContactsByGroup(group)) listed.insert(dto.id);
    EXPECT_EQ(listed, expected) << "group " << g;
  }
}

// The event depends on what the service already holds. The same record sent twice is first added
// and then updated, and setting removed on it turns the third call into a removal.
TEST_F(ContactsServiceTest, UpdateContactNamesItsEventByTheStoredRecord) {
  // A key nobody here has met.
  const std::string kStranger = peerKey("Carol");
  ContactsDto c;
  c.id = kStranger;
  c.added = true;
  contacts_->updateContact(c);
  contacts_->updateContact(c);
  c.removed = true;
  contacts_->updateContact(c);
  EXPECT_EQ(heard_.lines,
            (std::vector<std::string>{"contactAdded " + kStranger, "contactUpdated " + kStranger,
                                      "contactRemoved " + kStranger}));
  heard_.clear();
  codecs::RpcResponse reply;
  reply.result = Json{{"chats", Json::array()}};
  // A reply without a "contacts" member is passed over without an event; the single line expected
  // at the end covers both replies.
  contacts_->parseContactsResponse(reply);
  // One unreadable contact costs only itself.
  reply.result =
      Json{{"contacts",
            Json::array({Json{{"id", "0x04" + std::string(128, 'c')}, {"contactRequestState", 9}},
                         Json{{"id", "0x04" + std::string(128, 'd')}}})}};
  contacts_->parseContactsResponse(reply);
  // The first contact has a request state of 9, which cannot be read. It is skipped, and the one
  // after it is still stored and announced.
  EXPECT_EQ(heard_.lines, (std::vector<std::string>{"contactAdded 0x04" + std::string(128, 'd')}));
}

// Sends two new-messages signals through the bus, as the library's signals would arrive, and
// follows one verification request from its first appearance to its trusted verdict.
TEST_F(ContactsServiceTest, NewMessagesKeepTheNicknameAndTrackVerificationRequests) {
  // A key nobody here has met.
  const std::string kStranger = peerKey("Carol");
  ContactsDto local;
  local.id = kStranger;
  local.added = true;
  local.localNickname = "Bobby";
  contacts_->saveContact(local);
  auto signal = std::make_shared<core::MessageSignal>();
  ContactsDto received = local;
  // The nickname is local knowledge, so the one in the signal must not replace the stored "Bobby".
  received.localNickname = "other";
  received.hasAddedUs = true;
  received.displayName = "<b>Bob</b>";
  signal->contacts.push_back(received);
  VerificationRequest request;
  request.id = "0x01";
  request.fromID = kStranger;
  request.duduve = VerificationDuduve::Verifying;
  signal->verificationRequests.push_back(request);
  VerificationRequest mine = request;
  // A request sent by this profile itself is not a received one. It must cause no event and not be
  // counted among the received requests.
  mine.fromID = ownKey_;
  signal->verificationRequests.push_back(mine);
  events_.emit(core::signalEvent(core::SignalType::MessagesNew), signal);
  EXPECT_EQ(contacts_->getContactDetails(kStranger).dto.localNickname, "Bobby");
  // The contact is handled before the verification request, and the order of the lines is part of
  // the check.
  EXPECT_EQ(heard_.lines,
            (std::vector<std::string>{"contactUpdated " + kStranger,
                                      "contactVerificationRequestAdded " + kStranger}));
  heard_.clear();
  auto trusted = std::make_shared<core::MessageSignal>();
  // The same request id comes again with a verdict. That updates the stored request and also marks
  // the sender, so three events follow and the contact becomes trusted.
  request.duduve = VerificationDuduve::Trusted;
  trusted->verificationRequests.push_back(request);
  events_.emit(core::signalEvent(core::SignalType::MessagesNew), trusted);
  EXPECT_EQ(heard_.lines, (std::vector<std::string>{
                              "contactVerificationRequestUpdated " + kStranger,
                              "contactTrusted " + kStranger, "contactVerified " + kStranger}));
  EXPECT_EQ(contacts_->getContactDetails(kStranger).dto.trustDuduve, TrustDuduve::Trusted);
  // Still one: the second signal replaced the request with id "0x01" and did not add another.
  EXPECT_EQ(contacts_->getReceivedVerificationRequests().size(), 1u);

  // After teardown nothing reaches the service.
  heard_.clear();
  contacts_->dispose();
  events_.emit(core::signalEvent(core::SignalType::MessagesNew), signal);
  contacts_->resolveENS(kStranger, "u", "r");
  // A lookup that had been started would answer later from the pool, so the pool is finished
  // before the silence is checked.
  velkor::test::finishTasks(*pool_);
  EXPECT_TRUE(heard_.lines.empty());
}

// Each operation is made to fail once at the backend. That shows in one pass what was sent, that
// the refusal is logged, and that no event claims success.
TEST_F(ContactsServiceTest, OperationsSendTheirParamsWithEitherKeyForm) {
  const std::string bob = peerKey("Bob");
  peerAct({{"peer", "Bob"}, {"act", "message"}, {"text", "hi"}});
  flush();
  // Most rows pass this compressed form. Blocking, unblocking and the nickname must still send the
  // uncompressed key, while requests, trust marks and verification calls send the key as it was
  // given.
  const std::string zBob = compressed(bob);
  struct Case {
    const char* method;
    std::function<void()> run;
    Json params;
    const char* errorText;
  };
  // Accepting and dismissing choose their method by the request id: "0xr1" goes to the call that
  // takes an id, and an empty id goes to the one for the contact's latest request.
  const std::vector<Case> cases{
      {.method = "zuvoext_sendContactRequest",
       .run = [&] { contacts_->sendContactRequest(zBob, "hello"); },
       .params = Json::array({{{"id", zBob}, {"message", "hello"}}}),
       .errorText = "an error occurred while sending contact request"},
      {.method = "zuvoext_acceptContactRequest",
       .run = [&] { contacts_->acceptContactRequest(zBob, "0xr1"); },
       .params = Json::array({{{"id", "0xr1"}}}),
       .errorText = "an error occurred while accepting contact request"},
      {.method = "zuvoext_acceptLatestContactRequestForContact",
       .run = [&] { contacts_->acceptContactRequest(zBob, ""); },
       .params = Json::array({{{"id", zBob}}}),
       .errorText = "an error occurred while accepting contact request"},
      {.method = "zuvoext_declineContactRequest",
       .run = [&] { contacts_->dismissContactRequest(bob, "0xr2"); },
       .params = Json::array({{{"id", "0xr2"}}}),
       .errorText = "an error occurred while dismissing contact request"},
      {.method = "zuvoext_dismissLatestContactRequestForContact",
       .run = [&] { contacts_->dismissContactRequest(bob, ""); },
       .params = Json::array({{{"id", bob}}}),
       .errorText = "an error occurred while dismissing contact request"},
      {.method = "zuvoext_retractContactRequest",
       .run = [&] { (void)contacts_->removeContact(zBob); },
       .params = Json::array({{{"id", zBob}}}),
       .errorText = "error removing contact "},
      {.method = "zuvoext_blockContactDesktop",
       .run = [&] { contacts_->blockContact(zBob); },
       .params = Json::array({bob}),
       .errorText = "error blocking contact "},
      {.method = "zuvoext_unblockContact",
       .run = [&] { contacts_->unblockContact(zBob); },
       .params = Json::array({bob}),
       .errorText = "error unblocking contact "},
      {.method = "zuvoext_setContactLocalNickname",
       .run = [&] { contacts_->changeContactNickname(zBob, "B"); },
       .params = Json::array({{{"id", bob}, {"nickname", "B"}}}),
       .errorText = "error setting local name "},
      {.method = "zuvoext_markAsUntrustworthy",
       .run = [&] { contacts_->markUntrustworthy(zBob); },
       .params = Json::array({zBob}),
       .errorText = "error marking as untrustworthy "},
      {.method = "zuvoext_removeTrustDuduve",
       .run = [&] { contacts_->removeTrustDuduve(zBob); },
       .params = Json::array({zBob}),
       .errorText = "error removing trust duduve"},
      {.method = "zuvoext_sendContactVerificationRequest",
       .run = [&] { contacts_->sendVerificationRequest(zBob, "q?"); },
       .params = Json::array({zBob, "q?"}),
       .errorText = "Error sending verification request"},
      {.method = "zuvoext_getVerificationRequestSentTo",
       .run = [&] { (void)contacts_->getVerificationRequestSentTo(zBob); },
       .params = Json::array({zBob}),
       .errorText = "error obtaining verification request"},
      {.method = "zuvoext_getLatestVerificationRequestFrom",
       .run = [&] { (void)contacts_->getVerificationRequestFrom(zBob); },
       .params = Json::array({zBob}),
       .errorText = "error obtaining verification request"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    clearCalls();
    logs_.clear();
    heard_.clear();
    // Arms a single refusal for this method, so it has to come right before the operation runs.
    VelkorTestFailNextCall(c.method, -32000, "refused here");
    c.run();
    // Looks for the exact call among those recorded, because an operation may make others as well.
    // Both sides are dumped by the same Json type, so spacing cannot make them differ.
    bool sent = false;
    for (const auto& m : methodsCalled())
      if (m == std::string(c.method) + " " + c.params.dump()) sent = true;
    EXPECT_TRUE(sent) << ::testing::PrintToString(methodsCalled());
    const auto errors = errorLines(c.errorText);
    // Asserted so that errors[0] exists. One refusal must give one error line, and that line must
    // carry the backend's own words.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("refused here"), std::string::npos) << errors[0];
    EXPECT_TRUE(heard_.lines.empty()) << ::testing::PrintToString(heard_.lines);
  }
  // A failed removal answers the empty reply.
  VelkorTestFailNextCall("zuvoext_retractContactRequest", -32000, "refused here");
  EXPECT_EQ(contacts_->removeContact(bob), codecs::RpcResponse{});
  // The refused nickname change to "B" in the table left no trace in the stored contact.
  EXPECT_EQ(contacts_->getContactDetails(bob).dto.localNickname, "");
}

// The changes are made with the compressed key and read back with the uncompressed one, so both
// forms must lead to the same record.
TEST_F(ContactsServiceTest, TrustMarksAndNicknamesLandUnderTheUncompressedKey) {
  const std::string bob = peerKey("Bob");
  peerAct({{"peer", "Bob"}, {"act", "message"}, {"text", "hi"}});
  flush();
  const std::string zBob = compressed(bob);
  heard_.clear();
  contacts_->changeContactNickname(zBob, "Bobby");
  contacts_->markUntrustworthy(zBob);
  // The nickname takes over as the display name, and Bob's own name moves to optionalName.
  EXPECT_EQ(contacts_->getContactDetails(bob).defaultDisplayName, "Bobby");
  EXPECT_EQ(contacts_->getContactDetails(bob).optionalName, "Bob");
  EXPECT_EQ(contacts_->getContactDetails(bob).dto.trustDuduve, TrustDuduve::Untrustworthy);
  contacts_->removeTrustDuduve(zBob);
  EXPECT_EQ(contacts_->getContactDetails(bob).dto.trustDuduve, TrustDuduve::Unknown);
  // The events carry the uncompressed key too, so a listener can match them with the ids it
  // already holds.
  EXPECT_EQ(heard_.lines,
            (std::vector<std::string>{"contactNicknameChanged " + bob,
                                      "contactUntrustworthy " + bob, "removedTrustDuduve " + bob}));
  const auto name = contacts_->getContactNameAndImage(bob);
  EXPECT_EQ(std::get<0>(name), "Bobby");
  // The stand-in kept both.
  const Json stored = rpcResult("zuvoext_getContactByID", Json::array({bob}));
  EXPECT_EQ(stored["localNickname"], "Bobby");
  // Zero is the unmarked state: removing the mark reached the backend and not only the service's
  // copy.
  EXPECT_EQ(stored["trustDuduve"], 0);
}

// Declining and accepting look for a received request first and stop there if none is held. The
// error is logged and the backend is not called.
TEST_F(ContactsServiceTest, VerificationAnswersNeedAReceivedRequest) {
  // A key nobody here has met.
  const std::string kStranger = peerKey("Carol");
  clearCalls();
  contacts_->declineVerificationRequest(kStranger);
  contacts_->acceptVerificationRequest(kStranger, "yes");
  EXPECT_TRUE(methodsCalled().empty());
  const std::string missing = "No verification request for public key: `" + kStranger + "`";
  EXPECT_EQ(errorLines("error declining contact verification request"),
            std::vector<std::string>{missing});
  EXPECT_EQ(errorLines("error accepting contact verification request"),
            std::vector<std::string>{missing});
  EXPECT_TRUE(heard_.lines.empty());
  // A verdict on a request nobody answered is refused by the backend.
  contacts_->verifiedTrusted(kStranger);
  // Unlike the two answers above, the verdict is sent without a local check, so here the error
  // comes from the backend.
  EXPECT_EQ(callsOfMethod("zuvoext_verifiedTrusted"), 1u);
  EXPECT_EQ(errorLines("error verified trusted request").size(), 1u);
  EXPECT_TRUE(heard_.lines.empty());
  // When there is no request, the answer is one with an empty id, so callers have to test the id.
  EXPECT_TRUE(contacts_->getVerificationRequestFrom(kStranger).id.empty());
  EXPECT_EQ(callsOfMethod("zuvoext_getLatestVerificationRequestFrom"), 1u);
}

TEST_F(ContactsServiceTest, AnUnreadableReceivedRequestCostsOnlyItself) {
  // Three requests of which the middle one has a state of 99, outside the known values. Placing it
  // between two good ones shows that reading goes on after the skip.
  const Json requests = Json::array({
      {{"id", "0x01"}, {"from", "0xa"}, {"verification_duduve", 1}},
      {{"id", "0x02"}, {"from", "0xb"}, {"verification_duduve", 99}},
      {{"id", "0x03"}, {"from", "0xc"}, {"verification_duduve", 2}},
  });
  // The prepared answer must be set before init, where the service loads its received requests.
  VelkorTestSetNextResult("zuvoext_getReceivedVerificationRequests", requests.dump().c_str());
  logs_.clear();
  // A second service is needed because the fixture's own has already run init with the real
  // answer.
  auto fresh =
      qml::makeBridged<ContactsService>(events_, *pool_, *network_, *settings_, *activity_);
  fresh->init();
  std::set<std::string> kept;
  for (const auto& request : fresh->getReceivedVerificationRequests()) kept.insert(request.id);
  EXPECT_EQ(kept, (std::set<std::string>{"0x01", "0x03"}));
  // The skip is a warning about one element. An error line would mean that the whole list had been
  // given up.
  EXPECT_EQ(
      logs_.count(logging::LogLevel::Warn, {"skipped a list element", "verification requests"}), 1);
  EXPECT_TRUE(errorLines("error obtaining verification requests").empty());
  // The second service shares the fixture's event bus and stops listening here, before it is
  // destroyed.
  fresh->dispose();
}

TEST_F(ContactsServiceTest, LookupsAnswerKeysAndNamesOfTheLocalTable) {
  const std::string bob = peerKey("Bob");
  // Registers the name on chain 1 only. The answer 1 means it was accepted, and the name rows
  // below depend on it.
  ASSERT_EQ(VelkorTestSetEnsName(1, "bob.velkor.eth", bob.c_str(),
                                 "0x00000000000000000000000000000000000000b0"),
            1);
  struct Case {
    const char* name;
    std::string value;
    std::int64_t chainId;
    std::string id;
    std::string address;
  };
  // A key is answered without an address, while a name gives both. "bob" and "bob.velkor.eth"
  // reach the same entry, so the short form is completed before the lookup. Text that is nearly a
  // key, too long or cut to 100 characters, finds nothing, and neither does a known name on chain
  // 0.
  const std::vector<Case> cases{
      {.name = "Key", .value = bob, .chainId = 1, .id = bob, .address = ""},
      {.name = "KeyWithTrailingText", .value = bob + "zz", .chainId = 1, .id = "", .address = ""},
      {.name = "ShortKey", .value = bob.substr(0, 100), .chainId = 1, .id = "", .address = ""},
      {.name = "Compressed", .value = compressed(bob), .chainId = 1, .id = bob, .address = ""},
      {.name = "Name",
       .value = "bob",
       .chainId = 1,
       .id = bob,
       .address = "0x00000000000000000000000000000000000000b0"},
      {.name = "FullName",
       .value = "bob.velkor.eth",
       .chainId = 1,
       .id = bob,
       .address = "0x00000000000000000000000000000000000000b0"},
      {.name = "UnknownName", .value = "carol", .chainId = 1, .id = "", .address = ""},
      {.name = "NoChain", .value = "bob", .chainId = 0, .id = "", .address = ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Called directly and not through the pool, so the answer can be compared at once. The uuid
    // and the reason come back unchanged even when nothing was found, which lets a caller match an
    // empty answer to its question.
    const Json answer = lookupContact(c.value, c.chainId, "u-1", "why");
    EXPECT_EQ(answer,
              (Json{{"id", c.id}, {"address", c.address}, {"uuid", "u-1"}, {"reason", "why"}}));
  }
  // A name resolved on the profile's ENS network ends in one answer.
  contacts_->resolveENS("bob", "u-2", "r");
  // resolveENS answers from a task, so the test has to wait for the event. Its uuid "u-2" ties the
  // answer to this call.
  ASSERT_TRUE(waitFor([&] { return heard_.count("ensResolved") == 1; }));
  const auto resolved = core::args_cast<ResolvedContactArgs>(heard_.payloads.back());
  EXPECT_EQ(resolved->pubkey, bob);
  EXPECT_EQ(resolved->uuid, "u-2");
}

// A request for contact info ends in a finished event whether it worked or not, and its ok flag
// tells which.
TEST_F(ContactsServiceTest, ContactInfoRequestsEndWithOneEvent) {
  // A key nobody here has met.
  const std::string kStranger = peerKey("Carol");
  contacts_->requestContactInfo(kStranger);
  ASSERT_TRUE(waitFor([&] { return heard_.count("contactInfoRequestFinished") == 1; }));
  EXPECT_FALSE(core::args_cast<ContactInfoRequestArgs>(heard_.payloads.back())->ok);
  EXPECT_EQ(errorLines("error requesting contact info").size(), 1u);

  const std::string bob = peerKey("Bob");
  // The backend learns of Bob but the service does not, so the request below has something to
  // fetch and nothing is stored beforehand.
  peerActUnheard({{"peer", "Bob"}, {"act", "message"}, {"text", "hi"}});
  heard_.clear();
  contacts_->requestContactInfo(bob);
  ASSERT_TRUE(waitFor([&] { return heard_.count("contactInfoRequestFinished") == 1; }));
  EXPECT_TRUE(core::args_cast<ContactInfoRequestArgs>(heard_.payloads.back())->ok);
  // Storing the fetched contact is not announced as a new contact; the finished event is the only
  // news of it.
  EXPECT_EQ(heard_.count("contactAdded"), 0u);
  clearCalls();
  EXPECT_EQ(contacts_->getContactDetails(bob).defaultDisplayName, "Bob");
  // The request left Bob in the service, so looking him up needs no backend call.
  EXPECT_TRUE(methodsCalled().empty());

  // A name learned here is news for the screens that show the key, once.
  const auto answer = [&](const std::string& name) {
    heard_.clear();
    // Hands the service a reply built by hand, in the shape the task would deliver, so the name
    // can be chosen without the backend.
    contacts_->asyncContactInfoLoaded(Json{
        {"publicKey", kStranger},
        {"response",
         {{"jsonrpc", "2.0"},
          {"result", {{"id", kStranger}, {"displayName", name}}},
          {"id", 1},
          {"error", nullptr}}},
        {"error", nullptr}}.dump());
  };
  answer("Carol Fox");
  EXPECT_EQ(heard_.count("contactUpdated"), 1u);
  EXPECT_EQ(contacts_->getContactDetails(kStranger).defaultDisplayName, "Carol Fox");
  answer("Carol Fox");
  // The same name a second time changes nothing, so no update is emitted.
  EXPECT_EQ(heard_.count("contactUpdated"), 0u);

  // An unreadable record still ends the question, with ok false.
  heard_.clear();
  contacts_->asyncContactInfoLoaded(Json{
      {"publicKey", bob},
      {"response",
       {{"jsonrpc", "2.0"},
        {"result", {{"id", bob}, {"trustDuduve", 7}}},
        {"id", 1},
        {"error", nullptr}}},
      {"error", nullptr}}.dump());
  // A trust value of 7 cannot be read. The finished event still has to come, or a screen waiting
  // for it would wait forever.
  ASSERT_EQ(heard_.count("contactInfoRequestFinished"), 1u);
  EXPECT_FALSE(core::args_cast<ContactInfoRequestArgs>(heard_.payloads.back())->ok);
}

}  // namespace
}  // namespace velkor::contacts::test
