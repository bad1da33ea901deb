// The collectibles grid's model (pages, placeholders, paging requests), its
// rows built from the service's records, and the detail page's selection.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app/modules/main/wallet_section/collectibles/current_collectible/controller.h"
#include "app/modules/main/wallet_section/collectibles/current_collectible/view.h"
#include "app/modules/main/wallet_section/collectibles/models/collectible_to_item.h"
#include "app/modules/main/wallet_section/collectibles/models/collectibles_model.h"
#include "app/modules/shared_models/model_log.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::wallet_section {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::roleAt;

// The index serves as both the id and the token id, so rows differ within one call but repeat
// between calls. Appending rows(100) to rows(100) therefore hands the model every id twice, and
// the counts below show that it keeps them all.
std::vector<CollectiblesItem> rows(int count) {
  std::vector<CollectiblesItem> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(CollectiblesItem::initItem(i, "0xc", i, "", "", "", "", "", "", "", {}, {}, {},
                                             "", "", "", false));
  }
  return out;
}

TEST(CollectiblesModel, PlaceholdersStandAtTheEndWhileFetching) {
  auto model = CollectiblesModel::newModel();
  // The log is attached before the first change, so it holds each signal in order. Row ranges
  // include both ends: "ins 0 49" is 50 rows.
  ModelLog log(*model);

  model->setIsFetching(true);
  EXPECT_EQ(log.lines, (Lines{"ins 0 49", "count"}));
  EXPECT_EQ(model->getCount(), 50);
  // A running fetch blocks the next one; otherwise a view scrolled to the end could ask for the
  // same page again.
  EXPECT_FALSE(model->canFetchMore(qml::QModelIndex()));
  log.lines.clear();
  // Setting the value it already has must signal nothing, or a second block of placeholders would
  // appear.
  model->setIsFetching(true);
  EXPECT_TRUE(log.lines.empty());

  model->setItems(rows(100));  // 150 while fetching
  log.lines.clear();
  // The placeholders leave before the new rows arrive and return after them, so real rows stay in
  // one run from row 0. The count goes 150, 100, 200, 250.
  model->appendItems(rows(100));
  EXPECT_EQ(log.lines,
            (Lines{"rem 100 149", "count", "ins 100 199", "count", "ins 200 249", "count"}));
  EXPECT_EQ(model->getCount(), 250);

  log.lines.clear();
  // Replacing takes the same path with a reset in the middle: rows 200 to 249 go, three real rows
  // stand, and 50 placeholders follow as rows 3 to 52.
  model->setItems(rows(3));
  EXPECT_EQ(log.lines, (Lines{"rem 200 249", "count", "reset", "count", "ins 3 52", "count"}));
  EXPECT_EQ(model->getCount(), 53);

  model->setIsError(true);
  EXPECT_EQ(model->getCount(), 53);  // errors keep the placeholders
  log.lines.clear();
  model->setIsFetching(false);
  EXPECT_EQ(log.lines, (Lines{"rem 3 52", "count"}));
  // Fetching has ended, but the error still holds paging back. Fetching, an error and a fully
  // loaded list each block it on their own.
  EXPECT_FALSE(model->canFetchMore(qml::QModelIndex()));
  model->setIsError(false);
  EXPECT_TRUE(model->canFetchMore(qml::QModelIndex()));
  model->setAllCollectiblesLoaded(true);
  EXPECT_FALSE(model->canFetchMore(qml::QModelIndex()));

  log.lines.clear();
  // With no fetch running there are no placeholders to take out or put back, so only the reset and
  // its count remain.
  model->setItems(rows(2));
  EXPECT_EQ(log.lines, (Lines{"reset", "count"}));
  model->dispose();
}

TEST(CollectiblesModel, PlaceholderRowAndTraitListsReadAsQmlExpects) {
  auto model = CollectiblesModel::newModel();
  model->setIsFetching(true);
  using M = CollectiblesModel;
  EXPECT_EQ(roleAt(*model, 0, M::Id).toLongLong(), -1);
  EXPECT_EQ(roleAt(*model, 0, M::TokenId).toString(), "0");
  // A row without a name reads as "#" and its token id, and a placeholder's token id is 0.
  EXPECT_EQ(roleAt(*model, 0, M::Name).toString(), "#0");
  EXPECT_EQ(roleAt(*model, 0, M::Description).toString(), "Collectibles");
  EXPECT_EQ(roleAt(*model, 0, M::BackgroundColor).toString(), "transparent");
  EXPECT_TRUE(roleAt(*model, 0, M::IsLoading).toBool());
  EXPECT_FALSE(roleAt(*model, 0, M::IsPinned).toBool());
  // 0 is Qt::DisplayRole and 256 is Qt::UserRole itself. A role the model doesn't serve must give
  // an invalid QVariant, not a default value.
  for (int role : {0, 256, 275}) EXPECT_FALSE(roleAt(*model, 0, role).isValid()) << role;
  // The placeholders are rows 0 to 49, so 50 is the first index past the end.
  EXPECT_FALSE(roleAt(*model, 50, M::Name).isValid());
  auto* traits = roleAt(*model, 0, M::Properties).value<QAbstractItemModel*>();
  ASSERT_NE(traits, nullptr);
  // An empty trait list comes as a model with no rows, not as null, so a view can bind to it
  // without a check.
  EXPECT_EQ(traits->rowCount(), 0);
  EXPECT_STREQ(traits->metaObject()->className(), "TraitModel");
  // Reading the same list again gives the model QML already holds.
  EXPECT_EQ(roleAt(*model, 0, M::Properties).value<QAbstractItemModel*>(), traits);
  model->dispose();
}

TEST(CollectibleToItem, NamesColoursMediaAndLinks) {
  // The record gets no name, which is why the item is expected to be called by its token id.
  collectible::CollectibleDto record;
  record.id = 7;
  record.tokenId = 1234;
  record.backgroundColor = "ff0000";
  record.imageUrl = "https://img.example/1.png";
  record.permalink = "http://market.example/1";
  record.properties = {{"eyes", "blue", "", ""}};
  collectible::CollectionDto collection{"Cats", "cats", "javascript:alert(1)", {}};
  const auto item = collectibleToItem(record, collection, true);
  EXPECT_EQ(item.getName(), "#1234");
  EXPECT_EQ(item.getBackgroundColor(), "#ff0000");
  // Without an animation the image is the medium, and its type is the fixed word "image".
  EXPECT_EQ(item.getMediaUrl(), "https://img.example/1.png");
  EXPECT_EQ(item.getMediaType(), "image");
  EXPECT_EQ(item.getPermalink(), "");           // plain http is not followed
  EXPECT_EQ(item.getCollectionImageUrl(), "");  // nor anything but https
  EXPECT_TRUE(item.getIsPinned());
  ASSERT_EQ(item.getProperties().size(), 1u);
  EXPECT_EQ(item.getProperties()[0].getValue(), "blue");

  // An animation takes the image's place. Its type is passed on as it came, even when empty, and
  // must not fall back to "image", which would describe the wrong URL.
  record.animationUrl = "https://img.example/1.mp4";
  record.animationMediaType = "";
  EXPECT_EQ(collectibleToItem(record, collection, false).getMediaType(), "");
  EXPECT_EQ(collectibleToItem(record, collection, false).getMediaUrl(),
            "https://img.example/1.mp4");
}

// Both calls write to one list, so a test sees what was asked and in which order. Selections read
// "address/tokenId", records "data slug/id on network".
class RecordingSelection final : public CurrentCollectibleInterface {
 public:
  void viewDidLoad() override {}
  void update(const std::string& address, const codecs::UInt256& tokenId) override {
    asked.push_back(address + "/" + codecs::toDecimal(tokenId));
  }
  void setData(const collectible::CollectionDto& collection,
               const collectible::CollectibleDto& collectible,
               const network::NetworkDtoPtr& network) override {
    asked.push_back("data " + collection.slug + "/" + std::to_string(collectible.id) + " on " +
                    (network ? network->shortName : "none"));
  }
  Lines asked;
};

// A token id that is no decimal number selects nothing: the page shows the
// empty collectible under the network it already shows.
TEST(CurrentCollectibleView, OnlyDecimalTokenIdsSelect) {
  RecordingSelection module;
  auto view = CurrentCollectibleView::newView(module);
  auto network = std::make_shared<network::NetworkDto>();
  network->shortName = "eth";
  // The network is set once, before the loop. Each refused token id must leave it in place, hence
  // "eth" in every refused case.
  view->setData(CollectiblesItem::initItem(), network);
  // A null outcome means the module must not be asked at all. The run of nines is plain decimal
  // but too large for a UInt256, so being all digits isn't enough.
  const std::pair<const char*, const char*> cases[] = {
      {"1234", "0xc/1234"},
      {"0", "0xc/0"},
      {"", nullptr},
      {"12a", nullptr},
      {"-1", nullptr},
      {"0x10", nullptr},
      {"999999999999999999999999999999999999999999999999999999999999999999999999999999", nullptr}};
  for (const auto& [tokenId, outcome] : cases) {
    module.asked.clear();
    view->update("0xc", tokenId);
    EXPECT_EQ(module.asked, outcome ? Lines{outcome} : Lines{}) << tokenId;
    if (outcome == nullptr) {
      // These are the default item's values. They also prove that a refused id clears what was
      // shown instead of leaving an earlier row standing.
      EXPECT_EQ(view->getID().intVal(), -1) << tokenId;
      EXPECT_EQ(view->getName().stringVal(), "#0") << tokenId;
      EXPECT_EQ(view->getMediaType().stringVal(), "image") << tokenId;
      EXPECT_EQ(view->getNetworkShortName().stringVal(), "eth") << tokenId;
    }
  }
  view->dispose();
}

TEST(CurrentCollectibleView, BeforeAnySelectionTheDefaultRowShows) {
  RecordingSelection module;
  auto view = CurrentCollectibleView::newView(module);
  EXPECT_EQ(view->getTokenID().stringVal(), "0");
  EXPECT_EQ(view->getDescription().stringVal(), "Collectibles");
  view->dispose();
}

// The controller looks both records up on its network's chain and hands
// them to the module; before any network it hands the empty ones.
TEST(CurrentCollectibleController, UpdateHandsTheCachedRecordsToTheModule) {
  // The module, emitter, pool and services are declared before what refers to them, so they are
  // destroyed after it.
  RecordingSelection module;
  core::EventEmitter events;
  core::ThreadPool pool;
  const auto settings = qml::makeBridged<settings::SettingsService>(events);
  network::NetworkService networks(events, *settings);
  const auto service = qml::makeBridged<collectible::CollectibleService>(events, pool, networks);
  CurrentCollectibleController controller(module, *service);
  // No network is set yet, so the null pointer is recorded as "none".
  controller.update({"0xc", codecs::UInt256(7)});
  auto network = std::make_shared<network::NetworkDto>();
  network->chainId = 5;
  network->shortName = "gor";
  controller.setCurrentNetwork(network);
  controller.update({"0xc", codecs::UInt256(7)});
  // Nothing was fetched, so the second lookup on chain 5 also finds no record and gives an empty
  // slug and id -1; only the network differs. Two lines for two updates show that setting the
  // network alone hands nothing on.
  EXPECT_EQ(module.asked, (Lines{"data /-1 on none", "data /-1 on gor"}));
}

}  // namespace
}  // namespace velkor::wallet_section
