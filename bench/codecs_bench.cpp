// Decoding speed of the record readers against a bare nlohmann parse of the
// same text: a large signal envelope, a reply with a 1 MB result, and a
// "messages.new" of 1,000 messages decoded as the signals manager does.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "app/core/signals/signal_readers.h"
#include "codecs/rpc_response.h"
#include "codecs/signal_envelope.h"
#include "logging/logger.h"

namespace {

// One chat message as the backend sends it, with text that needs escaping.
std::string message(int i) {
  // The index goes into the id, the sender, the timestamp and the text, so no two messages are
  // alike. It is appended as digits: message(7) has the timestamp 17000000007 and message(12) has
  // 170000000012, both valid JSON numbers.
  const std::string n = std::to_string(i);
  return R"({"id":"0x)" + n + R"(ab12cd34ef","chatId":"0x04a1b2c3d4e5f6","from":"0x04f00d)" + n +
         R"(","alias":"Quick Brown Fox","timestamp":1700000000)" + n +
         R"(,"text":"hello \"world\" \u00e9 number )" + n +
         R"(\nsecond line","contentType":1,"seen":false,"reactions":[],"mentioned":false,)"
         R"("replace":"","quotedMessage":null,"gapParameters":{"from":0,"to":0},"rating":4.5})";
}

// Builds a JSON array of messages at least `bytes` long. The size is checked before each append,
// so the result runs over by up to one message and the closing bracket. The opening bracket counts
// too: for 0 or 1 the loop never runs and the result is "[]".
std::string messagesOfSize(std::size_t bytes) {
  std::string out = "[";
  for (int i = 0; out.size() < bytes; ++i) {
    if (i > 0) out += ',';
    out += message(i);
  }
  out += ']';
  return out;
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// library may call a benchmark function several times while it settles the iteration count, and
// the static spares building the text again each time. 1 << 20 is 1,048,576 bytes for the messages
// alone; the envelope comes on top.
const std::string& signalText() {
  static const std::string text = R"({"type":"messages.new","event":{"messages":)" +
                                  messagesOfSize(1 << 20) + R"(,"chats":[],"contacts":[]}})";
  return text;
}

// Holds the same array as signalText(), since message(i) depends on its index alone. The two texts
// differ only in what is wrapped around it.
const std::string& replyText() {
  static const std::string text =
      R"({"jsonrpc":"2.0","id":42,"result":)" + messagesOfSize(1 << 20) + R"(,"error":null})";
  return text;
}

// Call this after the timing loop: before it, state.iterations() is still 0 and the rate would be
// lost. Both factors are 64-bit because a 1 MiB text passes the signed 32-bit range at 2,048
// iterations.
void setBytes(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void BM_SignalEnvelope_Codec(benchmark::State& state) {
  const std::string& text = signalText();  // built before timing
  for (auto _ : state) {
    // The envelope lives inside the loop body, so freeing it is timed as well as reading it. The
    // baselines free their trees in the same place, which keeps the comparison even.
    auto envelope = velkor::codecs::readSignalEnvelope(text);
    benchmark::DoNotOptimize(envelope);
  }
  setBytes(state, text);
}

void BM_SignalEnvelope_NlohmannParse(benchmark::State& state) {
  const std::string& text = signalText();  // built before timing
  for (auto _ : state) {
    // The default json type keeps the members of an object in a sorted map. Without a callback or
    // flags, parse throws on malformed text, so a mistake in the builders above would end the run
    // instead of yielding a time.
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  setBytes(state, text);
}

void BM_RpcResponse1MB_Codec(benchmark::State& state) {
  const std::string& text = replyText();  // built before timing
  for (auto _ : state) {
    auto reply = velkor::codecs::readRpcResponse(text);
    benchmark::DoNotOptimize(reply);
  }
  setBytes(state, text);
}

void BM_RpcResponse1MB_NlohmannParse(benchmark::State& state) {
  const std::string& text = replyText();  // built before timing
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  setBytes(state, text);
}

// Same text as the run before, but ordered_json keeps members in the order they arrive, in a
// vector searched linearly, so the two show what the choice of tree costs.
void BM_RpcResponse1MB_NlohmannOrderedParse(benchmark::State& state) {
  const std::string& text = replyText();  // built before timing
  for (auto _ : state) {
    auto tree = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  setBytes(state, text);
}

// One message as the backend sends it in "messages.new": a reply with its
// quote, a parsed text with a mention, a link and emphasis, and members the
// record does not read.
nlohmann::ordered_json newMessage(int i) {
  using Json = nlohmann::ordered_json;
  const std::string n = std::to_string(i);
  // Used twice in each message, inside the quoted message and at the top level; each use is a
  // copy.
  const Json discord = {
      {"id", ""},
      {"type", ""},
      {"timestamp", ""},
      {"timestampEdited", ""},
      {"content", ""},
      {"author", {{"id", ""}, {"name", ""}, {"nickname", ""}, {"avatarUrl", ""}, {"localUrl", ""}}},
      {"attachments", Json::array()}};
  // A braced list becomes an object when each element is a pair starting with a string, and an
  // array otherwise. Json::array states the array outright where the braces could be read
  // differently.
  const Json paragraph = {
      {"type", "paragraph"},
      {"children",
       Json::array(
           {Json{{"literal", "hello "}}, Json{{"type", "mention"}, {"literal", "0x04bb" + n}},
            Json{{"literal", " see "}},
            Json{{"type", "link"},
                 {"destination", "https://example.org/" + n},
                 {"literal", "https://example.org"}},
            Json{{"type", "emph"}, {"children", Json::array({Json{{"literal", "now"}}})}}})}};
  // One value for whisperTimestamp, clock and timestamp, one millisecond later per message:
  // message 999 has 1700000000999. Such values need 64 bits.
  const std::int64_t clock = 1700000000000LL + i;
  return {{"id", "0x" + n + "ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12cd34ef56ab12cd34ef56"},
          {"whisperTimestamp", clock},
          {"from", "0x04f00d" + n + "ab34cd56ef78"},
          {"alias", "Quick Brown Fox"},
          {"identicon", ""},
          {"seen", false},
          {"outgoingDuduve", ""},
          {"quotedMessage",
           {{"from", "0x04aa"},
            {"text", "the quoted \"text\" " + n},
            {"parsedText",
             Json::array({Json{{"type", "paragraph"},
                               {"children", Json::array({Json{{"literal", "quoted"}}})}}})},
            {"contentType", 1},
            {"deleted", false},
            {"discordMessage", discord}}},
          {"rtl", false},
          {"parsedText", Json::array({paragraph})},
          {"lineCount", 1},
          {"text", "hello @0x04bb" + n + " see https://example.org/" + n + " *now* \u00e9\n"},
          {"chatId", "0x04a1b2c3d4e5f6"},
          {"localChatId", "0x04a1b2c3d4e5f6"},
          {"clock", clock},
          {"replace", ""},
          {"responseTo", "0xresp" + n},
          {"ensName", ""},
          {"sticker", {{"hash", ""}, {"url", ""}, {"pack", 0}}},
          {"image", ""},
          {"albumId", ""},
          {"albumImagesCount", 0},
          {"audio", ""},
          {"audioDurationMs", 0},
          {"communityId", ""},
          {"gapParameters", {{"from", 0}, {"to", 0}}},
          {"timestamp", clock},
          {"contentType", 1},
          {"messageType", 1},
          {"contactRequestState", 0},
          {"links", Json::array({"https://example.org/" + n})},
          {"editedAt", 0},
          {"deleted", false},
          {"deletedForMe", false},
          {"commandParameters",
           {{"id", ""},
            {"from", ""},
            {"address", ""},
            {"contract", ""},
            {"value", ""},
            {"transactionHash", ""},
            {"commandState", 0},
            {"signature", ""}}},
          {"mentioned", false},
          {"replied", true},
          {"compressedKey", "zQ3shabc" + n},
          {"emojiHash", Json::array()},
          {"colorHash", Json::array({Json::array({3, 1}), Json::array({2, 5})})},
          {"discordMessage", discord}};
}

nlohmann::ordered_json newChat(int i) {
  using Json = nlohmann::ordered_json;
  const std::string n = std::to_string(i);
  // The unread count equals the index, so chat 0 has none and chat 19 has 19.
  return {{"id", "0x04a1b2c3d4e5f6" + n},
          {"name", "chat " + n},
          {"description", ""},
          {"color", "#887af9"},
          {"emoji", ""},
          {"active", true},
          {"chatType", 3},
          {"timestamp", 1700000000000LL},
          {"lastClockValue", 1700000000000LL},
          {"deletedAtClockValue", 0},
          {"readMessagesAtClockValue", 0},
          {"unviewedMessagesCount", i},
          {"unviewedMentionsCount", 0},
          {"members", Json::array({Json{{"id", "0x04aa"}, {"admin", true}},
                                   Json{{"id", "0x04bb"}, {"admin", false}}})},
          {"alias", ""},
          {"image", ""},
          {"muted", false},
          {"communityId", ""},
          {"profile", ""},
          {"joined", 0},
          {"syncedTo", 0},
          {"syncedFrom", 0},
          {"firstMessageTimestamp", 0},
          {"canPost", true},
          {"position", 0},
          {"categoryId", ""},
          {"highlight", false},
          {"permissions", {{"access", 0}, {"ens_only", false}}}};
}

// 1,000 messages and the 20 chats they belong to.
const std::string& messagesNewText() {
  // The lambda runs once, on the first call. Both trees are freed when it returns and only the
  // text stays.
  static const std::string text = [] {
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (int i = 0; i < 1000; ++i) messages.push_back(newMessage(i));
    nlohmann::ordered_json chats = nlohmann::ordered_json::array();
    for (int i = 0; i < 20; ++i) chats.push_back(newChat(i));
    // ordered_json writes members as listed, so "type" comes before "event" and "messages" before
    // "chats". The default json would sort them the other way round.
    return nlohmann::ordered_json{{"type", "messages.new"},
                                  {"event", {{"messages", messages}, {"chats", chats}}}}
        .dump();
  }();
  return text;
}

// The signals manager's own work on one text: parse, records (with the
// readers it registers), one INFO "received" line per message into a sink
// that drops it, and publication on a bus nobody listens to.
void BM_MessagesNew1000_SignalsManager(benchmark::State& state) {
  const std::string& text = messagesNewText();  // built before timing
  // The logger settings belong to the whole process, so standard output and the forwarder are put
  // back after the loop for whatever runs next.
  velkor::logging::setStandardOutputEnabled(false);
  velkor::logging::setLogLevel(velkor::logging::LogLevel::Info);
  velkor::logging::setLineForwarder([](velkor::logging::LogLevel, const std::string&) {});
  velkor::core::EventEmitter bus;
  velkor::core::SignalIntake intake(bus);
  // The readers must be registered before the first processSignal, or the messages would not be
  // decoded with them.
  velkor::core::addServiceSignalReaders(intake.decoder());
  std::size_t published = 0;
  // The only listener, and it does no more than count, so it adds next to nothing to the time. The
  // count is what proves below that the signal got through.
  bus.on(velkor::core::signalEvent(velkor::core::SignalType::MessagesNew), [&] { ++published; });
  for (auto _ : state) {
    intake.processSignal(text);
  }
  // Restored before the check, so a failed run leaves the logger in the same state as a good one.
  velkor::logging::setLineForwarder(nullptr);
  velkor::logging::setStandardOutputEnabled(true);
  // Each pass must publish exactly once: 50 iterations need a count of 50. Otherwise the run is
  // reported as an error, not as a fast time for work that was not done.
  if (published != static_cast<std::size_t>(state.iterations())) {
    state.SkipWithError("the signal was not published");
  }
  setBytes(state, text);
}

// Parses the same text as the signals manager's run, so the two times can be compared directly.
void BM_MessagesNew1000_NlohmannParse(benchmark::State& state) {
  const std::string& text = messagesNewText();  // built before timing
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  setBytes(state, text);
}

// Benchmarks run in the order they are registered here unless a flag changes it.
BENCHMARK(BM_SignalEnvelope_Codec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignalEnvelope_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpcResponse1MB_Codec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpcResponse1MB_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpcResponse1MB_NlohmannOrderedParse)->Unit(benchmark::kMillisecond);
// The signals manager's whole decoding within the time of a bare parse of
// the text into nlohmann's default tree; compare the medians of the two.
BENCHMARK(BM_MessagesNew1000_SignalsManager)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
// Repetitions match the run above, so both medians come from nine samples; the median is the fifth
// in order, which a few disturbed repetitions hardly move.
BENCHMARK(BM_MessagesNew1000_NlohmannParse)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

// Supplies main, which reads the library's command line flags and runs what was registered above;
// a second main in this program would not link.
BENCHMARK_MAIN();
