/*
 * Checks the list of social links: how stored links become items, and how edits, moves and refills
 * are announced. The fixture adds row moves to ModelLog's list, so they are compared in order with
 * the other notifications. Items are found by uuid, moves go by row index.
 */
#include "app/modules/shared_models/social_links_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <regex>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// Joins the texts in row order, so "abc" turning into "bca" shows a move at a glance.
std::string texts(const SocialLinksModel& model) {
  std::string out;
  for (const auto& item : model.items()) out += item.text;
  return out;
}

class SocialLinksModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(
        qtModel(*model), &QAbstractItemModel::rowsMoved, &context_,
        [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
          // `to` is Qt's destination row, counted while the moved row is still in its old place.
          log.lines.push_back("move " + std::to_string(first) + " to " + std::to_string(to));
        });
  }
  void fillAbc() {
    model->setItems({initSocialLinkItem("a", "u", SocialLinkType::Custom, "link"),
                     initSocialLinkItem("b", "u", SocialLinkType::Custom, "link"),
                     initSocialLinkItem("c", "u", SocialLinkType::Custom, "link")});
    log.take();
  }

  std::shared_ptr<SocialLinksModel> model = SocialLinksModel::newSocialLinksModel();
  ModelLog log{*model};
  QObject context_;
};

TEST(SocialLinkItemTest, KindsAndFreshUuids) {
  struct Case {
    const char* text;
    SocialLinkType type;
  };
  // Only the exact spelling gives a special kind: a capital letter or a hyphen in place of the
  // underscore falls back to Custom, as does empty text.
  for (const Case& c :
       {Case{"__telegram", SocialLinkType::Telegram},
        Case{"__personal_site", SocialLinkType::PersonalSite},
        Case{"__Twitter", SocialLinkType::Custom}, Case{"__personal-site", SocialLinkType::Custom},
        Case{"github", SocialLinkType::Custom}, Case{"", SocialLinkType::Custom}}) {
    EXPECT_EQ(textToType(c.text), c.type) << c.text;
  }
  const std::vector<common::SocialLink> stored = {{"__github", "https://g", "github"},
                                                  {"blog", "https://b", "link"}};
  const auto first = toSocialLinkItems(stored);
  const auto second = toSocialLinkItems(stored);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].linkType, SocialLinkType::Github);
  EXPECT_EQ(first[1].icon, "link");
  // The stored links are the same, but each conversion gives its items new uuids, so the lists
  // differ.
  EXPECT_NE(first, second);
  // The form of a version 4 UUID: the third group starts with 4, the fourth with 8, 9, a or b.
  const std::regex v4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(first[0].uuid, v4)) << first[0].uuid;
}

TEST_F(SocialLinksModelTest, EditsAnnounceExactlyWhatChanged) {
  const SocialLinkItem item =
      initSocialLinkItem("Blog", "HTTPS://Example.org", SocialLinkType::Custom, "link");
  model->appendItem(item);
  model->appendItem(item);  // an equal row is a second row
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count", "ins 1 1", "count"}));
  // Case is ignored in both text and address, but a trailing slash makes a different link.
  EXPECT_TRUE(model->containsSocialLink("blog", "https://example.org"));
  EXPECT_FALSE(model->containsSocialLink("blog", "https://example.org/"));
  // The values are the ones already held, so nothing changes and the answer is false.
  EXPECT_FALSE(model->updateItem(item.uuid, "Blog", "HTTPS://Example.org"));
  EXPECT_TRUE(model->updateItem(item.uuid, "Blog", "https://new"));
  EXPECT_EQ(log.take(), (Lines{"data 0 259"}));
  // The second row has the same uuid and still the old values.
  EXPECT_TRUE(model->updateItem(item.uuid, "Blog", "https://new"));
  EXPECT_EQ(log.take(), (Lines{"data 1 259"}));
  EXPECT_FALSE(model->updateItem(item.uuid.substr(1), "x", "y"));
  EXPECT_FALSE(model->removeItem("nothing"));
  EXPECT_TRUE(log.take().empty());
  // Two rows share this uuid; only the first is removed.
  EXPECT_TRUE(model->removeItem(item.uuid));
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "count"}));
  EXPECT_EQ(model->getCount(), 1);
  EXPECT_EQ(roleAt(*model, 0, 260).toLongLong(), 0);
  EXPECT_FALSE(roleAt(*model, 0, 262).isValid());
}

TEST_F(SocialLinksModelTest, MovesFollowTheListModelRule) {
  fillAbc();
  EXPECT_TRUE(model->moveItem(0, 2));
  EXPECT_EQ(texts(*model), "bca");
  // Moving down, Qt counts the destination before the row is taken out: final index 2 is announced
  // as 3. Moving up needs no such shift.
  EXPECT_EQ(log.take(), (Lines{"move 0 to 3"}));
  fillAbc();
  EXPECT_TRUE(model->moveItem(2, 0));
  EXPECT_EQ(texts(*model), "cab");
  EXPECT_EQ(log.take(), (Lines{"move 2 to 0"}));
  fillAbc();
  // Targets or sources outside 0 to 2, and a move onto itself, are refused without a signal.
  EXPECT_FALSE(model->moveItem(0, 3));
  EXPECT_FALSE(model->moveItem(-1, 1));
  EXPECT_FALSE(model->moveItem(3, 1));
  EXPECT_FALSE(model->moveItem(1, 1));
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(texts(*model), "abc");
  // Setting the rows the model already holds is still a full reset with a count signal.
  model->setItems(model->items());
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

}  // namespace
}  // namespace velkor::shared_models::test
