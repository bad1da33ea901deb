#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/modules/shared_models/color_hash_model.h"
#include "app/modules/startup/models/fetching_data_model.h"
#include "app/modules/startup/models/generated_account_model.h"
#include "app/modules/startup/models/login_account_model.h"

namespace velkor::startup::test {
namespace {

QAbstractItemModel* qtModel(const qml::QObject& model) {
  return reinterpret_cast<QAbstractItemModel*>(model.vptr());
}

QVariant roleAt(const qml::QObject& model, int row, int role) {
  QAbstractItemModel* qt = qtModel(model);
  return qt->data(qt->index(row, 0), role);
}

visual_identity::ColorHashDto hashOf(std::vector<std::pair<std::int64_t, std::int64_t>> segments) {
  visual_identity::ColorHashDto dto;
  for (auto [length, color] : segments) dto.segments.push_back({length, color});
  return dto;
}

TEST(ColorHashModelTest, RowsRolesAndJson) {
  struct Case {
    std::vector<std::pair<std::int64_t, std::int64_t>> segments;
    std::string json;
  };
  const Case cases[] = {
      {{}, "[]"},
      {{{1, 0}}, R"([{"segmentLength":1,"colorId":0}])"},
      {{{2, 5}, {3, 1}}, R"([{"segmentLength":2,"colorId":5},{"segmentLength":3,"colorId":1}])"},
      {{{-4, -7}}, R"([{"segmentLength":-4,"colorId":-7}])"},
  };
  for (const Case& c : cases) {
    auto model = shared_models::ColorHashModel::newModel();
    // Fatal on a row that claims children, as a list's rows must not.
    QAbstractItemModelTester tester(qtModel(*model),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(qtModel(*model), &QAbstractItemModel::modelReset);
    std::vector<shared_models::ColorHashItemPtr> items;
    for (auto [length, color] : c.segments)
      items.push_back(shared_models::ColorHashItem::initItem(length, color));
    model->setItems(items);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model->toJson(), c.json);
    ASSERT_EQ(qtModel(*model)->rowCount(), static_cast<int>(c.segments.size()));
    for (std::size_t row = 0; row < c.segments.size(); ++row) {
      EXPECT_EQ(roleAt(*model, static_cast<int>(row), 257).toLongLong(), c.segments[row].first);
      EXPECT_EQ(roleAt(*model, static_cast<int>(row), 258).toLongLong(), c.segments[row].second);
    }
    // Out of range rows give nothing.
    EXPECT_FALSE(roleAt(*model, static_cast<int>(c.segments.size()), 257).isValid());
  }
}

TEST(LoginAccountModelTest, RolesOfProfileRowsAndActionRows) {
  auto model = LoginAccountModel::newModel();
  const auto profile = LoginAccountItem::initItem(0, "Alice", "", "thumb://a", "large://a", "0xkey",
                                                  hashOf({{1, 2}, {3, 4}}), 7, "");
  const auto card = LoginAccountItem::initItem(1, "Bob", "", "", "", "0xbob", hashOf({}), 3, "p");
  const auto add = LoginAccountItem::initItem(2, "LOGIN-ACCOUNTS-LIST-ADD-NEW-USER", "add", "", "",
                                              "", {}, -1, "");
  model->setItems({profile, card, add});

  QAbstractItemModel* qt = qtModel(*model);
  ASSERT_EQ(qt->rowCount(), 3);
  const auto names = qt->roleNames();
  const std::vector<std::pair<int, QByteArray>> expectedRoles = {
      {257, "order"},          {258, "username"},
      {259, "icon"},           {260, "thumbnailImage"},
      {261, "largeImage"},     {262, "keyUid"},
      {263, "colorHash"},      {264, "colorId"},
      {265, "mondrelPairing"}, {266, "mondrelCreatedAccount"}};
  for (const auto& [role, name] : expectedRoles) EXPECT_EQ(names.value(role), name);

  EXPECT_EQ(roleAt(*model, 0, 258).toString(), "Alice");
  EXPECT_EQ(roleAt(*model, 0, 260).toString(), "thumb://a");
  EXPECT_EQ(roleAt(*model, 0, 261).toString(), "large://a");
  EXPECT_EQ(roleAt(*model, 0, 262).toString(), "0xkey");
  EXPECT_EQ(roleAt(*model, 0, 264).toLongLong(), 7);
  EXPECT_FALSE(roleAt(*model, 0, 266).toBool());
  EXPECT_TRUE(roleAt(*model, 1, 266).toBool());
  EXPECT_EQ(roleAt(*model, 2, 257).toLongLong(), 2);
  EXPECT_EQ(roleAt(*model, 2, 259).toString(), "add");
  EXPECT_EQ(roleAt(*model, 2, 264).toLongLong(), -1);

  // The colour hash role wraps the row's own model each time.
  auto* first = roleAt(*model, 0, 263).value<QObject*>();
  auto* second = roleAt(*model, 0, 263).value<QObject*>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, reinterpret_cast<QObject*>(profile.getColorHash()->vptr()));
  // A profile without colour hash still has a (rowless) model and variant.
  ASSERT_NE(card.getColorHash(), nullptr);
  EXPECT_EQ(card.getColorHash()->toJson(), "[]");
  ASSERT_NE(card.getColorHashVariant(), nullptr);

  for (std::int64_t outside : {std::int64_t{-1}, std::int64_t{3}}) {
    const LoginAccountItem empty = model->getItemAtIndex(outside);
    EXPECT_EQ(empty.getKeyUid(), "");
    EXPECT_FALSE(empty.getMondrelCreatedAccount());
    EXPECT_EQ(empty.getColorHash(), nullptr);
  }

  // A copy taken before the list is replaced keeps its values and model.
  const LoginAccountItem kept = model->getItemAtIndex(0);
  model->setItems({});
  EXPECT_EQ(qt->rowCount(), 0);
  EXPECT_FALSE(roleAt(*model, 0, 258).isValid());
  EXPECT_EQ(kept.getName(), "Alice");
  EXPECT_EQ(kept.getColorHash()->toJson(),
            R"([{"segmentLength":1,"colorId":2},{"segmentLength":3,"colorId":4}])");
}

TEST(GeneratedAccountModelTest, RolesOfTheRows) {
  auto model = GeneratedAccountModel::newModel();
  model->setItems({{"id1", "Alias One", "0xaddr", "0x04pub", "0xkeyuid"}});
  const std::vector<std::pair<int, std::string>> roles = {
      {257, "id1"}, {258, "Alias One"}, {259, "0xaddr"}, {260, "0x04pub"}, {261, "0xkeyuid"}};
  for (const auto& [role, value] : roles) {
    EXPECT_EQ(roleAt(*model, 0, role).toString().toStdString(), value) << role;
  }
  EXPECT_EQ(qtModel(*model)->roleNames().value(257), "accountId");
  EXPECT_FALSE(roleAt(*model, 1, 257).isValid());
}

// One progress report as the module passes it on: evaluate, then the total
// (or the removal), then the position.
struct Report {
  std::uint64_t clock;
  std::string entity;
  std::int64_t total;
  std::int64_t position;
};

bool apply(FetchingDataModel& model, const Report& report) {
  if (!model.evaluateWhetherToProcessReceivedData(report.clock, expectedFetchingEntities())) {
    return false;
  }
  if (model.allMessagesLoaded()) return true;
  if (report.total > 0) {
    model.updateTotalMessages(report.entity, report.total);
  } else {
    model.removeSection(report.entity);
  }
  if (report.position > 0) model.receivedMessageAtPosition(report.entity, report.position);
  return true;
}

TEST(FetchingDataModelTest, CompletionNeedsEveryTotalAndEveryMessage) {
  struct Case {
    const char* name;
    std::vector<Report> reports;
    bool allLoaded;
    bool profileLoaded;
    std::int64_t rows;
  };
  const auto everyEntity = [](std::uint64_t clock) {
    std::vector<Report> reports;
    for (const auto& [entity, icon] : expectedFetchingEntities())
      reports.push_back({clock, entity, 1, 1});
    return reports;
  };
  std::vector<Report> lastArrivesLast = everyEntity(5);
  lastArrivesLast.back() = {5, "watchOnlyAccounts", 2, 1};
  lastArrivesLast.push_back({5, "watchOnlyAccounts", 2, 2});
  std::vector<Report> allButOneRemoved;
  for (const auto& [entity, icon] : expectedFetchingEntities()) {
    allButOneRemoved.push_back(entity == "profile" ? Report{3, entity, 1, 1}
                                                   : Report{3, entity, 0, 0});
  }
  const Case cases[] = {
      {.name = "nothing reported",
       .reports = {},
       .allLoaded = false,
       .profileLoaded = false,
       .rows = 6},
      // One empty section says nothing of the others.
      {.name = "one section empty",
       .reports = {{1, "contacts", 0, 0}},
       .allLoaded = false,
       .profileLoaded = false,
       .rows = 5},
      {.name = "profile only",
       .reports = {{1, "profile", 2, 1}, {1, "profile", 2, 2}},
       .allLoaded = false,
       .profileLoaded = true,
       .rows = 6},
      {.name = "every entity, one message each",
       .reports = everyEntity(1),
       .allLoaded = true,
       .profileLoaded = true,
       .rows = 6},
      {.name = "the last message completes",
       .reports = lastArrivesLast,
       .allLoaded = true,
       .profileLoaded = true,
       .rows = 6},
      {.name = "empty sections removed, the rest loaded",
       .reports = allButOneRemoved,
       .allLoaded = true,
       .profileLoaded = true,
       .rows = 1},
      // A repeated total must not grow what is expected.
      {.name = "repeated total",
       .reports = {{1, "profile", 2, 1}, {1, "profile", 2, 2}, {1, "profile", 2, 0}},
       .allLoaded = false,
       .profileLoaded = true,
       .rows = 6},
  };
  for (const Case& c : cases) {
    auto model = FetchingDataModel::newModel();
    model->init(expectedFetchingEntities());
    for (const Report& report : c.reports) (void)apply(*model, report);
    EXPECT_EQ(model->allMessagesLoaded(), c.allLoaded) << c.name;
    EXPECT_EQ(model->isEntityLoaded("profile"), c.profileLoaded) << c.name;
    EXPECT_EQ(model->getCount(), c.rows) << c.name;
    EXPECT_EQ(qtModel(*model)->rowCount(), c.rows) << c.name;
  }
}

TEST(FetchingDataModelTest, ClocksDecideWhatIsCounted) {
  auto model = FetchingDataModel::newModel();
  QSignalSpy counts(qtModel(*model), SIGNAL(countChanged()));
  model->init(expectedFetchingEntities());
  EXPECT_EQ(counts.count(), 1);

  EXPECT_TRUE(apply(*model, {10, "contacts", 0, 0}));  // first clock resets, then removes
  EXPECT_EQ(model->getCount(), 5);
  EXPECT_EQ(model->findIndexForEntity("contacts"), -1);
  EXPECT_FALSE(model->isEntityLoaded("contacts"));

  EXPECT_FALSE(apply(*model, {9, "profile", 1, 1}));  // an older backup is ignored
  EXPECT_EQ(model->items()[0]->totalMessages(), 0);

  EXPECT_TRUE(apply(*model, {10, "profile", 1, 1}));  // same backup: counted, no reset
  EXPECT_EQ(model->getCount(), 5);
  EXPECT_TRUE(model->isEntityLoaded("profile"));

  // A newer backup (compared unsigned) brings every row back.
  const std::uint64_t big = std::uint64_t{1} << 63;
  EXPECT_TRUE(apply(*model, {big, "settings", 3, 1}));
  EXPECT_EQ(model->getCount(), 6);
  EXPECT_FALSE(model->isEntityLoaded("profile"));
  EXPECT_EQ(model->lastKnownBackedUpMsgClock(), big);

  // init alone keeps the clock.
  model->init(expectedFetchingEntities());
  EXPECT_FALSE(apply(*model, {10, "profile", 1, 1}));
  EXPECT_TRUE(apply(*model, {big, "profile", 1, 1}));
  EXPECT_TRUE(model->isEntityLoaded("profile"));
}

TEST(FetchingDataModelTest, PositionsAndUnknownEntities) {
  auto model = FetchingDataModel::newModel();
  model->init(expectedFetchingEntities());
  model->updateTotalMessages("profile", 3);
  QSignalSpy changes(qtModel(*model), &QAbstractItemModel::dataChanged);
  const std::int64_t positions[] = {0, -1, 4, 2, 2};
  for (std::int64_t position : positions) model->receivedMessageAtPosition("profile", position);
  EXPECT_EQ(changes.count(), 5);  // every mark is announced, also those that change nothing
  EXPECT_EQ(model->items()[0]->loadedMessages(), 1);

  for (const char* unknown : {"Profile", "nothing"}) {
    model->receivedMessageAtPosition(unknown, 1);
    model->updateTotalMessages(unknown, 1);
    model->removeSection(unknown);
  }
  EXPECT_EQ(changes.count(), 5);
  EXPECT_EQ(model->getCount(), 6);

  // A total that shrinks drops the marks beyond it.
  model->receivedMessageAtPosition("profile", 3);
  model->updateTotalMessages("profile", 2);
  EXPECT_EQ(model->items()[0]->loadedMessages(), 1);
  EXPECT_EQ(roleAt(*model, 0, 259).toLongLong(), 1);
  EXPECT_EQ(roleAt(*model, 0, 260).toLongLong(), 2);
}

}  // namespace
}  // namespace velkor::startup::test
