/*
 * Turns the library's C interface into values a test can assert on: returned text is copied and
 * released, replies become parsed JSON, and signals are stored under a mutex for waiting tests.
 * SetUp resets the library, registers the recorder and drops earlier signals before it opens a new
 * temporary folder; TearDown logs out and resets again. rpc builds the JSON-RPC request, and
 * rpcResult adds the check that no error came back.
 */
#include "libvelkor_fixture.h"

#include <cstring>

#include "standin_profile.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::test {

std::string take(char* text) {
  std::string out = text ? std::string(text) : std::string();
  Free(text);
  return out;
}

Json takeJson(char* text) {
  const std::string s = take(text);
  // With exceptions off, bad text parses to a discarded value, so the failure can quote the text.
  auto j = Json::parse(s, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << s;
  return j;
}

SignalRecorder& SignalRecorder::instance() {
  static SignalRecorder r;
  return r;
}

void SignalRecorder::clear() {
  std::lock_guard lock(mutex_);
  seen_.clear();
}

void SignalRecorder::callback(const char* text) {
  auto& r = instance();
  {
    // The lock ends with this block, so a waiter woken by the notify below need not wait for it.
    std::lock_guard lock(r.mutex_);
    r.seen_.push_back({Json::parse(text, nullptr, false), std::this_thread::get_id()});
  }
  r.cv_.notify_all();
}

std::vector<SeenSignal> SignalRecorder::waitFor(const std::string& type, std::size_t count,
                                                std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  auto matching = [&] {
    std::vector<SeenSignal> out;
    for (const auto& s : seen_) {
      // The object check comes first because value() throws on anything else, such as a discarded
      // parse.
      if (s.json.is_object() && s.json.value("type", "") == type) out.push_back(s);
    }
    return out;
  };
  // On a timeout the matches so far are still returned, so a caller that needs the full count must
  // check it.
  cv_.wait_for(lock, timeout, [&] { return matching().size() >= count; });
  return matching();
}

std::vector<SeenSignal> SignalRecorder::all() {
  std::lock_guard lock(mutex_);
  return seen_;
}

void LibvelkorTest::SetUp() {
  VelkorTestReset();
  VelkorTestRecordRequests(1);
  VelkorTestSetKdfCost(kFastKdfCost);
  SetSignalEventCallback(&SignalRecorder::callback);
  VelkorTestFlushSignals();
  // Cleared after the flush, so signals left from before are not counted in this test.
  SignalRecorder::instance().clear();
  VelkorTestClearRequestLog();
  dir = std::make_unique<TempDir>("libvelkor");
  const Json list = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  ASSERT_TRUE(list.is_array()) << list.dump();
}

void LibvelkorTest::TearDown() {
  Free(Logout());
  VelkorTestFlushSignals();
  VelkorTestReset();
}

Json LibvelkorTest::rpc(const std::string& method, const Json& params) {
  const std::string req = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
  return takeJson(CallPrivateRPC(const_cast<char*>(req.c_str())));
}

Json LibvelkorTest::rpcResult(const std::string& method, const Json& params) {
  const Json reply = rpc(method, params);
  EXPECT_FALSE(reply.contains("error")) << method << ": " << reply.dump();
  return reply.value("result", Json());
}

LibvelkorTest::Created LibvelkorTest::createProfile(const std::string& displayName,
                                                    const std::string& password) {
  try {
    return makeProfile(displayName, password);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
    return {};
  }
}

}  // namespace velkor::test
