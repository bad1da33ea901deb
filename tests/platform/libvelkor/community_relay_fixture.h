/*
 * Carries a community from creation by A through B's request, acceptance and channel messages, and
 * waits for what each side signals. The waiting all runs through one polling loop: a side's reader
 * takes in its relay mailbox and hands over its signals, and a predicate, often built by one of
 * the static helpers, picks the event. bobJoins chains these steps, asking as B, waiting until A
 * has the request, accepting it as A and waiting until B sees itself joined. A wait that runs out
 * records a failure and answers a null event, and the test goes on from there.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "messenger_fixture.h"
#include "new_community_params.h"
#include "standin_profile.h"

namespace velkor::test {

// Profile A (this process) and B (a standin_peer process) over one relay,
// with the community calls both sides make.
class CommunityRelayTest : public MessengerWithBobTest {
 protected:
  Json create(const std::string& name) {
    return rpcResult("zuvoext_createCommunity", newCommunityParams(name));
  }

  // A reads its mailboxes until a signal of `type` matches.
  Json aSees(const std::string& type, const std::function<bool(const Json&)>& match) {
    // Mail is taken in first and the signals it raises are delivered next, before the record is
    // read. The whole record is looked through, so a signal from before the call can match.
    return seen("A", type, match, [&](std::vector<Json>& out) {
      VelkorTestFlushRelay();
      VelkorTestFlushSignals();
      for (const auto& s : SignalRecorder::instance().all())
        if (s.json.value("type", "") == type) out.push_back(s.json);
    });
  }
  // B reads its mailbox until a signal of `type` matches.
  Json bSees(const std::string& type, const std::function<bool(const Json&)>& match) {
    return seen("B", type, match, [&](std::vector<Json>& out) {
      (void)bob->command({{"cmd", "flushRelay"}});
      out = bob->signalsOf(type, 1, std::chrono::milliseconds(0));
    });
  }
  // The first event of the signals `read` finds that matches, read again
  // every 50 ms for 20 s.
  static Json seen(const char* who, const std::string& type,
                   const std::function<bool(const Json&)>& match,
                   const std::function<void(std::vector<Json>&)>& read) {
    Json event;
    const bool matched = waitUntil(
        [&] {
          // A fresh list each round, as A's reader appends to what it is given.
          std::vector<Json> signals;
          read(signals);
          for (const auto& s : signals) {
            if (match(s["event"])) {
              event = s["event"];
              return true;
            }
          }
          return false;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(50));
    if (!matched) ADD_FAILURE() << who << " saw no matching " << type;
    return event;
  }
  static std::function<bool(const Json&)> requestIn(int state, const std::string& id = "") {
    // Copies state and id, since the returned predicate outlives the call.
    return [=](const Json& e) {
      // Looks at the first request of the event alone; an empty id takes a request from anyone.
      return e.contains("requestsToJoinCommunity") &&
             e["requestsToJoinCommunity"][0].value("state", 0) == state &&
             (id.empty() || e["requestsToJoinCommunity"][0].value("id", "") == id);
    };
  }
  static std::function<bool(const Json&)> communityWhere(
      const std::string& id, const std::function<bool(const Json&)>& ok) {
    return [=](const Json& e) {
      return e.contains("communities") && e["communities"][0].value("id", "") == id &&
             ok(e["communities"][0]);
    };
  }
  // With Bob's password, which a community gated by tokens asks for.
  std::string bobAsks(const std::string& id) {
    const Json asked = bob->rpcResult(
        "zuvoext_requestToJoinCommunity",
        Json::array(
            {{{"communityId", id}, {"ensName", ""}, {"password", hashPassword("peer pw")}}}));
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that answers one.
    EXPECT_EQ(asked["requestsToJoinCommunity"][0]["state"], 1) << asked.dump();
    return asked["requestsToJoinCommunity"][0]["id"];
  }
  // Bob asks, A receives the request and accepts it; answers B's joined community.
  Json bobJoins(const std::string& id) {
    const std::string requestId = bobAsks(id);
    (void)aSees("messages.new", requestIn(1, requestId));
    (void)rpcResult("zuvoext_acceptRequestToJoinCommunity", Json::array({{{"id", requestId}}}));
    return bSees("messages.new",
                 communityWhere(id, [](const Json& c) { return c["joined"] == true; }));
  }
  std::string generalOf(const Json& community) {
    // A channel's chat id is the community id followed by the key it has in chats; with no channel
    // named general the answer is empty.
    for (const auto& [uuid, c] : community["chats"].items())
      if (c["name"] == "general") return community["id"].get<std::string>() + uuid;
    return {};
  }
  Json sendTo(const std::string& chatId, const std::string& text, PeerProcess* from) {
    const Json params = Json::array({{{"chatId", chatId},
                                      {"text", text},
                                      {"responseTo", ""},
                                      {"ensName", ""},
                                      {"sticker", {{"hash", ""}, {"pack", 0}}},
                                      {"contentType", 1},
                                      {"communityId", ""}}});
    // A null peer sends as A.
    return from ? from->rpcResult("zuvoext_sendChatMessage", params)
                : rpcResult("zuvoext_sendChatMessage", params);
  }
  static std::function<bool(const Json&)> messageWith(const std::string& text) {
    return [=](const Json& e) {
      for (const auto& m : e.value("messages", Json::array()))
        if (m.value("text", "") == text) return true;
      return false;
    };
  }
};

}  // namespace velkor::test
