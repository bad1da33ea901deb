// A card names the words of a seed phrase by their index in the BIP-39
// list: the service must read them from the list the stand-ins and the seed
// screens use.
#include "app_service/service/mondrel/bip39_english.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app_service/service/mondrel/service.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using mondrel::kBip39English;

TEST(Bip39English, IsTheSharedWordListInItsOrder) {
  std::ifstream file(sourceDir() / "platform/keys/data/bip39-english.txt");
  ASSERT_TRUE(file.is_open());
  std::vector<std::string> listed;
  for (std::string word; std::getline(file, word);) listed.push_back(word);
  ASSERT_EQ(listed.size(), kBip39English.size());
  for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(kBip39English[i], listed[i]) << i;
}

TEST(Bip39English, IndexesOutsideTheListGiveEmptyWords) {
  EXPECT_EQ(mondrel::MondrelService::buildSeedPhrasesFromIndexes({0, 2047, -1, 2048, 1}),
            (std::vector<std::string>{"abandon", "zoo", "", "", "ability"}));
}

}  // namespace
}  // namespace velkor::test
