/*
 * Checks how community permission records become list items, and how the criteria, permission and
 * token list models store, update and announce them. Amount text is parsed strictly, then kept on
 * each criterion both as a double and as trimmed text. Updating a permission refills the
 * sub-models its row already owns, so pointers taken earlier stay valid. The logs record each
 * model's announcements in order and are emptied by each take.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QObject>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/token_list_model.h"
#include "app/modules/shared_models/token_permissions_model.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;
using community::TokenPermissionType;

// The name is derived from the symbol, so an empty symbol gives " token" with its leading space,
// which the ENS expectation below relies on.
community::TokenCriteriaDto criterion(const std::string& symbol, const std::string& amount,
                                      codecs::TokenType type = codecs::TokenType::ERC20,
                                      const std::string& ensPattern = "") {
  community::TokenCriteriaDto c;
  c.symbol = symbol;
  c.name = symbol + " token";
  c.amount = amount;
  c.type = type;
  c.ensPattern = ensPattern;
  return c;
}

// Leaves isPrivate at the record's own default; a test that needs it sets it afterwards.
community::CommunityTokenPermissionDto permission(const std::string& id, TokenPermissionType type,
                                                  std::vector<community::TokenCriteriaDto> criteria,
                                                  std::vector<std::string> chats = {}) {
  community::CommunityTokenPermissionDto p;
  p.id = id;
  p.type = type;
  p.tokenCriteria = std::move(criteria);
  p.chatIds = std::move(chats);
  return p;
}

TEST(TokenPermissionItemTest, AmountsReadAsWholeDecimalNumbers) {
  struct Case {
    std::string text;
    double value;
  };
  // An underscore may separate digits, an exponent may be in either case, and a point may end the
  // number: "-1.5E2" is -150 and "12." is 12. The reverse form ".5" is among the rejected texts
  // below.
  for (const Case& c :
       {Case{"1", 1.0}, Case{"0.5", 0.5}, Case{"1e3", 1000.0}, Case{"1_000", 1000.0},
        Case{"+2.5", 2.5}, Case{"-1.5E2", -150.0}, Case{"12.", 12.0}}) {
    EXPECT_DOUBLE_EQ(parseCriterionAmount(c.text), c.value) << c.text;
  }
  // The words are read in any of these letter cases. NaN equals nothing, itself included, so it
  // needs isnan, and isinf accepts either sign.
  EXPECT_TRUE(std::isinf(parseCriterionAmount("inf")));
  EXPECT_TRUE(std::isnan(parseCriterionAmount("NaN")));
  EXPECT_TRUE(std::isinf(parseCriterionAmount("-INF")));
  // Underscores work between exponent digits too, so this is 1 times ten to the tenth. "1e_5"
  // fails because no digit precedes the underscore.
  EXPECT_DOUBLE_EQ(parseCriterionAmount("1e1_0"), 1e10);
  // Only the grammar: one sign, digits before any point, a whole exponent,
  // the two words exactly, nothing past a double's range.
  for (const std::string bad :
       {"",       " 1",   "1 ",  "\t1", "1a",    "_1",    "1_",       "1__0",
        "1_.5",   "0x10", "++1", "+-1", "+-0.5", "-+1",   "--1",      "- 1",
        ".",      ".5",   "-.5", "1e",  "1e+",   "1e_5",  "infinity", "-infinity",
        "nan(1)", "nanq", "in",  "one", "1e999", "-1e999"}) {
    // Caught by hand because the message is checked as well as the type.
    try {
      (void)parseCriterionAmount(bad);
      ADD_FAILURE() << "read: '" << bad << "'";
    } catch (const std::invalid_argument& error) {
      // The message repeats the input unchanged, spaces and tabs included.
      EXPECT_EQ(std::string(error.what()), "invalid float: " + bad);
    }
  }
}

TEST(TokenPermissionItemTest, BuildsFromACommunityPermissionWithNothingMet) {
  community::CommunityTokenPermissionDto record = permission(
      "p1", TokenPermissionType::ViewAndPost,
      {criterion("SNT", "1"), criterion("", "0.5", codecs::TokenType::ENS, "*.eth")}, {"c1", "c2"});
  record.isPrivate = true;
  const TokenPermissionItem item = buildTokenPermissionItem(record);
  EXPECT_EQ(item.getId(), "p1");
  // ViewAndPost reaches the item as the plain number 4.
  EXPECT_EQ(item.getType(), 4);
  EXPECT_TRUE(item.getIsPrivate());
  EXPECT_FALSE(item.getTokenCriteriaMet());
  const auto criteria = item.getTokenCriteria()->getItems();
  // Must stop the test on a wrong size, since both elements are indexed below.
  ASSERT_EQ(criteria.size(), 2u);
  // Each keeps its amount's text too, exact.
  const auto withText = [](TokenCriteriaItem expected, std::string text) {
    // The expected item arrives by value, so the text is set on a copy. initTokenCriteriaItem has
    // no parameter for it.
    expected.amountText = std::move(text);
    return expected;
  };
  // ERC20 becomes type 1 and, in the next check, ENS becomes type 3. The amount "1" is held as the
  // double 1.0 beside its text.
  EXPECT_EQ(criteria[0],
            withText(initTokenCriteriaItem("SNT", "SNT token", 1.0, 1, "", false), "1"));
  EXPECT_EQ(criteria[1],
            withText(initTokenCriteriaItem("", " token", 0.5, 3, "*.eth", false), "0.5"));
  EXPECT_EQ(item.getChatList()->getItems(),
            (std::vector<TokenPermissionChatListItem>{{"c1"}, {"c2"}}));

  // The text drops the zeros a stored amount trails, nothing else.
  const TokenPermissionItem padded =
      buildTokenPermissionItem(permission("p3", TokenPermissionType::BecomeMember,
                                          {criterion("VLK", "10.2500000000000000"),
                                           criterion("DAI", "3.0000"), criterion("X", "100")}));
  std::vector<std::string> texts;
  for (const auto& c : padded.getTokenCriteria()->getItems()) texts.push_back(c.amountText);
  // Only zeros after a decimal point go, and the point goes with them when nothing is left:
  // "3.0000" becomes "3", while "100" keeps both zeros.
  EXPECT_EQ(texts, (std::vector<std::string>{"10.25", "3", "100"}));

  // One unreadable amount sinks the whole record.
  EXPECT_THROW((void)buildTokenPermissionItem(permission(
                   "p2", TokenPermissionType::View, {criterion("A", "1"), criterion("B", " 2")})),
               std::invalid_argument);
}

TEST(TokenCriteriaModelTest, RolesShowTheSymbolAndTheEnsPatternAsKey) {
  auto model = TokenCriteriaModel::newTokenCriteriaModel();
  ModelLog log{*model};
  // The pattern "ignored" must not show, because this criterion is type 1 and its key is the
  // symbol.
  TokenCriteriaItem exact = initTokenCriteriaItem("SNT", "Status", 0.1, 1, "ignored", true);
  exact.amountText = "0.1";
  model->addItem(exact);
  model->addItem(initTokenCriteriaItem("ENSSYM", "n", 1, 3, "", false));
  model->addItem(initTokenCriteriaItem("X", "n", 1, 0, "*.eth", false));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count", "ins 1 1", "count", "ins 2 2", "count"}));
  EXPECT_EQ(roleAt(*model, 0, TokenCriteriaModel::Key).toString(), "SNT");
  // Row 1 is type 3 with an empty pattern, so its key is empty even though it has the symbol
  // ENSSYM. Row 2 carries "*.eth" but is type 0, so its key stays "X". The type decides, not the
  // presence of a pattern.
  EXPECT_EQ(roleAt(*model, 1, TokenCriteriaModel::Key).toString(), "");
  EXPECT_EQ(roleAt(*model, 2, TokenCriteriaModel::Key).toString(), "X");
  // The Name role gives the symbol too; the stored name "Status" is not what QML gets.
  EXPECT_EQ(roleAt(*model, 0, TokenCriteriaModel::Name).toString(), "SNT");
  EXPECT_EQ(roleAt(*model, 0, TokenCriteriaModel::ShortName).toString(), "SNT");
  // The amount reaches QML as the double it is.
  EXPECT_EQ(roleAt(*model, 0, TokenCriteriaModel::Amount).toDouble(), 0.1);
  EXPECT_TRUE(roleAt(*model, 0, TokenCriteriaModel::Available).toBool());
  EXPECT_EQ(roleAt(*model, 1, TokenCriteriaModel::Type).toLongLong(), 3);
  EXPECT_FALSE(roleAt(*model, 3, TokenCriteriaModel::Key).isValid());
  EXPECT_EQ(roleAt(*model, 0, TokenCriteriaModel::AmountText).toString(), "0.1");
  // AmountText is the last role, so the number after it must give an invalid value.
  EXPECT_FALSE(roleAt(*model, 0, TokenCriteriaModel::AmountText + 1).isValid());
  // Emptying the model is announced as a reset and a count, not as row removals.
  model->setItems({});
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

// A fresh model and its log for each test; the log needs the model built first.
class TokenPermissionsModelTest : public ::testing::Test {
 protected:
  std::shared_ptr<TokenPermissionsModel> model = TokenPermissionsModel::newTokenPermissionsModel();
  ModelLog log{*model};
};

TEST_F(TokenPermissionsModelTest, UpdateKeepsTheRowsSubModelsAndNamesItsRoles) {
  model->setItems(
      {buildTokenPermissionItem(
           permission("a", TokenPermissionType::View, {criterion("A", "1")}, {"c1"})),
       buildTokenPermissionItem(permission("b", TokenPermissionType::BecomeMember, {}))});
  // Repeats the id "a" on purpose. The model accepts the duplicate, and lookups by id then find
  // row 0.
  model->addItem(buildTokenPermissionItem(permission("a", TokenPermissionType::View, {})));
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "ins 2 2", "count"}));
  // Kept from before the update, to tell a refilled sub-model from a replaced one.
  const auto criteriaBefore = model->getItemById("a").getTokenCriteria();
  const auto chatsBefore = model->getItemById("a").getChatList();

  model->updateItem(
      "a", initTokenPermissionItem("ignored", 4, {initTokenCriteriaItem("B", "b", 2, 1, "", true)},
                                   {{"c2"}, {"c3"}}, true, true));
  // The whole update is one data change on row 0 with its roles listed together; 261 is not among
  // them.
  EXPECT_EQ(log.take(), (Lines{"data 0 257 258 259 260 262 263"}));
  const TokenPermissionItem updated = model->getItemById("a");
  // The id "ignored" in the new item is dropped and the row keeps its own.
  EXPECT_EQ(updated.getId(), "a");
  EXPECT_EQ(updated.getType(), 4);
  EXPECT_TRUE(updated.getIsPrivate());
  EXPECT_TRUE(updated.getTokenCriteriaMet());
  // Compares pointers, not contents: the row still holds the same sub-model objects. A view bound
  // to them would be left with stale data if the update swapped them out.
  EXPECT_EQ(updated.getTokenCriteria(), criteriaBefore);
  EXPECT_EQ(updated.getChatList(), chatsBefore);
  // The old pointer already shows the new criterion, so the contents were replaced in place.
  EXPECT_EQ(criteriaBefore->getItems().front().symbol, "B");
  // The second row with the same id is left alone.
  EXPECT_EQ(model->getItems()[2].getType(), 3);

  // The chat list went from c1 to c2 and c3, so membership follows the update. An unknown
  // permission id simply answers false.
  EXPECT_TRUE(model->belongsToChat("a", "c3"));
  EXPECT_FALSE(model->belongsToChat("a", "c1"));
  EXPECT_FALSE(model->belongsToChat("nope", "c3"));
  // An id that matches no row changes nothing and announces nothing.
  model->updateItem("nope", updated);
  EXPECT_TRUE(log.take().empty());
  const TokenPermissionItem none = model->getItemById("nope");
  EXPECT_TRUE(none.getId().empty());
  // The item returned for an unknown id has no sub-model at all, so callers must check the
  // pointer, or the empty id, before using it.
  EXPECT_EQ(none.getTokenCriteria(), nullptr);

  QAbstractItemModel* qt = qtModel(*model);
  // The role hands out the very object the row holds, so QML and C++ work on the same criteria
  // list.
  EXPECT_EQ(qt->data(qt->index(0, 0), TokenPermissionsModel::HoldingsListModel).value<QObject*>(),
            reinterpret_cast<QObject*>(criteriaBefore->vptr()));
  EXPECT_EQ(roleAt(*model, 1, TokenPermissionsModel::PermissionType).toLongLong(), 2);
  EXPECT_FALSE(roleAt(*model, 0, TokenPermissionsModel::TokenCriteriaMet + 1).isValid());
}

TEST(TokenListModelTest, BatchesAndLooksUpBySymbol) {
  auto model = TokenListModel::newTokenListModel();
  ModelLog log{*model};
  // An empty batch must stay silent: Qt's row insertion needs a last row that is not before the
  // first.
  model->addItems({});
  EXPECT_TRUE(log.take().empty());
  model->setItems({initTokenListItem("SNT", "Status", "SNT", "#fff", "", 2)});
  model->addItems({initTokenListItem("K1", "One", "ONE", "", "img", 0),
                   initTokenListItem("K2", "Two", "TWO", "", "", 0)});
  // Two rows added after row 0 make one insertion covering rows 1 to 2 and one count, not one of
  // each per row.
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "ins 1 2", "count"}));
  // The search goes by the third argument, the symbol, and by exact case. "K1" is a key, so it is
  // not found.
  EXPECT_TRUE(model->hasItem("TWO"));
  EXPECT_FALSE(model->hasItem("two"));
  EXPECT_FALSE(model->hasItem("K1"));
  EXPECT_EQ(roleAt(*model, 1, TokenListModel::Icon).toString(), "img");
  EXPECT_EQ(roleAt(*model, 1, TokenListModel::Key).toString(), "K1");
  EXPECT_EQ(roleAt(*model, 1, TokenListModel::ShortName).toString(), "ONE");
  EXPECT_EQ(roleAt(*model, 0, TokenListModel::Category).toLongLong(), 2);
}

}  // namespace
}  // namespace velkor::shared_models::test
