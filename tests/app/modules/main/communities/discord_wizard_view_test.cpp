// The Discord import wizard as the portal view keeps it: chosen files,
// channel and category toggles, starting and cancelling an import.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/communities/discord_model_log.h"
#include "app/modules/main/communities/view.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::communities::test {
namespace {

using Lines = std::vector<std::string>;

// Stands in for the module: records what the view hands on, and the view's
// import state at the moment of the call.
class RecordingPortal : public CommunitiesInterface {
 public:
  void viewDidLoad() override {}
  void requestExtractDiscordChannelsAndCategories(
      const std::vector<std::string>& filesToImport) override {
    // One entry per call, so the size of the outer list is the number of requests and the inner
    // lists keep the order of the files.
    extracted.push_back(filesToImport);
  }
  // Parameters without a name are ones no test looks at; the named ones are stored for comparison
  // after the call.
  void requestImportDiscordCommunity(const std::string& name, const std::string&,
                                     const std::string&, const std::string&, std::int64_t access,
                                     const std::string&, const std::string& tags,
                                     const std::string&, std::int64_t, std::int64_t, std::int64_t,
                                     std::int64_t, bool, bool,
                                     const std::vector<std::string>& filesToImport,
                                     std::int64_t fromTimestamp) override {
    imported.push_back(filesToImport);
    importName = name;
    importAccess = access;
    importTags = tags;
    importFrom = fromTimestamp;
    // Read while the view is still inside its own method. This shows the order of its steps: by
    // now the import must be marked as running and the channels cleared, although the files of
    // those channels are among the arguments.
    inProgressWhenCalled = view->getDiscordImportInProgress();
    channelsWhenCalled = view->discordChannelsModel().getCount();
  }
  void cancelExtractDiscordChannelsAndCategories() override { ++checksStopped; }
  void requestCancelDiscordCommunityImport(const std::string& communityId) override {
    cancelled.push_back(communityId);
    // True when the view has not yet set its cancelled mark, which means the request goes out
    // before the reset.
    cancelledBeforeReset = !view->getDiscordImportCancelled();
  }

  // Set in SetUp(), because the view is built from a reference to this object and so cannot exist
  // before it. The import and cancel overrides dereference it.
  CommunitiesView* view = nullptr;
  std::vector<std::vector<std::string>> extracted;
  std::vector<std::vector<std::string>> imported;
  std::string importName;
  std::int64_t importAccess = 0;
  std::string importTags;
  std::int64_t importFrom = 0;
  bool inProgressWhenCalled = false;
  // Starts at -1 so that a call that never came cannot pass for one that found no channels.
  int channelsWhenCalled = -1;
  Lines cancelled;
  bool cancelledBeforeReset = false;
  int checksStopped = 0;
};

class DiscordWizardViewTest : public ::testing::Test {
 protected:
  void SetUp() override { portal.view = view.get(); }
  Lines filePaths() const {
    Lines paths;
    for (const auto& row : view->discordFileListModel().items()) paths.push_back(row.getFilePath());
    return paths;
  }
  Lines channelIds() const {
    Lines ids;
    for (const auto& row : view->discordChannelsModel().items()) ids.push_back(row.getId());
    return ids;
  }
  // With selectedOnly the unselected categories are skipped; otherwise all are listed, in row
  // order.
  Lines categoryIds(bool selectedOnly = false) const {
    Lines ids;
    for (const auto& row : view->discordCategoriesModel().items()) {
      if (!selectedOnly || row.getSelected()) ids.push_back(row.getId());
    }
    return ids;
  }
  Lines selectedChannelIds() const {
    Lines ids;
    for (const auto& row : view->discordChannelsModel().getSelectedItems())
      ids.push_back(row.getId());
    return ids;
  }
  // Two categories: k1 with c1 (a.json) and c2 (b.json), k2 with c3 (b.json).
  void extracted(bool selected = true) {
    // The rows go straight into the models and not through the view's toggles, so the selection
    // starts exactly as given, for categories and channels alike.
    view->discordCategoriesModel().addItem(initDiscordCategoryItem("k1", "Text", selected));
    view->discordCategoriesModel().addItem(initDiscordCategoryItem("k2", "Voice", selected));
    view->discordChannelsModel().addItem(
        initDiscordChannelItem("c1", "k1", "general", "", "/x/a.json", selected));
    view->discordChannelsModel().addItem(
        initDiscordChannelItem("c2", "k1", "memes", "", "/x/b.json", selected));
    view->discordChannelsModel().addItem(
        initDiscordChannelItem("c3", "k2", "lobby", "", "/x/b.json", selected));
  }

  // Must stay declared before view, which is created from a reference to it and is destroyed
  // first.
  RecordingPortal portal;
  std::shared_ptr<CommunitiesView> view = CommunitiesView::newView(portal);
};

TEST_F(DiscordWizardViewTest, FileListTextsBecomeOneRowPerPath) {
  struct Case {
    const char* name;
    std::string text;
    Lines rows;
  };
  // A text that parses as a JSON array is read as one, and only its non-empty strings count.
  // Anything else is split at commas without trimming, and empty pieces are dropped: ",a,,b,"
  // gives "a" and "b". "[a,b]x" starts like an array but does not parse, so it is split into "[a"
  // and "b]x".
  const std::vector<Case> cases{
      {"two joined by a comma", "/x/a.json,/x/b.json", {"/x/a.json", "/x/b.json"}},
      {"spaces stay part of a path", " /x/a.json , b", {" /x/a.json ", " b"}},
      {"empty text", "", {}},
      {"empty pieces", ",a,,b,", {"a", "b"}},
      {"JSON keeps commas",
       R"(["/x/a,1.json","file:///y/b.json"])",
       {"/x/a,1.json", "file:///y/b.json"}},
      {"JSON empty and non-text entries", R"(["", 3, "/a", null])", {"/a"}},
      {"empty JSON array", "[]", {}},
      {"not JSON after a bracket", "[a,b]x", {"[a", "b]x"}},
  };
  for (const Case& c : cases) {
    // The same view serves every case, so a new text has to replace the earlier rows. The empty
    // text follows a case with two rows and must leave none.
    view->setFileListItems(c.text);
    EXPECT_EQ(filePaths(), c.rows) << c.name;
    for (const auto& row : view->discordFileListModel().items()) {
      // A new row starts out selected and not yet validated, with no error.
      EXPECT_TRUE(row.getSelected()) << c.name;
      EXPECT_FALSE(row.getValidated()) << c.name;
      EXPECT_EQ(row.getErrorMessage(), "") << c.name;
      EXPECT_EQ(row.getErrorCode(), 0) << c.name;
    }
  }
}

TEST_F(DiscordWizardViewTest, NewFilesZeroTheCountsAndSayOnlyWhatChanged) {
  auto recorder = shared_models::test::SignalRecorder::watch(
      *view, {"discordImportErrorsCountChanged", "discordImportWarningsCountChanged"});
  // Both counts are already 0, so zeroing them again must stay silent.
  view->setFileListItems("a");
  EXPECT_TRUE(recorder->take().empty());
  view->setDiscordImportErrorsCount(2);
  view->setDiscordImportWarningsCount(1);
  (void)recorder->take();
  // Now both counts differ from 0, so each is zeroed and announced once.
  view->setFileListItems("a,b");
  EXPECT_EQ(recorder->take(),
            (Lines{"discordImportErrorsCountChanged", "discordImportWarningsCountChanged"}));
  EXPECT_EQ(view->getDiscordImportErrorsCount(), 0);
  view->setDiscordImportErrorsCount(4);
  (void)recorder->take();
  // The warnings have been 0 since the last file list, so only the errors count, which went from 4
  // to 0, is announced.
  view->clearFileList();
  EXPECT_EQ(recorder->take(), (Lines{"discordImportErrorsCountChanged"}));
  EXPECT_EQ(view->discordFileListModel().getCount(), 0);
}

TEST_F(DiscordWizardViewTest, RemovingAFileTakesItsChannelsAndAnEmptiedCategory) {
  struct Case {
    const char* name;
    std::string removed;
    Lines files;
    Lines channels;
    Lines categories;
  };
  const std::vector<Case> cases{
      // b.json held c2 (k1, which keeps c1) and c3 (k2, now empty).
      {.name = "file with two categories",
       .removed = "/x/b.json",
       .files = {"/x/a.json", "file:///x/b.json"},
       .channels = {"c1"},
       .categories = {"k1"}},
      {.name = "URL of the file",
       .removed = "file:///x/b.json",
       .files = {"/x/a.json", "/x/b.json"},
       .channels = {"c1"},
       .categories = {"k1"}},
      {.name = "a category keeps another channel",
       .removed = "/x/a.json",
       .files = {"/x/b.json", "file:///x/b.json"},
       .channels = {"c2", "c3"},
       .categories = {"k1", "k2"}},
      // A file that is not listed still takes its channels.
      {.name = "file not in the list",
       .removed = "/x/c.json",
       .files = {"/x/a.json", "/x/b.json", "file:///x/b.json"},
       .channels = {"c1", "c2", "c3"},
       .categories = {"k1", "k2"}},
      {.name = "file without channels",
       .removed = "/x/a.json,",
       .files = {"/x/a.json", "/x/b.json", "file:///x/b.json"},
       .channels = {"c1", "c2", "c3"},
       .categories = {"k1", "k2"}},
  };
  for (const Case& c : cases) {
    // The reset has to empty the models left by the case before; otherwise extracted() would add
    // the same channels and categories a second time.
    view->resetDiscordImport(false);
    view->setFileListItems(R"(["/x/a.json","/x/b.json","file:///x/b.json"])");
    extracted();
    view->removeFileListItem(c.removed);
    EXPECT_EQ(filePaths(), c.files) << c.name;
    EXPECT_EQ(channelIds(), c.channels) << c.name;
    EXPECT_EQ(categoryIds(), c.categories) << c.name;
  }
  // Removing the last file of a category removes it.
  view->removeFileListItem("/x/a.json");
  // This goes on from the last case, which removed nothing. Taking away a.json drops c1, while k1
  // would still have c2.
  EXPECT_EQ(channelIds(), (Lines{"c2", "c3"}));
  // c2 and c3 both come from b.json, so one removal empties k1 and k2 together.
  view->removeFileListItem("/x/b.json");
  EXPECT_EQ(channelIds(), Lines{});
  EXPECT_EQ(categoryIds(), Lines{});
}

TEST_F(DiscordWizardViewTest, ChannelTogglesCarryTheirCategory) {
  // Starts with nothing selected, so every selected category below was brought in by a toggle.
  extracted(false);
  view->toggleDiscordChannel("c1", true);
  EXPECT_EQ(categoryIds(true), (Lines{"k1"}));
  view->toggleDiscordChannel("c2", true);
  // Turning c1 off while c2 is on must not touch k1; the category follows only when its last
  // selected channel goes.
  view->toggleDiscordChannel("c1", false);
  // One of two unselected: the category stays.
  EXPECT_EQ(categoryIds(true), (Lines{"k1"}));
  view->toggleDiscordChannel("c2", false);
  EXPECT_EQ(categoryIds(true), Lines{});
  EXPECT_FALSE(view->discordChannelsModel().getHasSelectedItems());

  // The other direction: toggling a category sets all its channels. k1 brings back c1 and c2, both
  // turned off one by one above, and turning k2 off takes c3 with it.
  view->toggleDiscordCategory("k2", true);
  EXPECT_EQ(selectedChannelIds(), (Lines{"c3"}));
  EXPECT_EQ(categoryIds(true), (Lines{"k2"}));
  view->toggleDiscordCategory("k1", true);
  view->toggleDiscordCategory("k2", false);
  EXPECT_EQ(selectedChannelIds(), (Lines{"c1", "c2"}));
  EXPECT_EQ(categoryIds(true), (Lines{"k1"}));
  // An unknown channel changes nothing.
  view->toggleDiscordChannel("c9", false);
  // Tried with both values, since selecting and unselecting act on the category under different
  // conditions.
  view->toggleDiscordChannel("c9", true);
  EXPECT_EQ(selectedChannelIds(), (Lines{"c1", "c2"}));
  EXPECT_EQ(categoryIds(true), (Lines{"k1"}));
}

TEST_F(DiscordWizardViewTest, ExtractionSendsEveryListedFile) {
  view->setFileListItems("/x/a.json,/x/b.json");
  // An error recorded for a file does not take it out of the request; the view hands on the whole
  // list, whatever state the rows are in.
  view->discordFileListModel().updateErrorState("/x/a.json", "bad", 3);
  view->requestExtractDiscordChannelsAndCategories();
  ASSERT_EQ(portal.extracted.size(), 1u);
  EXPECT_EQ(portal.extracted.front(), (Lines{"/x/a.json", "/x/b.json"}));
}

TEST_F(DiscordWizardViewTest, AnImportSendsOneFilePerSelectedChannelAfterTheReset) {
  struct Case {
    const char* name;
    Lines unselect;
    Lines files;
  };
  // The list has one entry per selected channel and duplicates stay: c2 and c3 both come from
  // b.json, so it appears twice.
  const std::vector<Case> cases{
      {"all three", {}, {"/x/a.json", "/x/b.json", "/x/b.json"}},
      {"two of one file", {"c1"}, {"/x/b.json", "/x/b.json"}},
      {"none", {"c1", "c2", "c3"}, {}},
  };
  for (const Case& c : cases) {
    view->resetDiscordImport(false);
    // Emptied so that the size check below counts this case's request alone.
    portal.imported.clear();
    view->setFileListItems("/x/a.json,/x/b.json");
    extracted();
    // Goes through the view, so unselecting all three channels unselects their categories too.
    for (const auto& id : c.unselect) view->toggleDiscordChannel(id, false);
    view->requestImportDiscordCommunity("Club", "About", "hi", "bye", 3, "#4360df", "[\"Chat\"]",
                                        "", 0, 0, 0, 0, false, true, 1672531200);
    ASSERT_EQ(portal.imported.size(), 1u) << c.name;
    // The files are those of the selected channels, yet the channel model is already empty at the
    // call. The view must therefore collect the paths first, then reset, then call the module.
    EXPECT_EQ(portal.imported.front(), c.files) << c.name;
    EXPECT_TRUE(portal.inProgressWhenCalled) << c.name;
    EXPECT_EQ(portal.channelsWhenCalled, 0) << c.name;
    EXPECT_EQ(view->discordFileListModel().getCount(), 0) << c.name;
  }
  // These hold the values of the last call, the case with no channel selected, so an import is
  // handed on even with an empty file list.
  EXPECT_EQ(portal.importName, "Club");
  EXPECT_EQ(portal.importAccess, 3);
  EXPECT_EQ(portal.importTags, "[\"Chat\"]");
  EXPECT_EQ(portal.importFrom, 1672531200);
}

// A channel the export split into parts is one row that brings all of
// them; removing one part keeps the channel with the others.
TEST_F(DiscordWizardViewTest, AChannelInPartsSendsEveryPartAndKeepsTheRestWhenOneGoes) {
  view->setFileListItems(R"(["/x/a.json","/x/a2.json","/x/a3.json","/x/b.json"])");
  extracted();
  DiscordChannelsModel& channels = view->discordChannelsModel();
  // A copy of the row, so it survives the removal below and can be added again with its further
  // parts.
  DiscordChannelItem parts = channels.getItem("c1");
  parts.setMoreFilePaths({"/x/a2.json", "/x/a3.json"});
  channels.removeItemsByFilePath("/x/a.json");
  // Added at the end, so the channel order is now c2, c3, c1.
  channels.addItem(parts);
  // a2.json is only one part of c1, so the row stays with a.json and a3.json, and k1 stays as
  // well.
  view->removeFileListItem("/x/a2.json");
  EXPECT_EQ(channelIds(), (Lines{"c2", "c3", "c1"}));
  EXPECT_EQ(categoryIds(), (Lines{"k1", "k2"}));
  // Leaves c3 as the only channel of b.json, so that file is sent once.
  view->toggleDiscordChannel("c2", false);
  view->requestImportDiscordCommunity("Club", "", "", "", 1, "", "", "", 0, 0, 0, 0, false, false,
                                      0);
  ASSERT_EQ(portal.imported.size(), 1u);
  // Files follow the channel rows, and within a channel the main path comes before the further
  // parts: b.json for c3, then a.json and a3.json for c1. The removed a2.json is gone.
  EXPECT_EQ(portal.imported.front(), (Lines{"/x/b.json", "/x/a.json", "/x/a3.json"}));
}

// The server the export names is offered until the files change.
TEST_F(DiscordWizardViewTest, TheExportsServerIsOfferedUntilTheFilesChange) {
  auto heard = shared_models::test::SignalRecorder::watch(*view, {"discordGuildChanged"});
  // The same name and icon are set twice, and the second time must be silent. With the clearing
  // below that makes two signals in all.
  view->setDiscordGuild("Lamp Makers", "file:///x/icon.png");
  view->setDiscordGuild("Lamp Makers", "file:///x/icon.png");
  EXPECT_EQ(view->getDiscordGuildName(), "Lamp Makers");
  EXPECT_EQ(view->getDiscordGuildIcon(), "file:///x/icon.png");
  view->clearDiscordCategoriesAndChannels();
  EXPECT_EQ(view->getDiscordGuildName(), "");
  EXPECT_EQ(view->getDiscordGuildIcon(), "");
  EXPECT_EQ(heard->take(), (Lines{"discordGuildChanged", "discordGuildChanged"}));
}

TEST_F(DiscordWizardViewTest, ACancelResetsTheImportButKeepsWhatTheExtractionFound) {
  // Every value is moved off its default before the cancel, so a field that was reset can be told
  // from one that was never set.
  view->setFileListItems("/x/a.json");
  extracted();
  view->discordImportTasksModel().addItem(
      initDiscordImportTaskItem("import.messages", 0.5, "in-progress", {}, false, 0, 0));
  view->setDiscordOldestMessageTimestamp(1672531200);
  view->setDiscordDataExtractionInProgress(true);
  view->setDiscordImportProgressTotalChunksCount(4);
  view->setDiscordImportProgressCurrentChunk(2);
  view->setDownloadingCommunityHistoryArchives(true);
  view->setDiscordImportProgress(50);
  view->setDiscordImportErrorsCount(1);
  view->setDiscordImportWarningsCount(2);
  view->setDiscordImportCommunityId("0xd1");
  view->setDiscordImportCommunityName("Club");
  view->setDiscordImportCommunityImage("data:image/png;base64,AA");
  view->setDiscordImportHasCommunityImage(true);
  view->setDiscordImportProgressStopped(true);
  view->setDiscordImportInProgress(true);

  // The module hears the request with the cancelled mark still unset, and only then does the view
  // reset itself and set the mark.
  view->requestCancelDiscordCommunityImport("0xd1");
  EXPECT_EQ(portal.cancelled, (Lines{"0xd1"}));
  EXPECT_TRUE(portal.cancelledBeforeReset);
  EXPECT_EQ(view->discordFileListModel().getCount(), 0);
  EXPECT_EQ(view->discordCategoriesModel().getCount(), 0);
  EXPECT_EQ(view->discordChannelsModel().getCount(), 0);
  EXPECT_EQ(view->discordImportTasksModel().getCount(), 0);
  EXPECT_EQ(view->getDiscordImportProgress(), 0);
  EXPECT_EQ(view->getDiscordImportErrorsCount(), 0);
  EXPECT_EQ(view->getDiscordImportWarningsCount(), 0);
  EXPECT_EQ(view->getDiscordImportCommunityId(), "");
  EXPECT_EQ(view->getDiscordImportCommunityName(), "");
  EXPECT_EQ(view->getDiscordImportCommunityImage(), "");
  EXPECT_FALSE(view->getDiscordImportHasCommunityImage());
  EXPECT_FALSE(view->getDiscordImportProgressStopped());
  EXPECT_FALSE(view->getDiscordImportInProgress());
  EXPECT_TRUE(view->getDiscordImportCancelled());
  // From here on the values must survive the cancel: the oldest message time, the extraction flag,
  // the chunk counts and the archive download flag. Adding any of them to the reset breaks this
  // rule.
  EXPECT_EQ(view->getDiscordOldestMessageTimestamp(), 1672531200);
  EXPECT_TRUE(view->getDiscordDataExtractionInProgress());
  EXPECT_EQ(view->getDiscordImportProgressTotalChunksCount(), 4);
  EXPECT_EQ(view->getDiscordImportProgressCurrentChunk(), 2);
  EXPECT_TRUE(view->getDownloadingCommunityHistoryArchives());

  // A new import clears the cancelled mark.
  view->requestImportDiscordCommunity("Club", "", "", "", 1, "", "", "", 0, 0, 0, 0, false, false,
                                      0);
  EXPECT_FALSE(view->getDiscordImportCancelled());
}

// Stopping the files' check reaches the module only while one runs.
TEST_F(DiscordWizardViewTest, StoppingACheckReachesTheModuleOnlyWhileOneRuns) {
  // A new view has no extraction running, so this call must stop at the view.
  view->cancelExtractDiscordChannelsAndCategories();
  EXPECT_EQ(portal.checksStopped, 0);
  view->setDiscordDataExtractionInProgress(true);
  view->cancelExtractDiscordChannelsAndCategories();
  // Still a single call: the earlier one was dropped, not held back until an extraction began.
  EXPECT_EQ(portal.checksStopped, 1);
}

}  // namespace
}  // namespace velkor::communities::test
