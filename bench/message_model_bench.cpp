// The message list with its Qt side live: a page of older history merged into
// a long chat (marker reset included, as the chat content does after every
// page), scrolling back page by page, moving the new-messages marker, and
// reading every role of a page.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/message_model.h"
#include "support/offscreen_main.h"
#include "support/run_once.h"

namespace sm = velkor::shared_models;

namespace {

constexpr int kPage = 50;

// What the views are told, counted on the Qt side.
struct QtSide {
  explicit QtSide(const sm::MessageModel& model)
      : qt(reinterpret_cast<QAbstractItemModel*>(model.vptr())) {
    QObject::connect(qt, &QAbstractItemModel::rowsInserted, &context,
                     [this](const QModelIndex&, int first, int last) {
                       ++inserts;
                       insertedRows += last - first + 1;
                     });
    QObject::connect(qt, &QAbstractItemModel::rowsRemoved, &context,
                     [this](const QModelIndex&, int first, int last) {
                       ++removes;
                       removedRows += last - first + 1;
                     });
    QObject::connect(qt, &QAbstractItemModel::modelReset, &context, [this] { ++resets; });
    QObject::connect(qt, &QAbstractItemModel::dataChanged, &context, [this] { ++changes; });
  }
  QAbstractItemModel* qt;
  QObject context;
  std::int64_t inserts = 0, insertedRows = 0, removes = 0, removedRows = 0, resets = 0, changes = 0;
};

sm::MessageModelItemPtr row(std::int64_t clock, const sm::TransactionParametersItemPtr& noTx) {
  const std::string id = "0x" + std::to_string(clock);
  return sm::MessageModelItem::initItem(id, "", "", "0xsender", "Sender", "", "", "", false, false,
                                        "", "hello", "hello", {}, "", false, true, clock * 1000,
                                        clock, sm::ContentType::Message, 0, 0, "", 0, {}, noTx, {},
                                        sm::TrustDuduve::Unknown, false, {}, "", false, "", "", "",
                                        sm::ContentType::Unknown, false, {}, {}, "", {}, {}, 0);
}

std::vector<sm::MessageModelItemPtr> page(std::int64_t newestClock, int size,
                                          const sm::TransactionParametersItemPtr& noTx) {
  std::vector<sm::MessageModelItemPtr> rows;
  rows.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) rows.push_back(row(newestClock - i, noTx));
  return rows;
}

// A chat of `rows` messages (clocks rows..1) whose first unseen message is
// the tenth newest, so the marker stands near the top.
sm::MessageModelPtr chat(int rows, const sm::TransactionParametersItemPtr& noTx) {
  auto model = sm::MessageModel::newModel();
  model->insertItemsBasedOnClock(page(rows, rows, noTx));
  model->setFirstUnseenMessageId("0x" + std::to_string(rows - 9));
  model->resetNewMessagesMarker();
  return model;
}

void report(benchmark::State& state, const QtSide& side) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["inserts/it"] = static_cast<double>(side.inserts) / iterations;
  state.counters["removedRows/it"] = static_cast<double>(side.removedRows) / iterations;
  state.counters["resets"] = static_cast<double>(side.resets);
}

// One 50-message page older than everything shown, then the marker reset.
void BM_OlderPageIntoChat(benchmark::State& state) {
  const auto noTx = sm::newEmptyTransactionParametersItem();
  auto model = chat(static_cast<int>(state.range(0)), noTx);
  QtSide side(*model);
  std::int64_t oldest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto older = page(oldest, kPage, noTx);
    oldest -= kPage;
    state.ResumeTiming();
    model->insertItemsBasedOnClock(older);
    model->resetNewMessagesMarker();
  }
  report(state, side);
  state.counters["rows"] = model->getCount();
}
BENCHMARK(BM_OlderPageIntoChat)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(velkor::bench::iterations(200))
    ->Unit(benchmark::kMicrosecond);

// Scrolling back `messages` messages page by page from the newest page,
// resetting the marker after each; time per message should stay flat.
void BM_ScrollBack(benchmark::State& state) {
  const auto noTx = sm::newEmptyTransactionParametersItem();
  const auto messages = state.range(0);
  std::vector<std::vector<sm::MessageModelItemPtr>> pages;
  for (std::int64_t newest = messages; newest > 0; newest -= kPage) {
    pages.push_back(page(newest, kPage, noTx));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto model = sm::MessageModel::newModel();
    model->setFirstUnseenMessageId("0x" + std::to_string(messages - 9));
    state.ResumeTiming();
    for (const auto& older : pages) {
      model->insertItemsBasedOnClock(older);
      model->resetNewMessagesMarker();
    }
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * messages);
}
BENCHMARK(BM_ScrollBack)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The first unseen message moves between two near the top: only the marker
// row leaves and comes back.
void BM_MarkerMove(benchmark::State& state) {
  const auto noTx = sm::newEmptyTransactionParametersItem();
  const int rows = static_cast<int>(state.range(0));
  auto model = chat(rows, noTx);
  QtSide side(*model);
  const std::string ids[2] = {"0x" + std::to_string(rows - 3), "0x" + std::to_string(rows - 20)};
  int turn = 0;
  for (auto _ : state) {
    model->setFirstUnseenMessageId(ids[turn ^= 1]);
    model->resetNewMessagesMarker();
  }
  report(state, side);
}
BENCHMARK(BM_MarkerMove)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Every role of every row of a shown page, asked through Qt as a view asks
// when the page scrolls in.
void BM_ReadEveryRole(benchmark::State& state) {
  const auto noTx = sm::newEmptyTransactionParametersItem();
  auto model = chat(kPage, noTx);
  QAbstractItemModel* qt = reinterpret_cast<QAbstractItemModel*>(model->vptr());
  const QList<int> roles = qt->roleNames().keys();
  std::vector<QModelIndex> cells;
  for (int row = 0; row < qt->rowCount(); ++row) cells.push_back(qt->index(row, 0));
  std::int64_t valid = 0;
  for (auto _ : state) {
    for (const QModelIndex& cell : cells) {
      for (int role : roles) valid += qt->data(cell, role).isValid() ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(valid);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()) *
                          roles.size());
}
BENCHMARK(BM_ReadEveryRole)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return velkor::bench::runOffscreenBenchmarks(argc, argv); }
