#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The five key paths of a profile and the list in which onboarding and
// profile setup always derive them.
namespace velkor::accounts {

inline constexpr std::string_view kPathWalletRoot = "m/44'/60'/0'/0";
inline constexpr std::string_view kPathEip1581 = "m/43'/60'/1581'";
inline constexpr std::string_view kPathWhisper = "m/43'/60'/1581'/0'/0";
inline constexpr std::string_view kPathDefaultWallet = "m/44'/60'/0'/0/0";
inline constexpr std::string_view kPathEncryption = "m/43'/60'/1581'/1'/0";

// Wallet root, EIP-1581 root, chat key, default wallet account, encryption key.
inline constexpr std::array<std::string_view, 5> kDefaultPaths = {
    kPathWalletRoot, kPathEip1581, kPathWhisper, kPathDefaultWallet, kPathEncryption};

[[nodiscard]] inline std::vector<std::string> defaultPathList() {
  return {kDefaultPaths.begin(), kDefaultPaths.end()};
}

}  // namespace velkor::accounts
