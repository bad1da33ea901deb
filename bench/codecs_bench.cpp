// Decoding speed of the record readers against a bare nlohmann parse of the
// same text: a large signal envelope and a reply with a 1 MB result.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "codecs/rpc_response.h"
#include "codecs/signal_envelope.h"

namespace {

// One chat message as the backend sends it, with text that needs escaping.
std::string message(int i) {
  const std::string n = std::to_string(i);
  return R"({"id":"0x)" + n + R"(ab12cd34ef","chatId":"0x04a1b2c3d4e5f6","from":"0x04f00d)" + n +
         R"(","alias":"Quick Brown Fox","timestamp":1700000000)" + n +
         R"(,"text":"hello \"world\" \u00e9 number )" + n +
         R"(\nsecond line","contentType":1,"seen":false,"reactions":[],"mentioned":false,)"
         R"("replace":"","quotedMessage":null,"gapParameters":{"from":0,"to":0},"rating":4.5})";
}

std::string messagesOfSize(std::size_t bytes) {
  std::string out = "[";
  for (int i = 0; out.size() < bytes; ++i) {
    if (i > 0) out += ',';
    out += message(i);
  }
  out += ']';
  return out;
}

const std::string& signalText() {
  static const std::string text = R"({"type":"messages.new","event":{"messages":)" +
                                  messagesOfSize(1 << 20) + R"(,"chats":[],"contacts":[]}})";
  return text;
}

const std::string& replyText() {
  static const std::string text =
      R"({"jsonrpc":"2.0","id":42,"result":)" + messagesOfSize(1 << 20) + R"(,"error":null})";
  return text;
}

void setBytes(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void BM_SignalEnvelope_Codec(benchmark::State& state) {
  const std::string& text = signalText();  // built before timing
  for (auto _ : state) {
    auto envelope = velkor::codecs::readSignalEnvelope(text);
    benchmark::DoNotOptimize(envelope);
  }
  setBytes(state, text);
}

void BM_SignalEnvelope_NlohmannParse(benchmark::State& state) {
  const std::string& text = signalText();  // built before timing
  for (auto _ : state) {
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

void BM_RpcResponse1MB_NlohmannOrderedParse(benchmark::State& state) {
  const std::string& text = replyText();  // built before timing
  for (auto _ : state) {
    auto tree = nlohmann::ordered_json::parse(text);
    benchmark::DoNotOptimize(tree);
  }
  setBytes(state, text);
}

BENCHMARK(BM_SignalEnvelope_Codec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignalEnvelope_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpcResponse1MB_Codec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpcResponse1MB_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpcResponse1MB_NlohmannOrderedParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
