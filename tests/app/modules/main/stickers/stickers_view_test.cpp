// The stickers view with a stand-in module: what each operation asks of the
// module and the order of the signals QML hears.
#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/stickers/view.h"
#include "app/modules/shared_models/model_log.h"
#include "fake_stickers.h"

namespace velkor::stickers_module::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::qtModel;

// Hears each named signal of the view (by its full signature) and writes its
// name, in order.
class SignalTrail : public qml::Bridged<SignalTrail> {
 public:
  // The slots are fixed when the type is built, so this is the upper limit of watch() calls on one
  // trail; the fixture uses eight.
  static constexpr int kSlots = 12;
  static const qml::BridgedType<SignalTrail>& bridgedType() {
    using B = qml::BridgedType<SignalTrail>;
    // A slot without parameters is not told which signal called it. Each watched signal therefore
    // gets a numbered slot of its own, and the number leads back to the name in names_.
    static const B type = [] {
      std::vector<B::Slot> entries;
      for (int i = 0; i < kSlots; ++i) {
        entries.push_back(
            B::slot(qml::SlotDefinition{"on" + std::to_string(i), qml::QMetaType::Void, {}},
                    [i](SignalTrail& self, std::span<qml::QVariant>) {
                      self.lines.push_back(self.names_[i]);
                    }));
      }
      return B{"SignalTrail", qml::QObject::staticMetaObject(), {}, std::move(entries), {}};
    }();
    return type;
  }
  void watch(const qml::QObject& sender, const std::string& signature) {
    // Taken before the name is added, so the slot number equals the name's index: the first signal
    // goes to "on0()" and names_[0].
    const int slot = static_cast<int>(names_.size());
    // Cuts the parameter list off: "gasEstimateReturned(int,QString)" is logged as
    // "gasEstimateReturned". Overloads of one signal would look alike in the trail.
    names_.push_back(signature.substr(0, signature.find('(')));
    // A slot may take fewer arguments than the signal sends, so the empty parameter list fits each
    // signature. A misspelt signature fails here and is not mistaken for a silent signal.
    EXPECT_TRUE(qml::signalConnect(sender, signature, *this, "on" + std::to_string(slot) + "()",
                                   qml::ConnectionType::Direct))
        << signature;
  }
  // Returns the lines and leaves the list empty, so each check sees only what happened since the
  // one before.
  Lines take() { return std::exchange(lines, {}); }
  Lines lines;

 private:
  std::vector<std::string> names_;
};

// Builds a pack whose texts follow from its id: pack("1", {"a"}) is named "P1" and holds one
// sticker with hash "a" and url "u-a".
StickerPackItem pack(const std::string& id, std::vector<std::string> hashes = {}) {
  std::vector<StickerItem> stickers;
  for (const auto& hash : hashes) stickers.push_back(initItem(hash, id, "u-" + hash));
  return initPackItem(id, "P" + id, "A", 100, "", std::move(stickers), "");
}

class StickersViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_ = StickersView::newView(module_);
    // Connected after the view is created, so signals raised during its construction are not in
    // the trail.
    trail_ = qml::makeBridged<SignalTrail>();
    for (const char* signature :
         {"recentStickersUpdated()", "transactionWasSent(QString)",
          "gasEstimateReturned(int,QString)", "stickerPacksLoaded()",
          "stickerPackInstalled(QString)", "packsLoadFailedChanged()",
          "installedStickerPacksUpdated()", "transactionCompleted(bool,QString,QString,QString)"}) {
      trail_->watch(*view_, signature);
    }
  }
  void TearDown() override { view_->dispose(); }
  // The Qt object behind the view. Through it the tests use properties, spies and invokeMethod,
  // the way QML reaches the view, and not the C++ methods.
  QObject* qt() const { return reinterpret_cast<QObject*>(view_->vptr()); }
  std::vector<std::string> recentHashes() const {
    std::vector<std::string> out;
    for (const auto& s : view_->recentStickers().stickers()) out.push_back(s.getHash());
    return out;
  }

  FakeStickers module_;
  std::shared_ptr<StickersView> view_;
  std::shared_ptr<SignalTrail> trail_;
};

TEST_F(StickersViewTest, BeforeLoadEverythingIsEmpty) {
  EXPECT_EQ(view_->getSigningPhrase().stringVal(), "");
  // An empty string and an invalid variant both read as "", but QML would see the invalid one as
  // undefined.
  EXPECT_TRUE(view_->getSigningPhrase().isValid());
  EXPECT_EQ(view_->getStickersMarketAddress(), "");
  EXPECT_FALSE(qt()->property("packsLoaded").toBool());
  EXPECT_FALSE(qt()->property("packsLoadFailed").toBool());
  auto* packs = qobject_cast<QAbstractItemModel*>(qt()->property("stickerPacks").value<QObject*>());
  auto* recent = qobject_cast<QAbstractItemModel*>(qt()->property("recent").value<QObject*>());
  // qobject_cast gives null if the property holds no item model, so this has to stop the test
  // before rowCount() is called.
  ASSERT_NE(packs, nullptr);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(packs->rowCount(), 0);
  EXPECT_EQ(recent->rowCount(), 0);

  view_->load("phrase words", "0xmarket");
  EXPECT_EQ(module_.take(), (Lines{"viewDidLoad"}));
  EXPECT_EQ(view_->getSigningPhrase().stringVal(), "phrase words");
  EXPECT_EQ(view_->getStickersMarketAddress(), "0xmarket");
}

TEST_F(StickersViewTest, MarketLoadSignalsInOrderAndAFailureKeepsPacksLoaded) {
  view_->loadStickers();
  // Both flags are already false on a new view, and yet both signals go out: loadStickers()
  // announces them without comparing values.
  EXPECT_EQ(trail_->take(), (Lines{"stickerPacksLoaded", "packsLoadFailedChanged"}));
  EXPECT_EQ(module_.take(), (Lines{"obtainMarketStickerPacks"}));
  view_->addStickerPackToList(pack("1"), false, false, false);
  view_->addStickerPackToList(pack("2"), false, true, false);
  // Adding rows is silent as far as these signals go; allPacksLoaded() announces the whole batch
  // once.
  EXPECT_TRUE(trail_->take().empty());
  view_->allPacksLoaded();
  EXPECT_EQ(trail_->take(), (Lines{"stickerPacksLoaded", "packsLoadFailedChanged",
                                   "installedStickerPacksUpdated"}));
  EXPECT_TRUE(view_->getAllPacksLoaded());

  view_->allPacksLoadFailed();
  EXPECT_EQ(trail_->take(), (Lines{"packsLoadFailedChanged"}));
  // The two flags are independent. After a good load followed by a failure both are true, so
  // packsLoaded alone does not say that the latest load worked.
  EXPECT_TRUE(view_->getAllPacksLoaded());
  EXPECT_TRUE(view_->getPacksLoadFailed());

  // A new load drops both flags before it asks, and keeps the rows.
  view_->loadStickers();
  EXPECT_FALSE(view_->getAllPacksLoaded());
  EXPECT_FALSE(view_->getPacksLoadFailed());
  EXPECT_EQ(view_->stickerPacks().rows().size(), 2u);
}

TEST_F(StickersViewTest, InstalledPacksAskOnceDeliveredAndSkipListedPacks) {
  view_->getInstalledStickerPacks();
  view_->getInstalledStickerPacks();
  // Nothing has been delivered yet, so each call asks the module again.
  EXPECT_EQ(module_.take(), (Lines{"getInstalledStickerPacks", "getInstalledStickerPacks"}));
  view_->addStickerPackToList(pack("1"), false, false, true);
  // This flag, not the rows, is what stops further requests; filling the list is a separate step.
  view_->setInstalledStickerPacksLoaded(true);
  view_->populateInstalledStickerPacks({pack("1"), pack("2"), pack("3")});
  EXPECT_TRUE(trail_->take().empty());
  const auto& rows = view_->stickerPacks().rows();
  // Pack 1 is already listed and is skipped, while the others go in at the top: [1], then [2, 1],
  // then [3, 2, 1].
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].pack.id, "3");
  EXPECT_EQ(rows[2].pack.id, "1");
  EXPECT_FALSE(rows[2].installed);  // the market's row keeps its flags
  EXPECT_TRUE(rows[2].pending);
  // Rows added from the installed packs start as installed and bought, with no purchase pending.
  EXPECT_TRUE(rows[0].installed && rows[0].bought && !rows[0].pending);
  view_->getInstalledStickerPacks();
  EXPECT_TRUE(module_.take().empty());
}

// The count is the backend's and is asked at each read: packs installed
// elsewhere show at QML's next read, although nothing announced them.
TEST_F(StickersViewTest, InstalledPackCountIsAskedAtEachRead) {
  module_.installedCount = 1;
  EXPECT_EQ(qt()->property("numInstalledStickerPacks").toInt(), 1);
  module_.installedCount = 3;
  // Adds rows without any signal, so the new number below comes from the property asking the
  // module and not from a notification.
  view_->populateInstalledStickerPacks({pack("1"), pack("2"), pack("3")});
  EXPECT_TRUE(trail_->take().empty());
  EXPECT_EQ(qt()->property("numInstalledStickerPacks").toInt(), 3);
}

TEST_F(StickersViewTest, SendPutsTheStickerOnTopOnceAndAlwaysSends) {
  view_->send("chat-1", "0xa", "", "7", "https://img/a");
  view_->send("chat-1", "0xb", "", "7", "https://img/b");
  // A known hash keeps its place; the reply target still goes out.
  view_->send("chat-2", "0xa", "msg-9", "8", "https://other");
  // Traced: the first send gives [0xa], the second [0xb, 0xa], and the third finds 0xa listed and
  // moves nothing.
  EXPECT_EQ(recentHashes(), (Lines{"0xb", "0xa"}));
  EXPECT_EQ(trail_->take(),
            (Lines{"recentStickersUpdated", "recentStickersUpdated", "recentStickersUpdated"}));
  // The double space is the empty reply target between the chat id and the hash.
  EXPECT_EQ(module_.take(), (Lines{"sendSticker chat-1  0xa 7 https://img/a",
                                   "sendSticker chat-1  0xb 7 https://img/b",
                                   "sendSticker chat-2 msg-9 0xa 8 https://other"}));
}

TEST_F(StickersViewTest, UninstallDropsThePackAndItsRecentStickers) {
  view_->addStickerPackToList(pack("1", {"a", "b"}), true, true, false);
  // The sticker of the other pack stands between the two that go, so a removal that loses its
  // place after the first one would be noticed.
  for (const char* hash : {"a", "x", "b"}) {
    // The comparison needs a std::string, since two char pointers would be compared by address.
    view_->addRecentStickerToList(initItem(hash, hash == std::string("x") ? "2" : "1", ""));
  }
  trail_->take();
  view_->uninstall("1");
  // The module is asked twice, once for the pack and once for its recents, so that its own records
  // follow what the view drops.
  EXPECT_EQ(module_.take(), (Lines{"uninstallStickerPack 1", "removeRecentStickers 1"}));
  EXPECT_EQ(recentHashes(), (Lines{"x"}));
  // The row stays in the list and only loses its installed flag, so the pack can be installed
  // again.
  EXPECT_FALSE(view_->stickerPacks().rows()[0].installed);
  EXPECT_EQ(trail_->take(), (Lines{"installedStickerPacksUpdated", "recentStickersUpdated"}));

  // An id no row has still goes to the module and still signals.
  view_->uninstall("404");
  EXPECT_EQ(module_.take(), (Lines{"uninstallStickerPack 404", "removeRecentStickers 404"}));
  EXPECT_EQ(trail_->take(), (Lines{"installedStickerPacksUpdated", "recentStickersUpdated"}));
}

TEST_F(StickersViewTest, InstalledPackAndPurchaseOutcomesReachQml) {
  view_->addStickerPackToList(pack("5"), false, true, true);
  QSignalSpy installed(qt(), SIGNAL(stickerPackInstalled(QString)));
  view_->onStickerPackInstalled("5");
  // The list update comes first, so a QML handler of stickerPackInstalled already finds the row
  // installed.
  EXPECT_EQ(trail_->take(), (Lines{"installedStickerPacksUpdated", "stickerPackInstalled"}));
  ASSERT_EQ(installed.size(), 1);
  EXPECT_EQ(installed[0][0].toString(), "5");
  EXPECT_TRUE(view_->stickerPacks().rows()[0].installed);
  // The pack was added as pending; finishing the install clears that flag as well.
  EXPECT_FALSE(view_->stickerPacks().rows()[0].pending);

  // Only the four-value completion goes out.
  QSignalSpy two(qt(), SIGNAL(transactionCompleted(bool, QString)));
  QSignalSpy four(qt(), SIGNAL(transactionCompleted(bool, QString, QString, QString)));
  view_->emitTransactionCompletedSignal(false, "0xhash", "5", "BuyStickerPack");
  EXPECT_EQ(two.size(), 0);
  ASSERT_EQ(four.size(), 1);
  EXPECT_EQ(four[0][0].toBool(), false);
  EXPECT_EQ(four[0][1].toString(), "0xhash");
  EXPECT_EQ(four[0][2].toString(), "5");
  EXPECT_EQ(four[0][3].toString(), "BuyStickerPack");

  QSignalSpy estimates(qt(), SIGNAL(gasEstimateReturned(int, QString)));
  view_->gasEstimateReturned(101000, "req-1");
  ASSERT_EQ(estimates.size(), 1);
  EXPECT_EQ(estimates[0][0].toInt(), 101000);
  EXPECT_EQ(estimates[0][1].toString(), "req-1");

  // resetBuyAttempt touches only the row.
  view_->stickerPacks().updateStickerPackInList("5", false, true);
  view_->resetBuyAttempt("5");
  EXPECT_FALSE(view_->stickerPacks().rows()[0].pending);
  // The log has not been taken in this test before, so this covers every step above: outcomes flow
  // from the module to QML and ask nothing back.
  EXPECT_TRUE(module_.take().empty());
}

TEST_F(StickersViewTest, SlotsReachTheModuleThroughQt) {
  module_.installedCount = 4;
  EXPECT_EQ(qt()->property("numInstalledStickerPacks").toInt(), 4);
  // invokeMethod finds the slot by name and argument types. If they do not match, nothing is
  // called, and the line is missing from the log compared below.
  QMetaObject::invokeMethod(qt(), "estimate", Q_ARG(QString, "3"), Q_ARG(QString, "0xme"),
                            Q_ARG(QString, "1"), Q_ARG(QString, "u1"));
  QMetaObject::invokeMethod(qt(), "install", Q_ARG(QString, "3"));
  QMetaObject::invokeMethod(qt(), "getRecentStickers");
  QMetaObject::invokeMethod(qt(), "authenticateAndBuy", Q_ARG(QString, "3"), Q_ARG(QString, "0xme"),
                            Q_ARG(QString, "200000"), Q_ARG(QString, ""), Q_ARG(QString, "2"),
                            Q_ARG(QString, "40"), Q_ARG(bool, true));
  // The log keeps the order of the calls and only some of their arguments. Reading the count
  // property left no line in it.
  EXPECT_EQ(module_.take(), (Lines{"estimate 3 u1", "installStickerPack 3", "getRecentStickers",
                                   "authenticateAndBuy 3"}));
}

}  // namespace
}  // namespace velkor::stickers_module::test
