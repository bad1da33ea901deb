/*
 * Checks the stored transfer index through its public calls, each test with a database file in its
 * own temporary directory. A test calls beginChain to learn how far a chain has been indexed, adds
 * rows together with the block reached, and reads them back as JSON strings, newest first.
 */
#include "velkor_chain/transfer_index.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "support/test_paths.h"

namespace velkor::chain {
namespace {

// Makes one row per block with values that follow from the block number: block 3 gets 1003, "0x3"
// and {"block":3}. A page can therefore be checked by its JSON alone.
std::vector<IndexedTransfer> rows(const std::string& account, std::int64_t firstBlock, int count) {
  std::vector<IndexedTransfer> out;
  for (int i = 0; i < count; ++i) {
    const std::int64_t block = firstBlock + i;
    out.push_back({account, block, 0, 1000 + block, "0x" + std::to_string(block),
                   "{\"block\":" + std::to_string(block) + "}"});
  }
  return out;
}

TEST(TransferIndex, PagesNewestFirstBoundedByBlockPerChainAndAccount) {
  test::TempDir dir;
  TransferIndex index(dir.path() / "i.sqlite");
  EXPECT_EQ(index.beginChain(10, "0xgenesis"), -1);
  // The rows end at block 50 but the chain is marked as read up to 60, and beginChain later
  // returns that 60. The mixed-case address must match the lower-case one used for reading.
  index.add(10, rows("0xAbC0000000000000000000000000000000000001", 1, 50), 60);
  index.add(1, rows("0xabc0000000000000000000000000000000000001", 1, 5), 5);
  EXPECT_EQ(index.beginChain(10, "0xgenesis"), 60);
  const auto first = index.page(10, "0xabc0000000000000000000000000000000000001", std::nullopt, 3);
  EXPECT_EQ(first,
            (std::vector<std::string>{"{\"block\":50}", "{\"block\":49}", "{\"block\":48}"}));
  // The bound includes its own block, as the app asks for one more than a page.
  const auto more = index.page(10, "0xABC0000000000000000000000000000000000001", 48, 2);
  EXPECT_EQ(more, (std::vector<std::string>{"{\"block\":48}", "{\"block\":47}"}));
  EXPECT_EQ(index.page(10, "0xabc0000000000000000000000000000000000002", std::nullopt, 20).size(),
            0U);
  // The rows of chain 1 carry the values 1001 to 1005, and the cut at 1003 includes its own value,
  // which leaves three.
  EXPECT_EQ(index.activity(1, "0xabc0000000000000000000000000000000000001", 1003).size(), 3U);
}

// A damaged file is refused (and, under the leak check, its handle closed).
TEST(TransferIndex, ADamagedFileIsRefused) {
  test::TempDir dir;
  // The stream is a temporary, so it is flushed and closed before the index opens the file.
  std::ofstream(dir.path() / "i.sqlite", std::ios::binary)
      << "not a store" << std::string(4096, '\x17');
  EXPECT_THROW(TransferIndex index(dir.path() / "i.sqlite"), std::runtime_error);
}

TEST(TransferIndex, AChainMadeAnewLosesItsRows) {
  test::TempDir dir;
  TransferIndex index(dir.path() / "i.sqlite");
  (void)index.beginChain(5, "0xold");
  index.add(5, rows("0xabc0000000000000000000000000000000000001", 1, 3), 3);
  // Another genesis for the same chain id means the stored rows belong to a different chain, so
  // the answer is -1 as for a new one.
  EXPECT_EQ(index.beginChain(5, "0xnew"), -1);
  EXPECT_TRUE(
      index.page(5, "0xabc0000000000000000000000000000000000001", std::nullopt, 20).empty());
}

}  // namespace
}  // namespace velkor::chain
