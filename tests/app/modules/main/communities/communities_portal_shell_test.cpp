// The communities portal in the logged-in app: the community events reach
// its lists, its view keeps the contract QML reads, and the import states.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/boot/display_picture.h"
#include "app/modules/main/communities/module.h"
#include "app/modules/main/module.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"
#include "app_service/service/community/community_events.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using communities::CommunitiesModule;
using communities::CommunitiesView;
using communities::CuratedCommunityModel;
using Lines = std::vector<std::string>;

// Hears the portal view's signals that carry values, as short lines.
class PortalSignals : public qml::Bridged<PortalSignals> {
 public:
  // Describes the class to the meta-object system: its parent's meta-object, the slots with their
  // argument names, and empty lists for the rest. The slot names given here are the ones watch()
  // connects to by text, so a renamed slot has to change in both places.
  static const qml::BridgedType<PortalSignals>& bridgedType() {
    using B = qml::BridgedType<PortalSignals>;
    // A function-local static, so the description is built on the first call and then shared by
    // all instances.
    static const B type{"PortalSignals",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onAdded", &PortalSignals::onAdded, {"id"}),
                         B::slot("onChanged", &PortalSignals::onChanged, {"id"}),
                         B::slot("onAccess", &PortalSignals::onAccess, {"id"}),
                         B::slot("onImport", &PortalSignals::onImport, {"id", "state", "error"})},
                        {}};
    return type;
  }
  void onAdded(std::string id) { lines.push_back("added " + id); }
  void onChanged(std::string id) { lines.push_back("changed " + id); }
  void onAccess(std::string id) { lines.push_back("access " + id); }
  // The error comes last after a space, so an import state without an error leaves a trailing
  // blank: id "0xc2", state 0 and no error give "import [0xc2] 0 ". The brackets keep an empty id
  // visible as "[]".
  void onImport(std::string id, std::int64_t state, std::string error) {
    lines.push_back("import [" + id + "] " + std::to_string(state) + " " + error);
  }
  // Connects the four signals by their text signatures, which have to match the view's
  // declarations exactly. The state is an int in the signature although onImport receives it as a
  // 64-bit integer.
  void watch(const qml::QObject& view) {
    const auto connect = [&](const char* signal, const char* slot) {
      // A direct connection runs the slot inside the emit, so a test can call take() straight
      // after sending an event, without turning the event loop.
      qml::signalConnect(view.vptr(), signal, vptr(), slot, qml::ConnectionType::Direct);
    };
    connect("communityAdded(QString)", "onAdded(QString)");
    connect("communityChanged(QString)", "onChanged(QString)");
    connect("communityAccessRequested(QString)", "onAccess(QString)");
    connect("importingCommunityStateChanged(QString,int,QString)", "onImport(QString,int,QString)");
  }
  // Hands over the lines and leaves the list empty, so the next take() returns just what was heard
  // since this one. Tests rely on this to check one step at a time.
  Lines take() {
    Lines out;
    out.swap(lines);
    return out;
  }
  Lines lines;
};

// Builds a community whose texts follow from its id and name, so expected values can be worked
// out: "0xc1" gets the thumbnail "thumb-0xc1", which the details check reads back. Fields not set
// here keep their defaults, including the empty map of permissions and the featured flag.
community::CommunityDto communityNamed(const std::string& id, const std::string& name) {
  community::CommunityDto community;
  community.id = id;
  community.name = name;
  community.description = "About " + name;
  community.color = "#4360df";
  community.images.thumbnail = "thumb-" + id;
  return community;
}

// Runs the logged-in app and plays the service's part: the emit helpers put events on the app's
// own bus, and the tests then read the portal's view, its models and the signals recorded by
// signals_.
class CommunitiesPortalTest : public AppControllerTest {
 protected:
  // The order matters: portal() goes through the controller's main module, so the app is started
  // and logged in before the recorder is attached. Signals sent before the last line are not
  // recorded.
  void SetUp() override {
    AppControllerTest::SetUp();
    (void)startAndLogIn();
    signals_->watch(portal().view());
  }

  // Looks the portal up anew at each call instead of keeping a reference. The cast to a reference
  // throws std::bad_cast if the main module is of another type, so a wrong setup ends the test
  // instead of going on with a bad pointer.
  CommunitiesModule& portal() {
    return dynamic_cast<main_module::Module&>(controller_->mainModule()).communitiesModule();
  }
  // Sends an event about a single community. The error is empty unless given; for the imported
  // event that is the difference between a row being added and a failure being reported.
  void emitCommunity(const core::Event<community::CommunityArgs>& event,
                     const community::CommunityDto& community, const std::string& error = {}) {
    auto args = std::make_shared<community::CommunityArgs>();
    args->community = community;
    args->error = error;
    foundation_->events().emit(event, args);
  }
  // Sends an event about several communities at once. The list is taken by value and moved into
  // the arguments, so callers can pass a braced list or keep their own copy.
  void emitCommunities(const core::Event<community::CommunitiesArgs>& event,
                       std::vector<community::CommunityDto> list) {
    auto args = std::make_shared<community::CommunitiesArgs>();
    args->communities = std::move(list);
    foundation_->events().emit(event, args);
  }
  // Sends an import progress report for the community "0xd1" without tasks. The error and warning
  // counts are fixed at 1 and 2, different from each other and from zero, so swapped or dropped
  // counts show up in the checks.
  void emitProgress(double progress, bool stopped) {
    auto args = std::make_shared<community::DiscordImportProgressArgs>();
    args->communityId = "0xd1";
    args->communityName = "Imported";
    args->progress = progress;
    args->stopped = stopped;
    args->errorsCount = 1;
    args->warningsCount = 2;
    foundation_->events().emit(community::kEventDiscordCommunityImportProgress, args);
  }
  // Counts the rows instead of looking one up, because a lookup by id gives one item back even
  // when the id is there twice. A duplicate makes this return 2.
  int rowsOf(const std::string& id) {
    int rows = 0;
    for (const auto& item : portal().view().model().items()) rows += item.id() == id ? 1 : 0;
    return rows;
  }

  // GoogleTest builds a new fixture object for each test, so the recorder starts out empty every
  // time.
  std::shared_ptr<PortalSignals> signals_ = qml::makeBridged<PortalSignals>();
};

TEST_F(CommunitiesPortalTest, QmlReadsTheViewWithItsPropertiesInOrder) {
  // Fetches the object through the QML context, the way QML finds it, not through portal(). A view
  // that was registered under another name would come back null here.
  QObject* view = qtEngine().rootContext()->contextProperty("communitiesModule").value<QObject*>();
  ASSERT_NE(view, nullptr);
  EXPECT_STREQ(view->metaObject()->className(), "View");
  std::vector<std::string> names;
  const QMetaObject* meta = view->metaObject();
  // Starts at propertyOffset() to leave out inherited properties such as QObject's objectName. The
  // index order is the declaration order, so the comparison fails for a moved property as well as
  // for a missing or added one.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    names.emplace_back(meta->property(i).name());
  }
  EXPECT_EQ(names, (Lines{"discordOldestMessageTimestamp",
                          "downloadingCommunityHistoryArchives",
                          "discordImportHasCommunityImage",
                          "discordImportWarningsCount",
                          "discordImportErrorsCount",
                          "discordImportProgress",
                          "discordImportInProgress",
                          "discordImportCancelled",
                          "discordImportProgressStopped",
                          "discordImportProgressTotalChunksCount",
                          "discordImportProgressCurrentChunk",
                          "tags",
                          "model",
                          "curatedCommunities",
                          "curatedCommunitiesLoading",
                          "discordFileList",
                          "discordCategories",
                          "discordChannels",
                          "discordImportTasks",
                          "discordDataExtractionInProgress",
                          "discordImportCommunityId",
                          "discordImportCommunityImage",
                          "discordImportCommunityName",
                          "discordGuildName",
                          "discordGuildIcon",
                          "discordGuildCommunityId",
                          "discordGuildCommunityName",
                          "tokenList",
                          "collectiblesModel"}));
  // The lists never change their object and have no notify signal.
  EXPECT_FALSE(meta->property(meta->indexOfProperty("model")).hasNotifySignal());
  // Two reads have to give the same pointer. A getter that built a new wrapper at each read would
  // break QML views bound to the property, since there is no notify signal to tell them.
  EXPECT_EQ(view->property("model").value<QObject*>(), view->property("model").value<QObject*>());
  // The conversion gives null when the object is not an item model, so this checks the type as
  // well as the presence.
  EXPECT_NE(view->property("model").value<QAbstractItemModel*>(), nullptr);
  EXPECT_NE(view->property("curatedCommunities").value<QAbstractItemModel*>(), nullptr);
  // Logging in alone has to load the portal; nothing in this test calls load().
  EXPECT_TRUE(portal().isLoaded());
}

TEST_F(CommunitiesPortalTest, TheWizardIsDrivenFromQmlThroughTheViewsSlots) {
  // Sets two files, one with a comma in its name, then removes the other. JSON keeps "/x/a,1.json"
  // whole, where a list joined by commas would split it in two. What remains is one file,
  // selected, with no selected channel, no category and no task row: "1 1 false 0 0".
  QQmlExpression expression(qtEngine().rootContext(), nullptr,
                            "communitiesModule.setFileListItems(JSON.stringify([\"/x/a,1.json\", "
                            "\"/x/b.json\"])); "
                            "communitiesModule.removeFileListItem(\"/x/b.json\"); "
                            "[communitiesModule.discordFileList.count, "
                            "communitiesModule.discordFileList.selectedCount, "
                            "communitiesModule.discordChannels.hasSelectedItems, "
                            "communitiesModule.discordCategories.count, "
                            "communitiesModule.discordImportTasks.rowCount()].join(\" \")");
  // Errors in the script do not throw; they are kept in the expression. So hasError() is asked
  // after evaluate() and before the answer is used, and the script's message goes into the test
  // output.
  const QVariant answer = expression.evaluate();
  ASSERT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
  EXPECT_EQ(answer.toString().toStdString(), "1 1 false 0 0");
  EXPECT_EQ(portal().view().discordFileListModel().items().front().getFilePath(), "/x/a,1.json");

  // The wizard's slots among their neighbours, in the order QML's
  // meta-object lists them.
  const Lines expected{"getCuratedCommunitiesLoading",
                       "getDiscordFileListModel",
                       "getDiscordCategoriesModel",
                       "getDiscordChannelsModel",
                       "getDiscordImportTasksModel",
                       "createCommunity",
                       "clearFileList",
                       "clearDiscordCategoriesAndChannels",
                       "resetDiscordImport",
                       "requestImportDiscordCommunity",
                       "isMemberOfCommunity",
                       "removeFileListItem",
                       "setFileListItems",
                       "requestExtractDiscordChannelsAndCategories",
                       "requestCancelDiscordCommunityImport",
                       "toggleDiscordCategory",
                       "toggleDiscordChannel",
                       "getTokenListModel"};
  const QMetaObject* meta = qtEngine()
                                .rootContext()
                                ->contextProperty("communitiesModule")
                                .value<QObject*>()
                                ->metaObject();
  Lines wizardSlots;
  int slotCount = 0;
  // Starts at methodOffset() so that inherited slots such as deleteLater are not counted, and
  // skips methods that are not slots, signals among them.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() != QMetaMethod::Slot) continue;
    ++slotCount;
    const std::string name = method.name().toStdString();
    // Names are collected in meta-object order and slots outside the list are passed over. The
    // comparison below therefore checks presence and relative order, and still holds when an
    // unrelated slot is declared between two of these. The total count is what notices such an
    // addition.
    if (std::find(expected.begin(), expected.end(), name) != expected.end()) {
      wizardSlots.push_back(name);
    }
  }
  EXPECT_EQ(wizardSlots, expected);
  // The view's slots: the portal's own, the wizard's way to stop a files'
  // check and the rest added since.
  EXPECT_EQ(slotCount, 67);
}

TEST_F(CommunitiesPortalTest, AnExtractionResultFillsTheWizardAndMarksFaultyFiles) {
  // Goes through one round of extraction: the files are set, the request switches the in-progress
  // flag on, and the result event sent by hand fills the models and switches it off.
  CommunitiesView& view = portal().view();
  view.setFileListItems(R"(["/x/a.json","/x/bad.json","/x/b.json"])");
  view.requestExtractDiscordChannelsAndCategories();
  EXPECT_TRUE(view.getDiscordDataExtractionInProgress());
  // A stale channel from an earlier round goes.
  view.discordChannelsModel().addItem(
      communities::initDiscordChannelItem("old", "k0", "old", "", "/x/old.json", true));

  // The result is built by hand. The second channel has an empty category id, and it must still
  // get a row.
  auto args = std::make_shared<community::DiscordCategoriesAndChannelsArgs>();
  args->categories = {{"k1", "Text"}};
  // The last member of each channel is its list of file paths, empty at first. The first channel
  // gets two paths further down; the second keeps the empty list, and allFilePaths() then falls
  // back to its single path, "/x/b.json".
  args->channels = {{"c1", "k1", "general", "Anything", "/x/a.json", {}},
                    {"c2", "", "loose", "", "/x/b.json", {}}};
  args->oldestMessageTimestamp = 1672531200;
  // One error belongs to a file in the list, the other to "/x/gone.json", which was not set. The
  // second adds no row, so the list still has three files, while the error count of 2 is shown as
  // reported.
  args->errors = {{"/x/bad.json", {3, "not a JSON export file"}}, {"/x/gone.json", {3, "gone"}}};
  args->errorsCount = 2;
  // The first channel came in two parts.
  args->channels[0].filePaths = {"/x/a.json", "/x/a2.json"};
  args->guildName = "Server";
  args->guildIcon = "file:///x/icon.png";
  // Both recorders are attached after the stale channel went in, so its insertion is not part of
  // what they log.
  shared_models::test::ModelLog channelLog(view.discordChannelsModel());
  auto heard = shared_models::test::SignalRecorder::watch(view.discordChannelsModel(),
                                                          {"hasSelectedItemsChanged"});
  foundation_->events().emit(community::kEventDiscordCategoriesAndChannelsExtracted, args);

  const auto& files = view.discordFileListModel().items();
  // An assertion that stops the test, because the lines below index into the list.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[1].getErrorMessage(), "not a JSON export file");
  EXPECT_EQ(files[1].getErrorCode(), 3);
  // The faulty file is deselected but stays in the list, so the wizard can show its message and
  // code.
  EXPECT_FALSE(files[1].getSelected());
  // Validated means that the file was checked, not that it passed: the faulty one has the flag
  // too.
  for (const auto& file : files) EXPECT_TRUE(file.getValidated()) << file.getFilePath();
  EXPECT_TRUE(files[0].getSelected());
  // True although one file failed, because just the selected files count and the failed one has
  // been deselected.
  EXPECT_TRUE(view.discordFileListModel().getSelectedFilesValid());

  ASSERT_EQ(view.discordCategoriesModel().getCount(), 1);
  EXPECT_TRUE(view.discordCategoriesModel().items().front().getSelected());
  ASSERT_EQ(view.discordChannelsModel().getCount(), 2);
  EXPECT_EQ(view.discordChannelsModel().items()[0].getDescription(), "Anything");
  EXPECT_TRUE(view.discordChannelsModel().items()[1].getSelected());
  // The first reset and count come from clearing the stale channel. The two new rows then go in
  // one at a time, each insertion followed by its own count signal.
  EXPECT_EQ(channelLog.take(), (Lines{"reset", "count", "ins 0 0", "count", "ins 1 1", "count"}));
  // Said once the rows are in, after the clear's own.
  EXPECT_EQ(heard->take(), (Lines{"hasSelectedItemsChanged", "hasSelectedItemsChanged"}));
  EXPECT_EQ(view.getDiscordOldestMessageTimestamp(), 1672531200);
  EXPECT_FALSE(view.getDiscordDataExtractionInProgress());
  EXPECT_EQ(view.getDiscordImportErrorsCount(), 2);
  EXPECT_EQ(view.discordChannelsModel().items()[0].allFilePaths(),
            (Lines{"/x/a.json", "/x/a2.json"}));
  EXPECT_EQ(view.discordChannelsModel().items()[1].allFilePaths(), Lines{"/x/b.json"});
  EXPECT_EQ(view.getDiscordGuildName(), "Server");
  EXPECT_EQ(view.getDiscordGuildIcon(), "file:///x/icon.png");
}

TEST_F(CommunitiesPortalTest, ProgressReportsAddATaskRowPerTypeAndUpdateItAfterwards) {
  CommunitiesView& view = portal().view();
  // Builds the progress of one task. The state follows from the progress, completed from 1.0 on,
  // and each code becomes an error with a message made from it: code 3 gives "e3". The error count
  // equals the number of codes.
  const auto task = [](const std::string& type, double progress, std::vector<int> codes) {
    community::DiscordImportTaskProgress t;
    t.type = type;
    t.progress = progress;
    t.state = progress >= 1.0 ? "completed" : "in-progress";
    for (int code : codes) t.errors.push_back({code, "e" + std::to_string(code)});
    t.errorsCount = static_cast<std::int64_t>(codes.size());
    return t;
  };
  // Sends one report holding the given tasks. The overall progress stays at 0.5, so the import
  // does not end between the two reports.
  const auto report = [&](std::vector<community::DiscordImportTaskProgress> tasks) {
    auto args = std::make_shared<community::DiscordImportProgressArgs>();
    args->communityId = "0xd1";
    args->communityName = "Imported";
    args->tasks = std::move(tasks);
    args->progress = 0.5;
    foundation_->events().emit(community::kEventDiscordCommunityImportProgress, args);
  };
  // The first report creates rows 0 and 1. The second updates "import.messages" in place at row 1
  // and appends "channels.create" as row 2. "init.community" is missing from the second report and
  // keeps its row, so rows are matched by type and a report does not replace the whole list.
  report({task("init.community", 1.0, {}), task("import.messages", 0.1, {1, 1})});
  report({task("import.messages", 0.6, {1, 1, 3}), task("channels.create", 0.2, {})});
  const auto& rows = view.discordImportTasksModel().items();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].type, "init.community");
  EXPECT_EQ(rows[1].type, "import.messages");
  EXPECT_EQ(rows[2].type, "channels.create");
  EXPECT_DOUBLE_EQ(rows[1].progress, 0.6);
  // The count is the one reported last, not the number of errors kept in the row's list, which is
  // 4 here. The errors of the second report are added to those of the first: 1, 1 are there
  // already, and of 1, 1, 3 one 1 is left out and the 3 goes in.
  EXPECT_EQ(rows[1].errorsCount, 3);
  // Two kept, then one more freely and the serious one.
  std::vector<std::int64_t> kept;
  for (const auto& error : rows[1].errors->items()) kept.push_back(error.getCode());
  EXPECT_EQ(kept, (std::vector<std::int64_t>{1, 1, 1, 3}));
}

TEST_F(CommunitiesPortalTest, ACommunityHeardTwiceHasOneRowAndEditsReplaceIt) {
  // The same community is announced as created and then as added. Both announcements send
  // communityAdded, but the second finds the id present and must not add another row.
  const auto club = communityNamed("0xc1", "Club");
  emitCommunity(community::kEventCommunityCreated, club);
  emitCommunity(community::kEventCommunityAdded, club);
  EXPECT_EQ(rowsOf("0xc1"), 1);

  auto renamed = club;
  renamed.name = "Renamed";
  // One known and one unknown community in the same event: the known row takes the new name, the
  // unknown one is not added.
  emitCommunities(community::kEventCommunityUpdated,
                  {renamed, communityNamed("0xunknown", "Nobody")});
  EXPECT_EQ(portal().view().model().getItemById("0xc1").name(), "Renamed");
  EXPECT_EQ(rowsOf("0xunknown"), 0);
  // Every edit is announced, also one that adds no row.
  EXPECT_EQ(signals_->take(),
            (Lines{"added 0xc1", "added 0xc1", "changed 0xc1", "changed 0xunknown"}));

  // The details QML reads: exact keys, no spaces; nothing for an unknown id.
  EXPECT_EQ(portal().view().getCommunityDetails("0xc1"),
            R"({"name":"Renamed","image":"thumb-0xc1","color":"#4360df"})");
  // An unknown id gives an empty string, not an empty JSON object, so a caller has to check for it
  // before parsing.
  EXPECT_EQ(portal().view().getCommunityDetails("0xnone"), "");

  // A request of the user's own names the community, not the request.
  auto request = std::make_shared<community::CommunityRequestArgs>();
  // The request's own id and the community's id differ, so passing on the wrong one would show in
  // the recorded line.
  request->communityRequest.id = "req-1";
  request->communityRequest.communityId = "0xc1";
  foundation_->events().emit(community::kEventCommunityMyRequestAdded, request);
  EXPECT_EQ(signals_->take(), (Lines{"access 0xc1"}));
}

// The owner's own edit reaches the service's listeners only as
// "communityEdited": the portal's row and its directory row follow it.
TEST_F(CommunitiesPortalTest, AnEditOfTheOwnersOwnReplacesItsRows) {
  // The community is put in both lists first, by a created event for the portal's rows and a
  // directory load for the curated ones. The signals of that setup are thrown away, so the last
  // check sees the edit alone.
  const auto club = communityNamed("0xc1", "Club");
  emitCommunity(community::kEventCommunityCreated, club);
  emitCommunities(community::kEventCuratedCommunitiesLoaded, {club});
  (void)signals_->take();

  auto renamed = club;
  renamed.name = "Renamed";
  // Unlike the updated event, which carries a list, this one carries a single community.
  emitCommunity(community::kEventCommunityEdited, renamed);
  EXPECT_EQ(portal().view().model().getItemById("0xc1").name(), "Renamed");
  EXPECT_EQ(portal().view().curatedCommunitiesModel().getItemById("0xc1").getName(), "Renamed");
  EXPECT_EQ(rowsOf("0xc1"), 1);
  // Two rows in two models were replaced, yet the change is announced once, and no line says that
  // a community was added.
  EXPECT_EQ(signals_->take(), (Lines{"changed 0xc1"}));
}

TEST_F(CommunitiesPortalTest, ImportStatesCarryTheCommunityIdAndNeverTheKey) {
  // A made-up key of 64 equal digits after "0x", long enough that finding it in a line cannot be
  // chance.
  const std::string key = "0x" + std::string(64, 'a');
  callSlot(portal().view(), "importCommunity", key);
  ASSERT_FALSE(signals_->lines.empty());
  // Just the first line is pinned: state 1 with an empty id, as the community is not known yet at
  // that point. Whatever follows is checked merely for the key.
  EXPECT_EQ(signals_->lines.front(), "import [] 1 ");
  // Taking the lines here also empties the recorder, so the exact list at the end of the test
  // starts with the events below.
  for (const auto& line : signals_->take()) EXPECT_EQ(line.find(key), std::string::npos) << line;

  // The imported event with an error text counts as a failure: state 2 with the error, and no row,
  // although the event carries a complete community.
  emitCommunity(community::kEventCommunityImported, communityNamed("0xc2", "Imported"),
                "no such community");
  EXPECT_EQ(rowsOf("0xc2"), 0);
  emitCommunity(community::kEventCommunityImported, communityNamed("0xc2", "Imported"));
  emitCommunity(community::kEventCommunityLoadDataFailed, communityNamed("0xc3", "Lost"),
                "timed out");
  EXPECT_EQ(rowsOf("0xc2"), 1);
  // For the successful import, the row is announced before state 0. A listener that opens the
  // community on state 0 can rely on it having been added.
  EXPECT_EQ(signals_->take(), (Lines{"import [0xc2] 2 no such community", "added 0xc2",
                                     "import [0xc2] 0 ", "import [0xc3] 2 timed out"}));
}

TEST_F(CommunitiesPortalTest, TheDirectoryReplacesRowsByIdAndKeepsTheFeaturedFlag) {
  CuratedCommunityModel& curated = portal().view().curatedCommunitiesModel();
  shared_models::test::ModelLog log(curated);
  // Two communities for the directory, told apart by what each one lacks: the first has a name and
  // the featured flag, the second has neither and so must not count as available.
  auto featured = communityNamed("0xf1", "Featured");
  featured.featuredInDirectory = true;
  auto bare = communityNamed("0xf2", "");  // no name yet: not available

  foundation_->events().emit(community::kEventCuratedCommunitiesLoading);
  EXPECT_TRUE(portal().view().getCuratedCommunitiesLoading());
  emitCommunities(community::kEventCuratedCommunitiesLoaded, {featured, bare});
  EXPECT_FALSE(portal().view().getCuratedCommunitiesLoading());
  // The load inserts row by row and sends no reset, so a view attached to the model keeps its
  // state.
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count", "ins 1 1", "count"}));
  EXPECT_FALSE(curated.getItemById("0xf2").isAvailable());
  EXPECT_TRUE(curated.getItemById("0xf1").isAvailable());
  EXPECT_EQ(shared_models::test::roleAt(curated, 1, CuratedCommunityModel::Popularity).toInt(), 1);

  // An edit keeps the directory's featured flag; one outside it is ignored.
  auto edited = featured;
  // The update arrives with the flag off, as if it did not know about the directory. The row has
  // to take the new name from it and keep its own flag.
  edited.featuredInDirectory = false;
  edited.name = "Edited";
  emitCommunities(community::kEventCommunityUpdated, {edited, communityNamed("0xf9", "Other")});
  EXPECT_EQ(curated.getItemById("0xf1").getName(), "Edited");
  EXPECT_TRUE(curated.getItemById("0xf1").getFeatured());
  EXPECT_FALSE(curated.containsItemWithId("0xf9"));
  // A single data change for row 0 and no insertion: the row was replaced where it stood, and
  // "0xf9" left no trace. The roles are compared as text in the order sent, so adding or
  // reordering a role changes this line.
  EXPECT_EQ(log.take(), (Lines{"data 0 259 258 260 261 262 263 264 265 267 266 268 269"}));
  // Looking up an id that is not there gives an item with an empty id and does not throw.
  EXPECT_EQ(curated.getItemById("0xnone").getId(), "");

  // A failed load switches the spinner off too.
  foundation_->events().emit(community::kEventCuratedCommunitiesLoading);
  foundation_->events().emit(community::kEventCuratedCommunitiesLoadingFailed);
  EXPECT_FALSE(portal().view().getCuratedCommunitiesLoading());
}

TEST_F(CommunitiesPortalTest, APermissionThatCannotBeReadLeavesTheOthersInTheDirectoryRow) {
  auto gated = communityNamed("0xg1", "Gated");
  community::CommunityTokenPermissionDto good;
  good.id = "good";
  good.type = community::TokenPermissionType::BecomeMember;
  codecs::TokenCriteriaDto criterion;
  criterion.type = codecs::TokenType::ERC20;
  criterion.symbol = "SNT";
  criterion.amount = "1.5";
  criterion.decimals = 18;
  good.tokenCriteria.push_back(criterion);
  // Copied after the criterion was added, so the two permissions differ in nothing but the id and
  // the amount. The amount "lots" is then the one thing that can keep this one out of the row.
  community::CommunityTokenPermissionDto bad = good;
  bad.id = "bad";
  bad.tokenCriteria.front().amount = "lots";
  gated.tokenPermissions = {{"good", good}, {"bad", bad}};
  emitCommunities(community::kEventCuratedCommunitiesLoaded, {gated});
  const auto row = portal().view().curatedCommunitiesModel().getItemById("0xg1");
  // Asserted before the pointer is followed below; a community whose permissions were dropped
  // altogether would fail here.
  ASSERT_NE(row.getPermissionsModel(), nullptr);
  // One permission out of two is left: the one that cannot be read is skipped, and the row itself
  // is still made.
  EXPECT_EQ(row.getPermissionsModel()->getCount(), 1);
}

TEST_F(CommunitiesPortalTest, ImportProgressShowsWholePercentsAndEndsOnlyWhenDone) {
  CommunitiesView& view = portal().view();
  // One progress report and what the view shows after it. The percent is cut off, not rounded:
  // 0.4567 gives 45 and 0.999 gives 99, so 100 does not appear before the import is done.
  struct Case {
    double progress;
    bool stopped;
    std::int64_t shown;
    bool inProgress;
  };
  // The import ends when the progress reaches 1.0 or the report says stopped. NaN shows 0 and does
  // not end it, since NaN compares as not having reached 1.0; 1e300 is bounded to the largest
  // value shown and does end it.
  for (const Case& c :
       {Case{0.4567, false, 45, true}, Case{0.999, false, 99, true}, Case{1.0, false, 100, false},
        Case{0.3, true, 30, false},
        // Beyond what a percent can hold: bounded, never undefined.
        Case{std::nan(""), false, 0, true}, Case{1e300, false, 1'000'000'000'000'000, false}}) {
    // Switched on again for each case, because a case such as 1.0 leaves it off and the next would
    // then start from the wrong state.
    view.setDiscordImportInProgress(true);
    emitProgress(c.progress, c.stopped);
    EXPECT_EQ(view.getDiscordImportProgress(), c.shown) << c.progress;
    EXPECT_EQ(view.getDiscordImportInProgress(), c.inProgress) << c.progress;
    EXPECT_EQ(view.getDiscordImportProgressStopped(), c.stopped) << c.progress;
  }
  EXPECT_EQ(view.getDiscordImportCommunityName(), "Imported");
  EXPECT_EQ(view.getDiscordImportWarningsCount(), 2);

  // The backend's "finished" ends the wait whatever the last progress said.
  view.setDiscordImportInProgress(true);
  // Halfway and not stopped, so this report alone leaves the import running; the flag below can go
  // off through the finished event alone.
  emitProgress(0.5, false);
  auto finished = std::make_shared<community::CommunityIdArgs>();
  finished->communityId = "0xd1";
  foundation_->events().emit(community::kEventDiscordCommunityImportFinished, finished);
  EXPECT_FALSE(view.getDiscordImportInProgress());

  // A cancel resets the import and says so; the chunk counts stay.
  view.setDiscordImportProgressTotalChunksCount(7);
  // Before the cancel, the last report left 50 percent, one error and the id "0xd1". All three
  // have to be cleared, while the chunk total set just above stays at 7.
  view.requestCancelDiscordCommunityImport("0xd1");
  EXPECT_EQ(view.getDiscordImportProgress(), 0);
  EXPECT_EQ(view.getDiscordImportErrorsCount(), 0);
  EXPECT_EQ(view.getDiscordImportCommunityId(), "");
  EXPECT_TRUE(view.getDiscordImportCancelled());
  EXPECT_EQ(view.getDiscordImportProgressTotalChunksCount(), 7);
}

TEST_F(CommunitiesPortalTest, SettersAnnounceOnlyAChangeButTagsAlways) {
  CommunitiesView& view = portal().view();
  auto recorder = shared_models::test::SignalRecorder::watch(
      view, {"discordImportErrorsCountChanged", "discordImportCommunityNameChanged",
             "communityTagsChanged", "curatedCommunitiesLoadingChanged"});
  // Each value is set twice. The second call changes nothing and must stay silent, so a single
  // signal per property is expected.
  view.setDiscordImportErrorsCount(3);
  view.setDiscordImportErrorsCount(3);
  view.setDiscordImportCommunityName("A");
  view.setDiscordImportCommunityName("A");
  // Sets the value the view already has, so curatedCommunitiesLoadingChanged must be missing from
  // the list below.
  view.setCuratedCommunitiesLoading(false);
  // The same text twice, and both calls announce it: this setter does not compare with the old
  // value.
  view.setCommunityTags("[]");
  view.setCommunityTags("[]");
  EXPECT_EQ(recorder->take(),
            (Lines{"discordImportErrorsCountChanged", "discordImportCommunityNameChanged",
                   "communityTagsChanged", "communityTagsChanged"}));
}

TEST_F(CommunitiesPortalTest, OpeningACommunityNotJoinedOnlyPreviewsItAndSwitchesNoSection) {
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  // Waits until the sections are loaded, since loading them could itself change the active section
  // and blur the comparison.
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.view().getSectionsLoaded(); }));
  const std::string before = shell.getActiveSectionId();
  // An id of the right look that this account has not joined. The call may fetch or preview the
  // community, but the active section has to stay as it was.
  portal().navigateToCommunity("0x" + std::string(66, 'e'));
  EXPECT_EQ(shell.getActiveSectionId(), before);
  portal().navigateToCommunity("communitiesPortal");  // not a portal row: only a preview
  EXPECT_EQ(shell.getActiveSectionId(), before);
}

TEST_F(CommunitiesPortalTest, AfterDisposeTheBusNoLongerReachesThePortal) {
  // Checked first, because a count of zero after dispose() says nothing if no handler was ever
  // registered.
  ASSERT_GT(portal().controller().handlerCount(), 0u);
  portal().dispose();
  EXPECT_EQ(portal().controller().handlerCount(), 0u);
  // Sent on the bus after dispose(). The recorder is still attached to the view, so its silence
  // shows that the event no longer gets there.
  emitCommunity(community::kEventCommunityAdded, communityNamed("0xc9", "Late"));
  EXPECT_TRUE(signals_->take().empty());
}

// The create form in a window of a given height, in the light or the dark
// theme, as the portal opens it.
constexpr char kCreateFormWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1
ApplicationWindow {
  width: 1280; visible: true
  property alias form: form
  property bool dark: false
  // The engine's theme is back as it was when the window goes.
  property var before: null
  VelkorDarkTheme { id: darkTheme }
  color: Theme.palette.velkorAppLayout.backgroundColor
  Component.onCompleted: { before = Theme.palette; if (dark) Theme.setTheme(darkTheme) }
  Component.onDestruction: Theme.setTheme(before)
  CommunityCreateForm { id: form }
  function topOf(item) { return item.mapToItem(null, 0, 0).y }
  function bottomOf(item) { return item.mapToItem(null, 0, item.height).y }
}
)";

// The parameters of one run. PrintTo is a friend so that GoogleTest finds it by argument lookup
// and writes "800 dark" in its output instead of the raw bytes.
struct FormWindow {
  int height;
  bool dark;
  friend void PrintTo(const FormWindow& w, std::ostream* os) {
    *os << w.height << (w.dark ? " dark" : " light");
  }
};

// Opens the create form in a real window once for each height and theme, and compares the
// positions of its items in window coordinates.
class CreateFormFitTest : public AppControllerTest,
                          public ::testing::WithParamInterface<FormWindow> {
 protected:
  // The window goes first, while the engine it was made by still exists; its onDestruction handler
  // puts the theme back. Draining the events then lets deferred deletions run before the base
  // class takes the app down.
  void TearDown() override {
    window_.reset();
    velkor::test::drainEvents();
    AppControllerTest::TearDown();
  }
  // Calls topOf or bottomOf of the window. Untyped QML functions take and return QVariant, so the
  // item is wrapped and the answer unpacked. EXPECT is used because ASSERT needs a function
  // returning void; a failed call is reported and gives 0.
  double call(const char* function, QObject* item) {
    QVariant result;
    EXPECT_TRUE(QMetaObject::invokeMethod(window_.get(), function, Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, QVariant::fromValue(item))));
    return result.toDouble();
  }
  // A picture of the X display (Xvfb), when the run names a folder for them.
  static void picture(const std::string& name) { velkor::test::pictureOfDisplay(name); }
  // Owns the window's root object, which TearDown() deletes explicitly before the engine goes.
  std::unique_ptr<QObject> window_;
};

// However low the window, the buttons stay in it and the fields scroll above
// them: the last field is reached by scrolling and never drawn under them.
TEST_P(CreateFormFitTest, TheFieldsScrollAboveTheButtons) {
  const FormWindow& w = GetParam();
  QQmlComponent component(&qtEngine());
  component.setData(kCreateFormWindow, QUrl("qrc:///communities/CreateFormWindow.qml"));
  // Creates the window without completing it. Component.onCompleted reads dark to choose the
  // theme, so both properties have to be set between beginCreate() and completeCreate(); set
  // later, dark would have no effect.
  window_.reset(component.beginCreate(qtEngine().rootContext()));
  ASSERT_NE(window_, nullptr) << component.errorString().toStdString();
  window_->setProperty("height", w.height);
  window_->setProperty("dark", w.dark);
  // Finishes the creation and runs Component.onCompleted, which remembers the current theme and
  // sets the dark one if asked.
  component.completeCreate();
  auto* form = window_->property("form").value<QObject*>();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(QMetaObject::invokeMethod(form, "open"));
  // Waits for the form to report that it is open, because positions measured earlier might not be
  // final.
  ASSERT_TRUE(velkor::test::waitFor([&] { return form->property("opened").toBool(); }));
  velkor::test::drainEvents();
  // The items are found by their objectName, searched for through all levels below the form.
  // Renaming one in the QML makes the matching assertion below fail.
  QObject* fields = form->findChild<QObject*>("createFormFields");
  QObject* create = form->findChild<QObject*>("createConfirmButton");
  QObject* banner = form->findChild<QObject*>("bannerField");
  ASSERT_NE(fields, nullptr);
  ASSERT_NE(create, nullptr);
  ASSERT_NE(banner, nullptr);
  const std::string name =
      "create-form-" + std::to_string(w.height) + (w.dark ? "-dark" : "-light");
  picture(name + "-top.png");

  // Checked before any scrolling: the confirm button ends within the window, and the field area
  // ends above the button, so the two do not overlap.
  EXPECT_LE(call("bottomOf", create), w.height);
  EXPECT_LE(call("bottomOf", fields), call("topOf", create));
  ASSERT_TRUE(QMetaObject::invokeMethod(form, "showBottom"));
  velkor::test::drainEvents();
  picture(name + "-end.png");
  // After scrolling to the end, the banner field has to lie inside the visible field area. Half a
  // pixel is allowed at the bottom, as positions can be fractional.
  EXPECT_LE(call("bottomOf", banner), call("bottomOf", fields) + 0.5);
  // The upper edge counts too: without this, a field scrolled out past the top would pass.
  EXPECT_GE(call("topOf", banner), call("topOf", fields));
  // QML warnings name the file they come from, so a log line with the form's file name, such as
  // one for a failed binding, fails the test even when the positions are right.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("CommunityCreateForm.qml"), std::string::npos) << line.line;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, CreateFormFitTest,
                         ::testing::Values(FormWindow{800, false}, FormWindow{800, true},
                                           FormWindow{600, false}),
                         [](const auto& info) {
                           // Builds suffixes such as "800Dark". GoogleTest wants names that are
                           // unique and made of letters, digits and underscores, so the space that
                           // PrintTo writes cannot be used here.
                           return std::to_string(info.param.height) +
                                  (info.param.dark ? "Dark" : "Light");
                         });

}  // namespace
}  // namespace velkor::boot::test
