// Writes the slot tables of the views the screens reach (and of the
// process-wide objects they read) as JSON, keyed by the view's folder under
// src/app/modules (or global/<file>): the screens' tests check each fake
// view against it, so a fake keeps the names the real view offers.
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/global/local_account_sensitive_settings.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/global/utils.h"
#include "app/modules/main/activity_center/view.h"
#include "app/modules/main/app_search/view.h"
#include "app/modules/main/browser_section/bookmark/view.h"
#include "app/modules/main/browser_section/current_account/view.h"
#include "app/modules/main/browser_section/dapps/view.h"
#include "app/modules/main/browser_section/provider/view.h"
#include "app/modules/main/browser_section/view.h"
#include "app/modules/main/chat_section/chat_content/input_area/view.h"
#include "app/modules/main/chat_section/chat_content/messages/view.h"
#include "app/modules/main/chat_section/chat_content/users/view.h"
#include "app/modules/main/chat_section/chat_content/view.h"
#include "app/modules/main/chat_section/view.h"
#include "app/modules/main/communities/tokens/view.h"
#include "app/modules/main/communities/view.h"
#include "app/modules/main/network_connection/view.h"
#include "app/modules/main/node_section/view.h"
#include "app/modules/main/profile_section/about/view.h"
#include "app/modules/main/profile_section/advanced/view.h"
#include "app/modules/main/profile_section/communities/view.h"
#include "app/modules/main/profile_section/contacts/view.h"
#include "app/modules/main/profile_section/devices/view.h"
#include "app/modules/main/profile_section/ens_usernames/view.h"
#include "app/modules/main/profile_section/language/view.h"
#include "app/modules/main/profile_section/mondrel/view.h"
#include "app/modules/main/profile_section/notifications/view.h"
#include "app/modules/main/profile_section/privacy/view.h"
#include "app/modules/main/profile_section/profile/view.h"
#include "app/modules/main/profile_section/sync/view.h"
#include "app/modules/main/profile_section/view.h"
#include "app/modules/main/profile_section/wallet/accounts/view.h"
#include "app/modules/main/profile_section/wallet/networks/view.h"
#include "app/modules/main/profile_section/zuvo_nodes/view.h"
#include "app/modules/main/stickers/view.h"
#include "app/modules/main/view.h"
#include "app/modules/main/wallet_section/accounts/view.h"
#include "app/modules/main/wallet_section/add_account/view.h"
#include "app/modules/main/wallet_section/all_tokens/view.h"
#include "app/modules/main/wallet_section/assets/view.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/view.h"
#include "app/modules/main/wallet_section/collectibles/current_collectible/view.h"
#include "app/modules/main/wallet_section/collectibles/view.h"
#include "app/modules/main/wallet_section/networks/view.h"
#include "app/modules/main/wallet_section/overview/view.h"
#include "app/modules/main/wallet_section/saved_addresses/view.h"
#include "app/modules/main/wallet_section/send/view.h"
#include "app/modules/main/wallet_section/transactions/view.h"
#include "app/modules/main/wallet_section/view.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app/modules/startup/view.h"
#include "handles.h"
#include "qb_iq_meta_object.h"

namespace {

using nlohmann::json;

// What QML sees of a bridged type beyond QObject's own members; "accessors"
// names the slots that read or write a property, whatever their names.
template <typename T>
json tableOf() {
  // The bridge data is reached through the type alone, so no view has to be built, nor anything a
  // view's constructor would need. It is held by reference because both the Qt meta-object and the
  // accessor lookups below come from it.
  const auto& bridged = T::bridgedType().metaObject().vptr()->metaObject;
  // This is the ordinary Qt description, used to walk methods and properties. It cannot say which
  // slot reads or writes a property, so the bridge object stays in use for that.
  const QMetaObject* meta = bridged->metaObject();
  // Each list starts as an explicit array, because a default json value is null: a type without
  // signals then writes [] and the table keeps the same shape for every view.
  json signalNames = json::array();
  json slotNames = json::array();
  json propertyNames = json::array();
  json accessors = json::array();
  // Qt numbers inherited methods first, so starting at QObject's count leaves out members such as
  // destroyed and deleteLater. With 5 methods in QObject and 8 in total, indexes 5, 6 and 7 are
  // read. Members from a class between QObject and the view stay in, as QML can reach them too.
  for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
    // Whatever is not a signal is listed as a slot, invokable methods included. Only the name is
    // kept, without parameters, so two overloads give the same name twice; FakeView reads the
    // lists into sets, where that makes no difference. It also means that a changed parameter list
    // does not show up in the table.
    const QMetaMethod method = meta->method(i);
    (method.methodType() == QMetaMethod::Signal ? signalNames : slotNames)
        .push_back(method.name().toStdString());
  }
  // Skips QObject's objectName in the same way, so the first property read is one that the bridged
  // type adds.
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
    const char* name = meta->property(i).name();
    propertyNames.push_back(name);
    // A property may lack a reader or a writer, and the lookup then gives an invalid method, which
    // is left out. A property "count" read by "getCount" and never written adds just "getCount";
    // with a writer "setCount" it adds both, the reader first.
    for (const QMetaMethod& accessor : {bridged->readSlot(name), bridged->writeSlot(name)})
      if (accessor.isValid()) accessors.push_back(accessor.name().toStdString());
  }
  // Each inner pair starts with a string, so the json library builds an object and not an array of
  // arrays. FakeView asks for "signals", "slots" and "properties" by these names: a key renamed
  // only here would read there as an empty list, and every fake member of that kind would be
  // reported.
  return json{{"signals", signalNames},
              {"slots", slotNames},
              {"properties", propertyNames},
              {"accessors", accessors}};
}

}  // namespace

// Takes the output path as its only argument and returns 0 when the file was written, 1 when the
// stream failed and 2 for wrong usage.
int main(int argc, char** argv) {
  // argc counts the program's name too, so 2 means exactly one argument. On any other count
  // nothing is written.
  if (argc != 2) {
    std::cerr << "usage: view_tables OUTPUT.json\n";
    return 2;
  }
  using namespace velkor;
  // A fake finds its table by comparing its "of" text with the whole key, so both must be spelled
  // alike; the slashes are plain characters and the object is flat, with "main" beside
  // "main/stickers" and not around it. A view without an entry here cannot be faked: its fake is
  // reported as having no view to stand for. The library sorts object keys, so the order of the
  // entries does not affect the output.
  const json tables{
      {"global/local_account_sensitive_settings", tableOf<global::LocalAccountSensitiveSettings>()},
      {"global/local_account_settings", tableOf<global::LocalAccountSettings>()},
      {"global/user_profile", tableOf<global::UserProfile>()},
      {"global/utils", tableOf<global::Utils>()},
      {"main", tableOf<main_module::View>()},
      {"main/activity_center", tableOf<activity_center::ActivityCenterView>()},
      {"main/app_search", tableOf<app_search::AppSearchView>()},
      {"main/browser_section", tableOf<browser_section::BrowserSectionView>()},
      {"main/browser_section/bookmark", tableOf<browser_section::BookmarkView>()},
      {"main/browser_section/current_account", tableOf<browser_section::CurrentAccountView>()},
      {"main/browser_section/dapps", tableOf<browser_section::DappsView>()},
      {"main/browser_section/provider", tableOf<browser_section::ProviderView>()},
      {"main/chat_section", tableOf<chat_section::ChatSectionView>()},
      {"main/chat_section/chat_content", tableOf<chat_section::ChatContentView>()},
      {"main/chat_section/chat_content/input_area", tableOf<chat_section::InputAreaView>()},
      {"main/chat_section/chat_content/messages", tableOf<chat_section::MessagesView>()},
      {"main/chat_section/chat_content/users", tableOf<chat_section::UsersView>()},
      {"main/communities", tableOf<communities::CommunitiesView>()},
      {"main/communities/tokens", tableOf<communities::tokens::CommunityTokensView>()},
      {"main/network_connection", tableOf<network_connection_module::NetworkConnectionView>()},
      {"main/node_section", tableOf<node_section::NodeSectionView>()},
      {"main/profile_section", tableOf<profile_section::ProfileSectionView>()},
      {"main/profile_section/about", tableOf<profile_section::AboutView>()},
      {"main/profile_section/advanced", tableOf<profile_section::advanced::AdvancedView>()},
      {"main/profile_section/communities", tableOf<profile_section::CommunitiesSettingsView>()},
      {"main/profile_section/contacts", tableOf<profile_section::ContactsView>()},
      {"main/profile_section/devices", tableOf<profile_section::devices::DevicesView>()},
      {"main/profile_section/ens_usernames",
       tableOf<profile_section::ens_usernames::EnsUsernamesView>()},
      {"main/profile_section/language", tableOf<profile_section::LanguageView>()},
      {"main/profile_section/mondrel",
       tableOf<profile_section::mondrel_settings::MondrelSettingsView>()},
      {"main/profile_section/notifications",
       tableOf<profile_section::notifications::NotificationsView>()},
      {"main/profile_section/privacy", tableOf<profile_section::PrivacyView>()},
      {"main/profile_section/profile", tableOf<profile_section::ProfileView>()},
      {"main/profile_section/sync", tableOf<profile_section::sync::SyncView>()},
      {"main/profile_section/wallet/accounts",
       tableOf<profile_section::wallet_accounts::WalletSettingsAccountsView>()},
      {"main/profile_section/wallet/networks",
       tableOf<profile_section::wallet_networks::WalletSettingsNetworksView>()},
      {"main/profile_section/zuvo_nodes", tableOf<profile_section::zuvo_nodes::ZuvoNodesView>()},
      {"main/stickers", tableOf<stickers_module::StickersView>()},
      {"main/wallet_section", tableOf<wallet_section::WalletSectionView>()},
      {"main/wallet_section/accounts", tableOf<wallet_section::WalletSectionAccountsView>()},
      {"main/wallet_section/add_account", tableOf<add_account::AddAccountView>()},
      {"main/wallet_section/all_tokens", tableOf<wallet_section::AllTokensView>()},
      {"main/wallet_section/assets", tableOf<wallet_section::AssetsView>()},
      {"main/wallet_section/buy_sell_crypto", tableOf<wallet_section::BuySellCryptoView>()},
      {"main/wallet_section/collectibles", tableOf<wallet_section::CollectiblesView>()},
      {"main/wallet_section/collectibles/current_collectible",
       tableOf<wallet_section::CurrentCollectibleView>()},
      {"main/wallet_section/networks", tableOf<wallet_section::WalletSectionNetworksView>()},
      {"main/wallet_section/overview", tableOf<wallet_section::OverviewView>()},
      {"main/wallet_section/saved_addresses", tableOf<wallet_section::SavedAddressesView>()},
      {"main/wallet_section/send", tableOf<wallet_section::SendView>()},
      {"main/wallet_section/transactions", tableOf<wallet_section::TransactionsView>()},
      {"shared_modules/mondrel_popup", tableOf<mondrel_popup::MondrelPopupView>()},
      {"startup", tableOf<startup::View>()},
  };
  // Opened only once all tables are built. An existing file is emptied first, so no entry from an
  // earlier run survives.
  std::ofstream out(argv[1]);
  // Indents by one space and puts each name on its own line, so a changed member shows as a small
  // difference between two outputs.
  out << tables.dump(1) << '\n';
  // A failed open stays marked on the stream and turns the writes into no-ops, so a path that
  // cannot be opened ends here with 1 and needs no check of its own above.
  return out.good() ? 0 : 1;
}
