// Every list model of the modules answers its roles from one table: the
// roles run from the application's first role without a gap to the last one
// the model declares, each under a name of its own. A role declared but left
// out of the table would answer nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/modules/main/activity_center/model.h"
#include "app/modules/main/app_search/location_menu_model.h"
#include "app/modules/main/app_search/location_menu_sub_model.h"
#include "app/modules/main/app_search/result_model.h"
#include "app/modules/main/browser_section/bookmark/model.h"
#include "app/modules/main/browser_section/dapps/accounts_model.h"
#include "app/modules/main/browser_section/dapps/dapps_model.h"
#include "app/modules/main/browser_section/dapps/permissions_model.h"
#include "app/modules/main/chat_search_model.h"
#include "app/modules/main/chat_section/chat_content/input_area/gif_column_model.h"
#include "app/modules/main/chat_section/model.h"
#include "app/modules/main/communities/models/curated_community_model.h"
#include "app/modules/main/communities/models/discord_categories_model.h"
#include "app/modules/main/communities/models/discord_channels_model.h"
#include "app/modules/main/communities/models/discord_file_list_model.h"
#include "app/modules/main/communities/models/discord_import_errors_model.h"
#include "app/modules/main/communities/models/discord_import_tasks_model.h"
#include "app/modules/main/ephemeral_notification_model.h"
#include "app/modules/main/profile_section/devices/model.h"
#include "app/modules/main/profile_section/ens_usernames/model.h"
#include "app/modules/main/profile_section/language/model.h"
#include "app/modules/main/profile_section/notifications/model.h"
#include "app/modules/main/profile_section/sync/model.h"
#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"
#include "app/modules/main/profile_section/wallet/accounts/wallet_settings_accounts_model.h"
#include "app/modules/main/profile_section/wallet/networks/wallet_settings_networks_model.h"
#include "app/modules/main/profile_section/zuvo_nodes/model.h"
#include "app/modules/main/stickers/models/sticker_list.h"
#include "app/modules/main/stickers/models/sticker_pack_list.h"
#include "app/modules/main/wallet_section/accounts/model.h"
#include "app/modules/main/wallet_section/activity/model.h"
#include "app/modules/main/wallet_section/activity/recipients_model.h"
#include "app/modules/main/wallet_section/add_account/derived_address_model.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/model.h"
#include "app/modules/main/wallet_section/collectibles/models/collectible_trait_model.h"
#include "app/modules/main/wallet_section/collectibles/models/collectibles_model.h"
#include "app/modules/main/wallet_section/networks/model.h"
#include "app/modules/main/wallet_section/saved_addresses/model.h"
#include "app/modules/main/wallet_section/send/accounts_model.h"
#include "app/modules/main/wallet_section/transactions/model.h"
#include "app/modules/shared_models/balance_model.h"
#include "app/modules/shared_models/color_hash_model.h"
#include "app/modules/shared_models/community_token_model.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_models/keypair_model.h"
#include "app/modules/shared_models/member_model.h"
#include "app/modules/shared_models/message_model.h"
#include "app/modules/shared_models/message_reaction_model.h"
#include "app/modules/shared_models/mondrel_model.h"
#include "app/modules/shared_models/pending_request_model.h"
#include "app/modules/shared_models/section_model.h"
#include "app/modules/shared_models/social_links_model.h"
#include "app/modules/shared_models/token_criteria_model.h"
#include "app/modules/shared_models/token_list_model.h"
#include "app/modules/shared_models/token_model.h"
#include "app/modules/shared_models/token_owners_model.h"
#include "app/modules/shared_models/token_permission_chat_list_model.h"
#include "app/modules/shared_models/token_permissions_model.h"
#include "app/modules/shared_models/user_model.h"
#include "app/modules/startup/models/fetching_data_model.h"
#include "app/modules/startup/models/generated_account_model.h"
#include "app/modules/startup/models/login_account_model.h"

namespace velkor::test {
namespace {

// One model's role table reduced to plain values, so that models of unrelated types fit into one
// vector and one loop can check them. The first role, last role, count and names are measured from
// the table, while declaredLast is given by hand from the model's enum; the test is the comparison
// of these two sources.
struct TableEntry {
  // Used as the trace text in the loop. All models share the same checks, so without it a failure
  // would not tell which table is wrong.
  std::string model;
  // Number of the table's first row, not the smallest number in it, so a table listed out of order
  // shows up here or in last.
  int first = 0;
  // Number of the table's last row, again by position.
  int last = 0;
  // Rows in the table. It is compared with the length of the range from first to last to find a
  // role that was left out in the middle.
  std::size_t count = 0;
  // Names left after duplicates are dropped. A table of five roles in which two are called "name"
  // gives 4 here and 5 in count.
  std::size_t distinctNames = 0;
  // The enum value the list below names as the model's end. When a model gains a role after its
  // present last one, its entry has to name the new role, since the test learns the declared end
  // from nowhere else.
  int declaredLast = 0;
};

// Measures the table of one model type. roles() is called on the type, so no model object is built
// and the test needs neither data nor a running application. The model is named as a template
// argument and once more as text, as C++ offers no portable readable name for a type; keep the two
// alike when adding an entry. The enum value converts to int by itself.
template <class Model>
TableEntry entryOf(std::string model, int declaredLast) {
  // Held in a local for the whole function, because the table is walked once for the names and
  // then asked for its ends and its size.
  const auto roles = Model::roles().roles();
  // The set stores views and copies no text, so it must not outlive the names in roles. Both are
  // locals here, and just the set's size leaves the function.
  std::set<std::string_view> names;
  // Inserting a name that is already present does nothing, which is how a duplicate makes the set
  // smaller than the table.
  for (const auto& role : roles) names.insert(role.name);
  // front() and back() need at least one role; on an empty table they are undefined behaviour
  // rather than a failed check. The values fill TableEntry in the order its fields are declared.
  // first, last and declaredLast are all plain ints, so reordering those fields would still
  // compile and would swap their meaning.
  return {std::move(model), roles.front().number, roles.back().number,
          roles.size(),     names.size(),         declaredLast};
}

// The four checks work together. The first two fix both ends of the table, the third requires as
// many rows as the numbers between the ends, and the fourth requires different names. A table
// could pass one or two of them and still be wrong: one with a hole in the middle has the right
// ends, and one with a doubled name has the right length.
TEST(RoleTables, EveryModelsRolesRunFromTheFirstUserRoleToItsLastDeclaredRole) {
  // The list is written by hand, so a new list model is checked once it has an entry here,
  // together with the include of its header. Most entries take the last role from the model class
  // itself; ChatSectionModel and UserModel take it from chat_role and user_role, where their roles
  // are declared. All tables are read while this vector is built, before the first check runs.
  const std::vector<TableEntry> entries{
      entryOf<activity_center::ActivityCenterModel>("ActivityCenterModel",
                                                    activity_center::ActivityCenterModel::ChatType),
      entryOf<app_search::LocationMenuModel>("LocationMenuModel",
                                             app_search::LocationMenuModel::HasSubItems),
      entryOf<app_search::LocationMenuSubModel>("LocationMenuSubModel",
                                                app_search::LocationMenuSubModel::ColorHash),
      entryOf<app_search::ResultModel>("ResultModel", app_search::ResultModel::BadgeColorId),
      entryOf<browser_section::BookmarkModel>("BookmarkModel",
                                              browser_section::BookmarkModel::ImageUrl),
      entryOf<browser_section::DappAccountsModel>("DappAccountsModel",
                                                  browser_section::DappAccountsModel::Emoji),
      entryOf<browser_section::DappsModel>("DappsModel", browser_section::DappsModel::Accounts),
      entryOf<browser_section::DappPermissionsModel>("DappPermissionsModel",
                                                     browser_section::DappPermissionsModel::Name),
      entryOf<main_module::ChatSearchModel>("ChatSearchModel", main_module::ChatSearchModel::Type),
      entryOf<chat_section::ChatSectionModel>("ChatSectionModel",
                                              chat_section::chat_role::UnviewedMessagesCount),
      entryOf<shared_models::CommunityTokenModel>(
          "CommunityTokenModel", shared_models::CommunityTokenModel::RemainingSupply),
      entryOf<chat_section::GifColumnModel>("GifColumnModel",
                                            chat_section::GifColumnModel::TinyUrl),
      entryOf<communities::CuratedCommunityModel>(
          "CuratedCommunityModel", communities::CuratedCommunityModel::PermissionsModel),
      entryOf<communities::DiscordCategoriesModel>("DiscordCategoriesModel",
                                                   communities::DiscordCategoriesModel::Selected),
      entryOf<communities::DiscordChannelsModel>("DiscordChannelsModel",
                                                 communities::DiscordChannelsModel::FilePaths),
      entryOf<communities::DiscordFileListModel>("DiscordFileListModel",
                                                 communities::DiscordFileListModel::Validated),
      entryOf<communities::DiscordImportErrorsModel>(
          "DiscordImportErrorsModel", communities::DiscordImportErrorsModel::Message),
      entryOf<communities::DiscordImportTasksModel>(
          "DiscordImportTasksModel", communities::DiscordImportTasksModel::WarningsCount),
      entryOf<shared_models::PendingRequestModel>("PendingRequestModel",
                                                  shared_models::PendingRequestModel::Our),
      entryOf<shared_models::TokenOwnersModel>("TokenOwnersModel",
                                               shared_models::TokenOwnersModel::Amount),
      entryOf<main_module::EphemeralNotificationModel>(
          "EphemeralNotificationModel", main_module::EphemeralNotificationModel::Url),
      entryOf<profile_section::devices::DevicesModel>(
          "DevicesModel", profile_section::devices::DevicesModel::IsCurrentDevice),
      entryOf<profile_section::ens_usernames::EnsUsernamesModel>(
          "EnsUsernamesModel", profile_section::ens_usernames::EnsUsernamesModel::ChainId),
      entryOf<profile_section::LanguageModel>("LanguageModel",
                                              profile_section::LanguageModel::State),
      entryOf<profile_section::notifications::NotificationsModel>(
          "NotificationsModel", profile_section::notifications::NotificationsModel::OtherMessages),
      entryOf<profile_section::sync::SyncModel>("SyncModel",
                                                profile_section::sync::SyncModel::NodeAddress),
      entryOf<profile_section::wallet_accounts::RelatedAccountsModel>(
          "RelatedAccountsModel", profile_section::wallet_accounts::RelatedAccountsModel::Emoji),
      entryOf<profile_section::wallet_accounts::WalletSettingsAccountsModel>(
          "WalletSettingsAccountsModel",
          profile_section::wallet_accounts::WalletSettingsAccountsModel::KeyUid),
      entryOf<profile_section::wallet_networks::WalletSettingsNetworksModel>(
          "WalletSettingsNetworksModel",
          profile_section::wallet_networks::WalletSettingsNetworksModel::IconUrl),
      entryOf<profile_section::zuvo_nodes::ZuvoNodesModel>(
          "ZuvoNodesModel", profile_section::zuvo_nodes::ZuvoNodesModel::NodeAddress),
      entryOf<stickers_module::StickerList>("StickerList", stickers_module::StickerList::PackId),
      entryOf<stickers_module::StickerPackList>("StickerPackList",
                                                stickers_module::StickerPackList::Pending),
      entryOf<wallet_section::WalletSectionAccountsModel>(
          "WalletSectionAccountsModel", wallet_section::WalletSectionAccountsModel::AssetsLoading),
      entryOf<wallet_section::ActivityModel>("ActivityModel",
                                             wallet_section::ActivityModel::ActivityEntryRole),
      entryOf<wallet_section::RecipientsModel>("RecipientsModel",
                                               wallet_section::RecipientsModel::HasName),
      entryOf<add_account::DerivedAddressModel>("DerivedAddressModel",
                                                add_account::DerivedAddressModel::AddressDetails),
      entryOf<wallet_section::BuySellCryptoModel>("BuySellCryptoModel",
                                                  wallet_section::BuySellCryptoModel::Hostname),
      entryOf<wallet_section::CollectibleTraitModel>(
          "CollectibleTraitModel", wallet_section::CollectibleTraitModel::MaxValue),
      entryOf<wallet_section::CollectiblesModel>("CollectiblesModel",
                                                 wallet_section::CollectiblesModel::IsPinned),
      entryOf<wallet_section::WalletSectionNetworksModel>(
          "WalletSectionNetworksModel", wallet_section::WalletSectionNetworksModel::EnabledState),
      entryOf<wallet_section::SavedAddressesModel>("SavedAddressesModel",
                                                   wallet_section::SavedAddressesModel::IsTest),
      entryOf<wallet_section::SendAccountsModel>(
          "SendAccountsModel", wallet_section::SendAccountsModel::CurrencyBalance),
      entryOf<wallet_section::TransactionsModel>("TransactionsModel",
                                                 wallet_section::TransactionsModel::NftImageUrl),
      entryOf<shared_models::BalanceModel>("BalanceModel", shared_models::BalanceModel::Balance),
      entryOf<shared_models::ColorHashModel>("ColorHashModel",
                                             shared_models::ColorHashModel::ColorId),
      entryOf<shared_models::KeyPairAccountModel>("KeyPairAccountModel",
                                                  shared_models::KeyPairAccountModel::Account),
      entryOf<shared_models::KeyPairModel>("KeyPairModel", shared_models::KeyPairModel::KeyPair),
      entryOf<shared_models::MemberModel>("MemberModel",
                                          shared_models::MemberModel::RequestToJoinLoading),
      entryOf<shared_models::MessageModel>("MessageModel",
                                           shared_models::MessageModel::SenderIsBot),
      entryOf<shared_models::MessageReactionModel>(
          "MessageReactionModel",
          shared_models::MessageReactionModel::JsonArrayOfUsersReactedWithThisEmoji),
      entryOf<shared_models::MondrelModel>("MondrelModel", shared_models::MondrelModel::Mondrel),
      entryOf<shared_models::SectionModel>("SectionModel", shared_models::SectionModel::AmIBanned),
      entryOf<shared_models::SocialLinksModel>("SocialLinksModel",
                                               shared_models::SocialLinksModel::Icon),
      entryOf<shared_models::TokenCriteriaModel>("TokenCriteriaModel",
                                                 shared_models::TokenCriteriaModel::AmountText),
      entryOf<shared_models::TokenListModel>("TokenListModel",
                                             shared_models::TokenListModel::Category),
      entryOf<shared_models::WalletTokenModel>("WalletTokenModel",
                                               shared_models::WalletTokenModel::Loading),
      entryOf<shared_models::TokenPermissionChatListModel>(
          "TokenPermissionChatListModel", shared_models::TokenPermissionChatListModel::Key),
      entryOf<shared_models::TokenPermissionsModel>(
          "TokenPermissionsModel", shared_models::TokenPermissionsModel::TokenCriteriaMet),
      entryOf<shared_models::UserModel>("UserModel",
                                        shared_models::user_role::OutgoingVerificationDuduve),
      entryOf<startup::FetchingDataModel>("FetchingDataModel",
                                          startup::FetchingDataModel::TotalMessages),
      entryOf<startup::GeneratedAccountModel>("GeneratedAccountModel",
                                              startup::GeneratedAccountModel::KeyUid),
      entryOf<startup::LoginAccountModel>("LoginAccountModel",
                                          startup::LoginAccountModel::MondrelCreatedAccount),
  };
  // The checks in the loop are EXPECTs, so a wrong table does not stop the run and the remaining
  // models are still reported.
  for (const TableEntry& entry : entries) {
    // Adds the model's name to each failure until the end of this loop step, so it does not carry
    // over to the next model.
    SCOPED_TRACE(entry.model);
    // Numbers up to the user role are left to Qt's own roles such as the display role. Starting
    // right after it gives the tables a common base, which the count below builds on.
    EXPECT_EQ(entry.first, qml::kUserRole + 1);
    // Catches a role missing at the end. If the enum runs from 11 to 15 and the table stops at 14,
    // last is 14 and declaredLast 15. The count check would miss this, as 11 to 14 is a range
    // without a gap.
    EXPECT_EQ(entry.last, entry.declaredLast);
    // Catches a role missing in the middle. With ends 11 and 15 the range holds 15 - 11 + 1 = 5
    // roles; a table without 13 has 4 rows and fails although both ends are right. The cast avoids
    // comparing a signed with an unsigned number.
    EXPECT_EQ(entry.count, static_cast<std::size_t>(entry.last - entry.first + 1));
    // QML delegates reach a role by its name, so of two roles sharing a name one could not be
    // reached. The numbers would not show this, since both rows may be numbered correctly.
    EXPECT_EQ(entry.distinctNames, entry.count);
  }
}

}  // namespace
}  // namespace velkor::test
