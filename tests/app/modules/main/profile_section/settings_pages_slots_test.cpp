// The slots of the smaller settings pages as QML sees them: in their order,
// with the parameter names QML code passes arguments under.
#include <gtest/gtest.h>

#include "app/modules/main/profile_section/communities/view.h"
#include "app/modules/main/profile_section/notifications/view.h"
#include "app/modules/main/profile_section/wallet/accounts/view.h"
#include "app/modules/main/profile_section/wallet/networks/wallet_settings_networks_model.h"
#include "app/modules/main/profile_section/zuvo_nodes/view.h"
#include "support/slot_signatures.h"

namespace velkor::profile_section::test {
namespace {

// The meta-object is named by a plain function pointer, which lambdas without captures convert to,
// so it is fetched only when the loop reaches that page.
struct PageSlots {
  const char* type;
  const qml::QMetaObject& (*metaObject)();
  std::vector<std::string> slots;
};

// QML can pass arguments by position or connect by name, so a renamed parameter or a moved slot is
// a change that its callers see. This test pins both down.
TEST(SettingsPagesSlots, ComeInTheirOrderWithTheirParameterNames) {
  // A signature is the slot's name with its parameter names, without types or spaces: a slot
  // leaveCommunity taking communityID reads "leaveCommunity(communityID)".
  const std::vector<PageSlots> pages = {
      {"communities view",
       []() -> const qml::QMetaObject& {
         return CommunitiesSettingsView::bridgedType().metaObject();
       },
       {"inviteUsersToCommunity(communityID,pubKeysJSON,inviteMessage)",
        "leaveCommunity(communityID)", "setCommunityMuted(communityID,muted)"}},
      {"notifications view",
       []() -> const qml::QMetaObject& {
         return notifications::NotificationsView::bridgedType().metaObject();
       },
       {"sendTestNotification(title,message)", "getExemptionsModel()",
        "saveExemptions(itemId,muteAllMessages,personalMentions,globalMentions,otherMessages)"}},
      {"wallet accounts view",
       []() -> const qml::QMetaObject& {
         return wallet_accounts::WalletSettingsAccountsView::bridgedType().metaObject();
       },
       {"getAccounts()", "updateAccount(address,accountName,colorId,emoji)",
        "deleteAccount(address)"}},
      {"wallet networks model",
       []() -> const qml::QMetaObject& {
         return wallet_networks::WalletSettingsNetworksModel::bridgedType().metaObject();
       },
       {"getCount()", "rowData(index,column)"}},
      {"messaging nodes view",
       []() -> const qml::QMetaObject& {
         return zuvo_nodes::ZuvoNodesView::bridgedType().metaObject();
       },
       {"getModel()", "saveNewZuvoNode(address)"}},
  };
  for (const auto& page : pages) {
    // Comparing whole vectors checks count, order and text together, so a new slot fails here
    // until it is listed in its place. The page's name tells which row differed.
    EXPECT_EQ(velkor::test::slotSignatures(page.metaObject()), page.slots) << page.type;
  }
}

}  // namespace
}  // namespace velkor::profile_section::test
