/*
 * Checks the list of sections, the value type of its rows and the object that mirrors the active
 * section. Rows are SectionItem values: copies have flags of their own but share their member
 * models, and several tests rest on that difference. The fixture writes ModelLog's lines and two
 * more model signals into one list, so the order of all notifications can be compared. Expected
 * lines name the kind of change, the rows and then the role numbers.
 */
#include "app/modules/shared_models/section_model.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/section_details.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// Hears the two signals of the sections list that ModelLog does not.
class SectionSignals : public qml::Bridged<SectionSignals> {
 public:
  // Built once, on first use, and shared by all instances. The slot names here are the ones
  // SetUp() connects to by text, so both have to change together.
  static const qml::BridgedType<SectionSignals>& bridgedType() {
    using B = qml::BridgedType<SectionSignals>;
    static const B type{"SectionSignals",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onVisibility", &SectionSignals::onVisibility),
                         B::slot("onMentions", &SectionSignals::onMentions),
                         B::slot("onDetails", &SectionSignals::onDetails, {"name"})},
                        {}};
    return type;
  }
  void onVisibility() { lines->push_back("visibility"); }
  void onMentions() { lines->push_back("mentions"); }
  void onDetails(std::string name) { lines->push_back(name); }
  // Not owned. It must point at a living list before the first signal arrives, because the slots
  // use it without a check.
  std::vector<std::string>* lines = nullptr;
};

// Fills the long argument list with fixed values so that tests vary only a few. The flag in front
// of `mentions` follows from it: 3 gives true and 3, 0 gives false and 0.
SectionItem section(const std::string& id, SectionType type, bool enabled = true,
                    std::int64_t mentions = 0, std::vector<MemberItemPtr> members = {},
                    std::vector<MemberItemPtr> banned = {}) {
  return initItem(id, type, "name " + id, MemberRole::Owner, "d", "i", "o", "img", "banner", "icon",
                  "#fff", "[\"a\"]", mentions > 0, mentions, false, enabled, false, true, false,
                  true, false, true, 2, false, false, members, {}, true, false, banned, {}, {},
                  true, {});
}

class SectionModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before connecting, so no slot can run while the pointer is still null. Direct
    // connections run the slot inside the emit, which keeps these lines in their true place among
    // those of ModelLog.
    signals_->lines = &log.lines;
    qml::signalConnect(model->vptr(), "sectionVisibilityUpdated()", signals_->vptr(),
                       "onVisibility()", qml::ConnectionType::Direct);
    qml::signalConnect(model->vptr(), "notificationsCountChanged()", signals_->vptr(),
                       "onMentions()", qml::ConnectionType::Direct);
  }
  void fill(const std::vector<SectionItem>& rows) {
    for (const auto& row : rows) model->addItem(row);
    // Drops the lines of the filling, so a test starts with an empty log.
    log.take();
  }

  SectionModelPtr model = SectionModel::newModel();
  ModelLog log{*model};
  std::shared_ptr<SectionSignals> signals_ = qml::makeBridged<SectionSignals>();
};

TEST_F(SectionModelTest, NewModelAnswersNeutrally) {
  EXPECT_EQ(model->getCount(), 0);
  // An unknown id gives an empty item, not an error. Callers must ask isEmpty(), since its type
  // reads as Chat like that of a real section, and its member model is null.
  EXPECT_TRUE(model->getItemById("x").isEmpty());
  EXPECT_EQ(model->getItemById("x").sectionType(), SectionType::Chat);
  EXPECT_EQ(model->getItemById("x").members(), nullptr);
  EXPECT_EQ(model->getItemIndex("x"), -1);
  EXPECT_EQ(model->allMentionsCount(), 0);
  EXPECT_EQ(model->getSectionByIdJson("x"), "");
  // Numbers that fit no section type answer false.
  EXPECT_FALSE(model->getItemEnabledBySectionType(-1));
  EXPECT_FALSE(model->getItemEnabledBySectionType(42));
  // Changes aimed at an unknown id leave the model as it is and announce nothing.
  model->removeItem("x");
  model->editItem(section("x", SectionType::Wallet));
  model->updateNotifications("x", true, 3);
  model->setMuted("x", true);
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model->roleNames().size(), 35u);
  EXPECT_EQ(model->roleNames().at(291), "amIBanned");
  EXPECT_EQ(model->roleNames().at(273), "joined");
}

TEST_F(SectionModelTest, AddKeepsIdsUniqueAndInsertsWhereAsked) {
  fill({section("a", SectionType::Wallet)});
  // The id is already present, so the second section is dropped: no signal, and the row keeps its
  // Wallet type.
  model->addItem(section("a", SectionType::Browser));
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model->getItemById("a").sectionType(), SectionType::Wallet);
  // Position 1 equals the count and appends; position 0 then pushes the others down. The order is
  // now b, a, c, and removing a puts c at row 1.
  model->addItem(section("c", SectionType::Browser), 1);
  model->addItem(section("b", SectionType::Browser), 0);
  EXPECT_EQ(log.take(), (Lines{"ins 1 1", "count", "ins 0 0", "count"}));
  EXPECT_EQ(model->getItemIndex("b"), 0);
  EXPECT_EQ(model->getItemIndex("a"), 1);
  model->removeItem("a");
  EXPECT_EQ(log.take(), (Lines{"rem 1 1", "count"}));
  EXPECT_EQ(model->getItemIndex("c"), 1);
  EXPECT_FALSE(roleAt(*model, 2, 257).isValid());
  EXPECT_EQ(roleAt(*model, 1, 257).toString().toStdString(), "c");
  EXPECT_EQ(roleAt(*model, 1, 279).toLongLong(), 2);
}

TEST_F(SectionModelTest, EditAnnouncesEveryRoleItReplaces) {
  fill({section("a", SectionType::Community)});
  model->setActiveSection("a");
  log.take();
  // The edit replaces the whole record, including the active flag that was set above, so the row
  // ends up inactive.
  SectionItem edited = section("a", SectionType::Community);  // not active
  model->editItem(edited);
  const Lines lines = log.take();
  ASSERT_EQ(lines.size(), 1u);
  // One signal names all 35 roles, 257 to 291, each once. The comparison is on text, so the order
  // of the roles counts too.
  EXPECT_EQ(lines[0],
            "data 0 259 260 261 262 263 264 265 266 267 268 269 270 275 276 273 274 281 282 283 "
            "284 285 286 287 288 289 290 291 257 258 271 272 277 278 279 280");
  EXPECT_FALSE(model->getItemById("a").active());
}

TEST_F(SectionModelTest, ActiveSectionIsAnnouncedOnClearAndSet) {
  fill({section("a", SectionType::Wallet), section("b", SectionType::Browser)});
  model->setActiveSection("a");
  model->setActiveSection("a");
  model->setActiveSection("nothing");
  // The first call sets a, the second clears and sets it again, and the third only clears it, as
  // no row has that id: 1 + 2 + 1 lines, all for row 0. No section is active afterwards.
  EXPECT_EQ(log.take(), (Lines{"data 0 271", "data 0 271", "data 0 271", "data 0 271"}));
  EXPECT_FALSE(model->getItemById("a").active());
}

TEST_F(SectionModelTest, EnablingCommunitiesIsOneRange) {
  fill({section("p", SectionType::Chat), section("s", SectionType::ProfileSettings),
        section("c1", SectionType::Community), section("w", SectionType::Wallet),
        section("x", SectionType::Browser), section("c2", SectionType::Community)});
  // The communities are rows 2 and 5. They are announced as one range from first to last, which
  // also covers the untouched rows 3 and 4.
  model->disableSection(SectionType::Community);
  // No row has this type, so no data line appears, but the visibility signal is still sent.
  model->disableSection(SectionType::NodeManagement);
  // The wallet was enabled all along. Enabling announces its row without comparing.
  model->enableSection(SectionType::Wallet);
  EXPECT_EQ(log.take(),
            (Lines{"data 2-5 272", "visibility", "visibility", "data 3 272", "visibility"}));
  EXPECT_FALSE(model->getItemById("c2").enabled());
  EXPECT_TRUE(model->getItemById("w").enabled());
}

TEST_F(SectionModelTest, NthEnabledAndMentions) {
  fill({section("A", SectionType::Chat, false, 2), section("B", SectionType::Community, true, 3),
        section("C", SectionType::ProfileSettings, true, 1)});
  // Counts only enabled rows: A is disabled, so number 0 is B. Numbers outside the range give an
  // empty item.
  EXPECT_EQ(model->getNthEnabledItem(0).id(), "B");
  EXPECT_EQ(model->getNthEnabledItem(1).id(), "C");
  EXPECT_TRUE(model->getNthEnabledItem(2).isEmpty());
  EXPECT_TRUE(model->getNthEnabledItem(-1).isEmpty());
  // 2 + 3: the disabled A counts, while the 1 of the profile settings section is left out. With B
  // at 7 the sum becomes 2 + 7 = 9.
  EXPECT_EQ(model->allMentionsCount(), 5);
  model->updateNotifications("B", true, 7);
  EXPECT_EQ(log.take(), (Lines{"data 1 269 270", "mentions"}));
  EXPECT_EQ(model->allMentionsCount(), 9);
  model->setMuted("C", true);
  EXPECT_EQ(log.take(), (Lines{"data 2 281"}));
}

TEST_F(SectionModelTest, JsonOfARow) {
  fill({section(
      "c", SectionType::Community, true, 0,
      {initMemberItem("1"), initMemberItem("2"), initMemberItem("3"), initMemberItem("4")})});
  const std::string text = model->getSectionByIdJson("c");
  // rfind with start 0 can match only at the beginning, so this tests that "id" is the first key
  // of the text.
  EXPECT_EQ(text.rfind("{\"id\":\"c\"", 0), 0u) << text;
  const auto json = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(json.size(), 26u);
  EXPECT_EQ(json["nbMembers"], 4);
  EXPECT_FALSE(json.contains("sectionType"));
  // The tags stay a string that itself holds JSON; they are not unfolded into an array.
  EXPECT_EQ(json["tags"], "[\"a\"]");
  EXPECT_EQ(text.find("\": "), std::string::npos);  // compact
}

TEST_F(SectionModelTest, CopiesShareModelsButNotFlags) {
  // amIBanned() depends on the user's own key, so the profile has to hold "0xme" before it is
  // asked.
  global::GlobalSingleton::userProfile().setFixedData("me", "uid", "0xme", false);
  const std::vector<MemberItemPtr> none;
  SectionItem a = section("c", SectionType::Community, true, 0,
                          {initMemberItem("k", "Kim"), initMemberItem("l")});
  SectionItem b = a;
  // The members went in as k, l. Changed through b, the order reads l, k through a, which shows
  // that both copies use one member model.
  b.setOnlineDuduveForMember("k", OnlineDuduve::Online);
  EXPECT_EQ(a.members()->getItemIds(), (std::vector<std::string>{"l", "k"}));
  b.setActive(true);
  EXPECT_FALSE(a.active());
  EXPECT_FALSE(a.amIBanned());
  a.bannedMembers()->addItem(initMemberItem("0xme"));
  EXPECT_TRUE(b.amIBanned());
  // Being in the banned list does not make someone a member: hasMember() looks at the members
  // alone.
  EXPECT_FALSE(a.hasMember("0xme"));
  EXPECT_TRUE(a.hasMember("k"));
  SectionItem empty;
  EXPECT_FALSE(empty.amIBanned());
  EXPECT_FALSE(empty.hasMember("k"));
  empty.setOnlineDuduveForMember("k", OnlineDuduve::Online);  // nothing to change
}

TEST(SectionDetailsTest, MirrorsTheHeldRowAndSharesItsModels) {
  auto details = SectionDetails::newActiveSection();
  // In declaration order; they are emitted in another.
  const auto recorder = SignalRecorder::watch(
      *details,
      {"membersChanged", "bannedMembersChanged", "pendingRequestsToJoinChanged",
       "pendingMemberRequestsChanged", "declinedMemberRequestsChanged", "communityTokensChanged"});
  EXPECT_EQ(details->getId(), "");
  EXPECT_EQ(details->getSectionType(), 0);
  EXPECT_FALSE(details->canJoin());
  // Without a section the property is still a valid value holding an empty string, not an invalid
  // one.
  EXPECT_EQ(details->members().stringVal(), "");
  EXPECT_TRUE(details->members().isValid());
  EXPECT_FALSE(details->hasMember(""));
  // No section is held yet, so there is no member model to update and the call has to pass without
  // effect.
  details->setOnlineDuduveForMember("k", OnlineDuduve::Online);

  auto model = SectionModel::newModel();
  model->addItem(section("c", SectionType::Community, true, 0,
                         {initMemberItem("k"), initMemberItem("l")}, {initMemberItem("b")}));
  details->setActiveSectionData(model->getItemById("c"));
  details->setActiveSectionData(model->getItemById("c"));
  // The same record stored twice announces the six models twice.
  const std::vector<std::string> once = {"membersChanged",
                                         "bannedMembersChanged",
                                         "pendingMemberRequestsChanged",
                                         "declinedMemberRequestsChanged",
                                         "pendingRequestsToJoinChanged",
                                         "communityTokensChanged"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(recorder->take(), twice);
  // The same pointer, not an equal copy. That is why the status set through `details` below shows
  // up in the model's row.
  EXPECT_EQ(details->item().members(), model->getItemById("c").members());
  details->setOnlineDuduveForMember("k", OnlineDuduve::Online);
  EXPECT_EQ(model->getItemById("c").members()->getItemIds(), (std::vector<std::string>{"l", "k"}));
  EXPECT_FALSE(details->hasMember("b"));
  EXPECT_TRUE(details->hasMember("k"));
  EXPECT_EQ(details->getName(), "name c");
  EXPECT_EQ(details->getNotificationCount(), 0);
}

}  // namespace
}  // namespace velkor::shared_models::test
