// The stand-in's chain side, side by side in one run:
// - a page of 20 transfers from an index of 100,000 against one of 1,000
//   (the index answers through its key: the larger should cost at most 2×);
// - a type-2 transaction signature against a bare libsecp256k1 signature plus
//   keccak-256 of the same payload (ours should cost at most 2×).
#include <benchmark/benchmark.h>
#include <secp256k1.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "velkor_chain/abi.h"
#include "velkor_chain/transaction.h"
#include "velkor_chain/transfer_index.h"
#include "velkor_keys/hashes.h"

namespace {

using velkor::chain::TransferIndex;
using velkor::chain::U256;

constexpr const char* kAccount = "0x00000000000000000000000000000000000000a1";

// One index per size, built once for the run, in a folder removed at exit.
struct IndexFile {
  explicit IndexFile(int transfers) {
    dir = std::filesystem::temp_directory_path() /
          ("standin-chain-bench-" + std::to_string(::getpid()) + "-" + std::to_string(transfers));
    std::filesystem::create_directories(dir);
    index = std::make_unique<TransferIndex>(dir / "index.sqlite");
    (void)index->beginChain(10, "0xgenesis");
    std::vector<velkor::chain::IndexedTransfer> rows;
    rows.reserve(static_cast<std::size_t>(transfers));
    const std::string record(600, 'x');  // about the size of a real transfer object
    for (int i = 0; i < transfers; ++i) {
      // Every third row belongs to another account, as a busy chain would have.
      const std::string account =
          i % 3 == 0 ? "0x00000000000000000000000000000000000000b2" : kAccount;
      rows.push_back({account, i / 2, i % 2, 1700000000 + i, "0x" + std::to_string(i), record});
    }
    index->add(10, rows, transfers / 2);
  }
  ~IndexFile() {
    index.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
  std::unique_ptr<TransferIndex> index;
};

TransferIndex& indexOf(int transfers) {
  static std::map<int, std::unique_ptr<IndexFile>> files;
  auto& f = files[transfers];
  if (!f) f = std::make_unique<IndexFile>(transfers);
  return *f->index;
}

void BM_NewestPageOf20(benchmark::State& state) {
  auto& index = indexOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(index.page(10, kAccount, std::nullopt, 20));
}
BENCHMARK(BM_NewestPageOf20)->Arg(1000)->Arg(100000);

void BM_MiddlePageOf20(benchmark::State& state) {
  auto& index = indexOf(static_cast<int>(state.range(0)));
  const std::int64_t middle = state.range(0) / 4;
  for (auto _ : state) benchmark::DoNotOptimize(index.page(10, kAccount, middle, 21));
}
BENCHMARK(BM_MiddlePageOf20)->Arg(1000)->Arg(100000);

velkor::chain::Transaction tokenTransfer() {
  velkor::chain::Transaction tx;
  tx.type = velkor::chain::Transaction::Type::DynamicFee;
  tx.chainId = 10;
  tx.nonce = 42;
  tx.maxPriorityFeePerGas = U256(1000000000ULL);
  tx.maxFeePerGas = U256(2750000000ULL);
  tx.gas = 90000;
  tx.to = *velkor::chain::abi::parseAddress("0x5dfff897e902e7b3955544ab0c92184019830913");
  tx.data = velkor::chain::abi::encodeCall(
      "transfer(address,uint256)",
      {*velkor::chain::abi::parseAddress("0x3535353535353535353535353535353535353535"),
       U256(1100000000000000000ULL)});
  return tx;
}

std::array<std::uint8_t, 32> benchKey() {
  std::array<std::uint8_t, 32> key{};
  key.fill(0x46);
  return key;
}

void BM_TypeTwoSignature(benchmark::State& state) {
  const auto tx = tokenTransfer();
  const auto key = benchKey();
  for (auto _ : state) benchmark::DoNotOptimize(velkor::chain::sign(tx, key));
}
BENCHMARK(BM_TypeTwoSignature);

void BM_BareSecpSignPlusKeccak(benchmark::State& state) {
  const auto payload = velkor::chain::signingPayload(tokenTransfer());
  const auto key = benchKey();
  secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  for (auto _ : state) {
    const auto digest = velkor::keys::keccak256(payload);
    secp256k1_ecdsa_signature sig;
    benchmark::DoNotOptimize(
        secp256k1_ecdsa_sign(ctx, &sig, digest.data(), key.data(), nullptr, nullptr));
    benchmark::DoNotOptimize(sig);
  }
  secp256k1_context_destroy(ctx);
}
BENCHMARK(BM_BareSecpSignPlusKeccak);

}  // namespace

BENCHMARK_MAIN();
