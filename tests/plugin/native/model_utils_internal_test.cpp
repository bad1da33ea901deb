/*
 * Checks how ModelUtilsInternal looks up roles and reads rows, using a small model of two rows
 * with named roles. The tests go from valid names and rows, through a row past the end, to a null
 * model. They pin what a failed lookup gives back: -1 for a role, an invalid QVariant for a single
 * value, and an empty container where there is no model.
 */
#include "native/model_utils_internal.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace {

constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kAgeRole = Qt::UserRole + 2;

class People : public QStandardItemModel {
 public:
  People() {
    for (const auto& [name, age] : {std::pair{"Ann", 31}, std::pair{"Bob", 25}}) {
      auto* item = new QStandardItem();
      item->setData(QString::fromUtf8(name), kNameRole);
      item->setData(age, kAgeRole);
      // The model takes ownership of the item.
      appendRow(item);
    }
  }
  // Replaces the standard role names rather than adding to them, so the tests can expect exactly
  // two.
  QHash<int, QByteArray> roleNames() const override {
    return {{kNameRole, "name"}, {kAgeRole, "age"}};
  }
};

TEST(ModelUtilsInternalTest, ReadsRolesAndRows) {
  People model;
  const ModelUtilsInternal utils;
  EXPECT_EQ(utils.roleByName(&model, QStringLiteral("age")), kAgeRole);
  EXPECT_EQ(utils.roleByName(&model, QStringLiteral("height")), -1);
  QStringList names = utils.roleNames(&model);
  // Role names are kept in a QHash, which has no fixed order.
  names.sort();
  EXPECT_EQ(names, (QStringList{QStringLiteral("age"), QStringLiteral("name")}));
  const QVariantMap row = utils.get(&model, 1);
  EXPECT_EQ(row.value(QStringLiteral("name")).toString(), QStringLiteral("Bob"));
  EXPECT_EQ(row.value(QStringLiteral("age")).toInt(), 25);
  EXPECT_EQ(utils.get(&model, 0, QStringLiteral("name")).toString(), QStringLiteral("Ann"));
  EXPECT_FALSE(utils.get(&model, 0, QStringLiteral("height")).isValid());
}

TEST(ModelUtilsInternalTest, RowOutsideGivesInvalidValuesUnderEveryKey) {
  People model;
  const ModelUtilsInternal utils;
  const QVariantMap row = utils.get(&model, 7);
  // Row 7 of two still gives both keys, unlike the empty map for a null model.
  EXPECT_EQ(row.size(), 2);
  EXPECT_FALSE(row.value(QStringLiteral("name")).isValid());
  EXPECT_FALSE(utils.get(&model, 7, QStringLiteral("name")).isValid());
}

TEST(ModelUtilsInternalTest, NoModelReadsAsEmpty) {
  const ModelUtilsInternal utils;
  EXPECT_EQ(utils.roleByName(nullptr, QStringLiteral("name")), -1);
  EXPECT_TRUE(utils.roleNames(nullptr).isEmpty());
  EXPECT_TRUE(utils.get(nullptr, 0).isEmpty());
  EXPECT_FALSE(utils.get(nullptr, 0, QStringLiteral("name")).isValid());
}

}  // namespace
