// The folders and environment values the accounts service is built with.
#include <gtest/gtest.h>

#include <map>

#include "app_service/service/accounts/accounts_service_config.h"

namespace velkor::accounts {
namespace {

TEST(AccountsServiceConfigTest, FoldersLieBelowTheDataFolder) {
  for (const std::string dataFolder :
       {"/home/u/.local/share/Velkor", "/home/u/.local/share/Velkor/"}) {
    const AccountsServiceConfig config = AccountsServiceConfig::forDataFolder(dataFolder, nullptr);
    EXPECT_EQ(config.dataDir, "/home/u/.local/share/Velkor/data/");
    EXPECT_EQ(config.rootKeyStoreDir, "/home/u/.local/share/Velkor/data/keystore");
    EXPECT_EQ(config.pairingsFilePath, "/home/u/.local/share/Velkor/data/mondrel/pairings.json");
    EXPECT_EQ(config.dnsDiscoveryUrl, kDefaultDnsDiscoveryUrl);
    EXPECT_TRUE(config.dnsDiscoveryUrl.starts_with("enrtree://"));
  }
}

TEST(AccountsServiceConfigTest, PortCountsWhenSetEvenEmptyAndThePeerWhenGiven) {
  const struct {
    std::map<std::string, std::string> environment;
    std::optional<std::string> port;
    std::string peer;
  } cases[] = {
      {{}, std::nullopt, ""},
      {{{"VELKOR_PORT", ""}}, "", ""},
      {{{"VELKOR_PORT", "30303"}, {"TEST_PEER_ENR", "enr:-abc"}}, "30303", "enr:-abc"},
  };
  for (const auto& c : cases) {
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const AccountsServiceConfig config = AccountsServiceConfig::forDataFolder("/d", lookup);
    EXPECT_EQ(config.velkorPort, c.port);
    EXPECT_EQ(config.testPeerEnr, c.peer);
  }
}

}  // namespace
}  // namespace velkor::accounts
