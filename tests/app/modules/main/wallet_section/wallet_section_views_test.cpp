// The wallet section's views and models on their own: the chain switch rule
// and lookups, the header's signal order, the account rows, and the checks
// on saved addresses and provider links.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <memory>
#include <string>
#include <vector>

#include "app/global/currency_amount.h"
#include "app/modules/main/wallet_section/accounts/model.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/module.h"
#include "app/modules/main/wallet_section/networks/view.h"
#include "app/modules/main/wallet_section/overview/view.h"
#include "app/modules/main/wallet_section/saved_addresses/module.h"
#include "app/modules/main/wallet_section/text_match.h"
#include "app/modules/shared_models/model_log.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::wallet_section {
namespace {

using Lines = std::vector<std::string>;

// Writes the names of a bridged object's signals into one list, in order.
class SignalName : public qml::Bridged<SignalName> {
 public:
  // The static is built on the first call and shared by all receivers. Its slot name "hit" is what
  // the connection below refers to as "hit()".
  static const qml::BridgedType<SignalName>& bridgedType() {
    using B = qml::BridgedType<SignalName>;
    static const B type{
        "SignalName", qml::QObject::staticMetaObject(), {}, {B::slot("hit", &SignalName::hit)}, {}};
    return type;
  }
  // Runs inside the emitting call and uses log without a check, so log has to be set before the
  // receiver is connected.
  void hit() { log->push_back(name); }
  std::string name;
  // Points at the list of the SignalOrder that made the receiver; not owned.
  Lines* log = nullptr;
};

// Gives each signal a receiver of its own but lets all receivers write to one list, so the list
// shows the order across signals, which separate counters could not.
class SignalOrder {
 public:
  // Names come without brackets; "()" is added here, so this fits signals without parameters. The
  // order of the names does not affect the order recorded.
  SignalOrder(const qml::QObject& sender, const std::vector<std::string>& names) {
    for (const auto& name : names) {
      auto receiver = qml::makeBridged<SignalName>();
      receiver->name = name;
      // The receivers keep the address of this member. A copied or moved SignalOrder would leave
      // them writing to the old object, so it has to stay where it was built.
      receiver->log = &lines;
      // A direct connection runs the slot during the emit. The entries are therefore in the list
      // when the setter returns, with no event loop needed.
      EXPECT_TRUE(qml::signalConnect(sender.vptr(), name + "()", receiver->vptr(), "hit()",
                                     qml::ConnectionType::Direct))
          << name;
      // Keeps the receiver alive beyond this loop step; without it the object would go and its
      // connection with it.
      receivers_.push_back(receiver);
    }
  }
  // Hands over what was recorded since the last call and leaves an empty list at the same address,
  // so the receivers go on writing to it.
  Lines take() { return std::exchange(lines, {}); }
  Lines lines;

 private:
  std::vector<std::shared_ptr<SignalName>> receivers_;
};

// ---- networks ---------------------------------------------------------------

class RecordingNetworks final : public WalletSectionNetworksInterface {
 public:
  void viewDidLoad() override {}
  // Records the request and changes nothing, so the view's chains stay as the test set them.
  void setNetworksState(const std::vector<std::int64_t>& chainIds, bool enable) override {
    asked.push_back({chainIds, enable});
  }
  std::vector<std::pair<std::vector<std::int64_t>, bool>> asked;
};

// Builds one chain per flag. For {true, false} that is chain 1 on layer 1, "a" and "A", enabled,
// and chain 2 on layer 2, "b" and "B", disabled. Fields not set here, such as the explorer URL,
// keep their defaults.
std::vector<network::NetworkDtoPtr> chains(const std::vector<bool>& enabled) {
  std::vector<network::NetworkDtoPtr> list;
  for (std::size_t i = 0; i < enabled.size(); ++i) {
    auto chain = std::make_shared<network::NetworkDto>();
    chain->chainId = static_cast<std::int64_t>(i) + 1;  // A=1, B=2, C=3
    // Just the first chain is on layer 1, which makes it the one getMainnetChainId finds below.
    chain->layer = i == 0 ? 1 : 2;
    chain->shortName = std::string(1, static_cast<char>('a' + i));
    chain->chainName = std::string(1, static_cast<char>('A' + i));
    chain->enabled = enabled[i];
    list.push_back(chain);
  }
  return list;
}

TEST(WalletNetworksView, ATapChangesTheChainsTheSwitchRuleNames) {
  struct Case {
    std::vector<bool> enabled;
    std::int64_t tapped;
    std::vector<std::int64_t> ids;
    bool enable;
  };
  // The case with a single enabled chain fits two rules, as it is both all on and the only one on.
  // Its expected answer, no ids and enable false, shows that the all-on rule comes first: the
  // other chains go off, and there are none.
  const Case cases[] = {
      {.enabled = {true, true, true},
       .tapped = 2,
       .ids = {1, 3},
       .enable = false},  // all on: the tapped one stays alone
      {.enabled = {false, true, false},
       .tapped = 2,
       .ids = {1, 3},
       .enable = true},  // the only one on: all on again
      {.enabled = {false, true, false},
       .tapped = 1,
       .ids = {1},
       .enable = true},  // an off chain goes on
      {.enabled = {true, true, false},
       .tapped = 1,
       .ids = {1},
       .enable = false},  // one of several on goes off
      {.enabled = {true, true, false}, .tapped = 3, .ids = {3}, .enable = true},
      {.enabled = {true}, .tapped = 1, .ids = {}, .enable = false},  // one chain: nothing to change
      {.enabled = {true, false, true},
       .tapped = 9,
       .ids = {9},
       .enable = true},  // unknown counts as off
  };
  // A new module and view per case, so that asked[0] belongs to this case.
  for (const auto& c : cases) {
    RecordingNetworks module;
    auto view = WalletSectionNetworksView::newView(module);
    view->setItems(chains(c.enabled));
    view->toggleNetwork(c.tapped);
    // Fatal because asked[0] is read next. The module is asked once even when the list of ids is
    // empty.
    ASSERT_EQ(module.asked.size(), 1u);
    EXPECT_EQ(module.asked[0].first, c.ids) << c.tapped;
    EXPECT_EQ(module.asked[0].second, c.enable) << c.tapped;
    view->dispose();
  }
}

TEST(WalletNetworksView, StatesListsAndLookups) {
  RecordingNetworks module;
  auto view = WalletSectionNetworksView::newView(module);
  // Attached before the first setItems, so that the tester also follows the filling of the model;
  // in Fatal mode a broken model rule aborts the run.
  QAbstractItemModelTester tester(shared_models::test::qtModel(view->all()),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  SignalOrder order(*view, {"allChanged", "layer1Changed", "layer2Changed", "enabledChanged"});
  view->setItems(chains({true, true, false}));
  EXPECT_EQ(order.take(),
            (Lines{"allChanged", "layer1Changed", "layer2Changed", "enabledChanged"}));
  const auto& all = view->all();
  EXPECT_EQ(all.getEnabledState(1), UxEnabledState::Enabled);
  EXPECT_EQ(all.getEnabledState(3), UxEnabledState::Disabled);
  EXPECT_EQ(view->enabled().getCount(), 2);
  EXPECT_EQ(view->getMainnetChainId(), 1);
  // The colon follows each short name, the last one included.
  EXPECT_EQ(view->getAllNetworksSupportedPrefix(), "a:b:c:");
  EXPECT_EQ(all.getNetworkLayer(2), "2");
  // Chain 7 is not in the list; unknown chains answer with empty text, and an unknown short name
  // below with 0.
  EXPECT_EQ(all.getNetworkLayer(7), "");
  EXPECT_EQ(all.getNetworkChainId("zz"), 0);
  // chains() sets no explorer URL, so the path added to it is all that remains. An unknown chain
  // gets no path either.
  EXPECT_EQ(all.getBlockExplorerURL(1), "/tx/");
  EXPECT_EQ(all.getBlockExplorerURL(7), "");
  // rowData returns text for any role: the state Enabled comes out as "0", a false flag as
  // "false".
  EXPECT_EQ(all.rowData(0, "enabledState"), "0");
  EXPECT_EQ(all.rowData(2, "isEnabled"), "false");
  // Rows run from 0 to 2, so these are the nearest ones outside on both sides.
  for (int row : {-1, 3}) EXPECT_EQ(all.rowData(row, "chainId"), "") << row;
  EXPECT_EQ(all.rowData(0, "fallbackURL"), "");

  view->setItems({});
  EXPECT_EQ(view->getMainnetChainId(), 0);
  EXPECT_EQ(view->getAllNetworksSupportedPrefix(), "");
  view->dispose();
}

// ---- header -------------------------------------------------------------------

TEST(WalletOverviewView, ChangedValuesSignalInOrderAndOnlyOnce) {
  OverviewInterface module;
  auto view = OverviewView::newView(module);
  SignalOrder order(
      *view, {"nameChanged", "mixedcaseAddressChanged", "currencyBalanceChanged", "ensChanged",
              "balanceLoadingChanged", "colorIdChanged", "emojiChanged", "isAllAccountsChanged",
              "hideWatchAccountsChanged", "colorIdsChanged", "isWatchOnlyAccountChanged"});
  // A new view starts with empty texts and false flags, so just the three values that differ from
  // that signal.
  view->setData(
      OverviewItem::initItem("", "", "", false, "", "", false, true, true, {"A", "B", "C"}));
  EXPECT_EQ(order.take(),
            (Lines{"colorIdsChanged", "isAllAccountsChanged", "hideWatchAccountsChanged"}));
  EXPECT_EQ(view->getColorIds().stringVal(), "A;B;C");

  // Differs from the first item in all ten values, colour ids included, which go from "A;B;C" back
  // to empty.
  const auto one =
      OverviewItem::initItem("Main", "0xAb", "me.eth", true, "A", "x", true, false, false, {});
  view->setData(one);
  EXPECT_EQ(order.take(),
            (Lines{"nameChanged", "mixedcaseAddressChanged", "ensChanged", "balanceLoadingChanged",
                   "colorIdChanged", "colorIdsChanged", "emojiChanged", "isWatchOnlyAccountChanged",
                   "isAllAccountsChanged", "hideWatchAccountsChanged"}));
  view->setData(one);
  // The balance is not part of the item and has its own setter. One take covers both calls, so its
  // single line also shows that setting the same item again signalled nothing.
  view->setCurrencyBalance(shared_models::CurrencyAmount::newCurrencyAmount());
  EXPECT_EQ(order.take(), (Lines{"currencyBalanceChanged"}));
  view->dispose();
}

TEST(WalletOverviewItem, ColourIdsJoinWithoutOuterSeparators) {
  // An empty id in the middle keeps its place, so "A;;C" still splits into three.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, ""}, {{"A"}, "A"}, {{"A", "", "C"}, "A;;C"}};
  for (const auto& [ids, joined] : cases) {
    const auto item = OverviewItem::initItem("", "", "", false, "", "", false, true, false, ids);
    EXPECT_EQ(item.getColorIds(), joined);
  }
}

// ---- accounts -------------------------------------------------------------------

TEST(WalletAccountsModel, ReplacingRowsResetsThenCountsThenNamesEachRow) {
  auto model = WalletSectionAccountsModel::newModel();
  shared_models::test::ModelLog log(*model, true);
  auto row = [](const std::string& name, const std::string& address, std::int64_t createdAt) {
    return WalletSectionAccountsItem::initItem(name, address, "m/0", "A", "generated",
                                               shared_models::CurrencyAmount::newCurrencyAmount(),
                                               "x", "k", createdAt, false, false);
  };
  // The second time, 4102444800, is above 2147483647, the largest signed 32-bit value, so a model
  // that narrowed it would fail the check below.
  model->setItems(
      {row("One", "0xaBc1", 1), row("Two", "0xdef2", 4102444800), row("Three", "0x3", 0)});
  EXPECT_EQ(log.lines, (Lines{"reset", "count", "item 0xaBc1", "item 0xdef2", "item 0x3"}));
  EXPECT_EQ(
      shared_models::test::roleAt(*model, 1, WalletSectionAccountsModel::CreatedAt).toLongLong(),
      4102444800);
  // Three rows end at index 2; the row after them gives an invalid value.
  EXPECT_FALSE(shared_models::test::roleAt(*model, 3, WalletSectionAccountsModel::Name).isValid());
  // Stored as 0xaBc1 and still found: the lookup ignores letter case.
  EXPECT_EQ(model->getNameByAddress("0xABC1"), "One");
  EXPECT_EQ(model->getEmojiByAddress("0x9"), "");
  // Emptied so that the next comparison sees the second setItems alone.
  log.lines.clear();
  model->setItems({});
  // The reset and the count are signalled for an empty list too; just the row lines are missing.
  EXPECT_EQ(log.lines, (Lines{"reset", "count"}));
  model->dispose();
}

// ---- address book and on-ramps -----------------------------------------------------

TEST(WalletSectionRows, ASavedAddressRowAnswersEachRoleAsBuilt) {
  // The address book's builder takes favourite before ens, unlike its fields.
  auto saved = SavedAddressesModel::newModel();
  saved->setItems({SavedAddressesItem::initItem("Bob", "0xB0b", true, "bob.eth", "eth:arb", true)});
  using S = SavedAddressesModel;
  const std::pair<int, QVariant> savedRoles[] = {
      {S::Name, "Bob"},    {S::Address, "0xB0b"},           {S::Favourite, true},
      {S::Ens, "bob.eth"}, {S::ChainShortNames, "eth:arb"}, {S::IsTest, true}};
  for (const auto& [role, value] : savedRoles) {
    EXPECT_EQ(shared_models::test::roleAt(*saved, 0, role), value) << role;
  }
  EXPECT_EQ(saved->getNameByAddress("0xb0B"), "Bob");
  saved->dispose();
}

TEST(WalletSectionRows, AnOnRampRowAnswersEachRoleAsBuilt) {
  auto ramps = BuySellCryptoModel::newModel();
  // All six texts differ, so two swapped arguments or roles would show.
  ramps->setItems({BuySellCryptoItem::initItem("Ramp", "Cards", "1%", "https://r/logo.png",
                                               "https://r", "r.example")});
  using R = BuySellCryptoModel;
  const std::pair<int, QVariant> rampRoles[] = {
      {R::Name, "Ramp"},         {R::Description, "Cards"},
      {R::Fees, "1%"},           {R::LogoUrl, "https://r/logo.png"},
      {R::SiteUrl, "https://r"}, {R::Hostname, "r.example"}};
  for (const auto& [role, value] : rampRoles) {
    EXPECT_EQ(shared_models::test::roleAt(*ramps, 0, role), value) << role;
  }
  ramps->dispose();
}

// ---- outside text -----------------------------------------------------------------

TEST(WalletSectionChecks, SavedAddressesMustBeAddressesAndLinksHttps) {
  // Accepted is "0x" and exactly 40 hex digits, in either letter case. The refused ones each miss
  // by one thing: no digits, a wrong prefix, 39 or 41 digits, a "z", a leading space, a name.
  const std::pair<const char*, bool> addresses[] = {
      {"0x1111111111111111111111111111111111111111", true},
      {"0xABCDEFabcdef0123456789ABCDEFabcdef012345", true},
      {"", false},
      {"0x", false},
      {"1x1111111111111111111111111111111111111111", false},
      {"0x111111111111111111111111111111111111111", false},
      {"0x11111111111111111111111111111111111111111", false},
      {"0x111111111111111111111111111111111111111z", false},
      {" 0x1111111111111111111111111111111111111111", false},
      {"bob.eth", false},
  };
  for (const auto& [text, ok] : addresses) EXPECT_EQ(isPlainAddress(text), ok) << text;

  // A link comes back unchanged or as empty text. The upper-case scheme is refused as well, so the
  // prefix is compared letter by letter.
  const std::pair<const char*, const char*> links[] = {
      {"https://ramp.example/buy", "https://ramp.example/buy"},
      {"http://ramp.example/buy", ""},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"HTTPS://ramp.example", ""},
      {"", ""},
  };
  for (const auto& [url, kept] : links) EXPECT_EQ(httpsOnly(url), kept) << url;

  EXPECT_TRUE(equalsIgnoringAsciiCase("0xAbC", "0xaBc"));
  // The second text only adds a digit; a shared beginning is not enough for a match.
  EXPECT_FALSE(equalsIgnoringAsciiCase("0xAbC", "0xaBcd"));
}

}  // namespace
}  // namespace velkor::wallet_section
