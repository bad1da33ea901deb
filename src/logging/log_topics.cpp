/*
 * Holds a table of topic names fixed at compile time and hands out a read-only view of it. Nothing
 * is allocated or locked, so the list can be read from several threads at once.
 */
#include "logging/log_topics.h"

#include <array>

namespace velkor::logging {
namespace {

// The size is written by hand and must change with the list. A name too many does not compile, but
// a name too few does: the last element is then an empty text, handed out like a topic.
constexpr std::array<std::string_view, 65> kTopics{
    "signals-manager",
    "rpc-accounts",
    "urls-manager",
    "task-threadpool",
    "keychain-service",
    "mondrel-service",
    "accounts-service",
    "rpc-privacy",
    "rpc",
    "settings-service",
    "contacts-service",
    "chat-service",
    "token-service",
    "wallet-account-service",
    "messages-service",
    "community-service",
    "collectible-service",
    "ens-service",
    "stickers-service",
    "devices-service",
    "gif-service",
    "community-tokens-service",
    "mondrel-popup-controller",
    "startup-module-state-factory",
    "rpc-general",
    "privacy-service",
    "startup-controller",
    "profile-service",
    "general-app-service",
    "notifications-manager",
    "messages-module",
    "mailservers-service",
    "mailserver",
    "chat-section-module",
    "transaction-service",
    "saved-address-service",
    "add-account-module-state-factory",
    "shared-keypairs",
    "wallet-section-module",
    "wallet-add-account-controller",
    "bookmarks-service",
    "dapp-permissions-service",
    "about-service",
    "node-config-service",
    "rpc-node-config",
    "profile-section-advanced-module-controller",
    "profile-section-advanced-module",
    "profile-section-ens-usernames-module-controller",
    "profile-section-ens-usernames-module",
    "profile-section-profile-module",
    "app-search-module-controller",
    "activity-center-service",
    "app-search-module",
    "activity-center-module",
    "app-controller",
    "language-service",
    "main-module-controller",
    "velkor-app",
    "communities-module",
    "send-view",
    "transactions-view",
    "wallet-activity",
    "wallet-transactions",
    "community-tokens-module",
    "community-tokens-view"};

}  // namespace

// The span points into the static table, so it and its texts stay valid for the whole run. The
// order is that of the table, which is not sorted.
std::span<const std::string_view> registeredTopics() { return kTopics; }

}  // namespace velkor::logging
