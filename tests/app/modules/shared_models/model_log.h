/*
 * Turns the signals of a Qt list model into lines of text that a test can compare as a whole. A
 * ModelLog connects to the model when it is built: Qt's row signals go to its own lambdas,
 * countChanged() to a SignalReceiver, and both append to the same vector. The test then acts on
 * the model and calls take(). A Qt model tester attached alongside checks the model's behaviour at
 * the same time, and roleAt reads values the way a view would.
 */
#pragma once

// Records what a bridged list model tells its views, in order, as short
// lines: "ins F L", "rem F L", "reset", "data R roles...", "count",
// "item KEY". The model's own signals are heard by a bridged receiver, so
// their order against Qt's row signals is kept.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::shared_models::test {

// The cast is unchecked, so it holds only for bridged objects whose vptr() really is an item
// model.
inline QAbstractItemModel* qtModel(const qml::QObject& model) {
  return reinterpret_cast<QAbstractItemModel*>(model.vptr());
}

inline QVariant roleAt(const qml::QObject& model, int row, int role) {
  QAbstractItemModel* qt = qtModel(model);
  return qt->data(qt->index(row, 0), role);
}

// Has slots that the bridge can connect by name, and writes into a vector owned by someone else.
// `lines` starts as null and must be set before the first signal arrives.
class SignalReceiver : public qml::Bridged<SignalReceiver> {
 public:
  // The type description is a function-local static, built on the first call and shared by later
  // ones. The slot names must match those given to signalConnect.
  static const qml::BridgedType<SignalReceiver>& bridgedType() {
    using B = qml::BridgedType<SignalReceiver>;
    static const B type{
        "SignalReceiver",
        qml::QObject::staticMetaObject(),
        {},
        {B::slot("onCount", &SignalReceiver::onCount), B::slot("onItem", &SignalReceiver::onItem)},
        {}};
    return type;
  }
  void onCount() { lines->push_back("count"); }
  void onItem(std::string key) { lines->push_back("item " + key); }

  std::vector<std::string>* lines = nullptr;
};

// The lambdas capture `this` and the receiver keeps the address of `lines`, so a log has to stay
// where it was built; its QObject member rules out copying and moving.
class ModelLog {
 public:
  // Watches `model`; `withItemChanged` also hears a user list's itemChanged.
  explicit ModelLog(const qml::QObject& model, bool withItemChanged = false)
      : qt_(qtModel(model)), receiver_(qml::makeBridged<SignalReceiver>()) {
    // Set before any connection is made, because the slots write through this pointer without
    // checking it.
    receiver_->lines = &lines;
    // Connected before the lambdas below, so it examines a change before the line is written. In
    // Fatal mode a broken model rule ends the program instead of failing one test.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        qt_, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QObject::connect(qt_, &QAbstractItemModel::rowsInserted, &context_,
                     [this](const QModelIndex&, int first, int last) {
                       lines.push_back("ins " + std::to_string(first) + " " + std::to_string(last));
                     });
    QObject::connect(qt_, &QAbstractItemModel::rowsRemoved, &context_,
                     [this](const QModelIndex&, int first, int last) {
                       lines.push_back("rem " + std::to_string(first) + " " + std::to_string(last));
                     });
    QObject::connect(qt_, &QAbstractItemModel::modelReset, &context_,
                     [this] { lines.push_back("reset"); });
    QObject::connect(qt_, &QAbstractItemModel::dataChanged, &context_,
                     [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QVector<int>& roles) {
                       std::string line = "data " + std::to_string(topLeft.row());
                       // A change over several rows is written as a range, such as "data 0-2". The
                       // roles keep the order in which the model sent them, and an empty role
                       // list, which in Qt means any role may have changed, leaves no numbers.
                       if (bottomRight.row() != topLeft.row())
                         line += "-" + std::to_string(bottomRight.row());
                       for (int role : roles) line += " " + std::to_string(role);
                       lines.push_back(line);
                     });
    // A direct connection runs the slot while the signal is being sent. A queued one would wait
    // for an event loop, and "count" would come too late or not at all.
    qml::signalConnect(model.vptr(), "countChanged()", receiver_->vptr(), "onCount()",
                       qml::ConnectionType::Direct);
    if (withItemChanged) {
      qml::signalConnect(model.vptr(), "itemChanged(QString)", receiver_->vptr(), "onItem(QString)",
                         qml::ConnectionType::Direct);
    }
  }

  // The lines so far, then forgets them.
  std::vector<std::string> take() {
    // Swapping with an empty vector hands over the lines and leaves the log empty in one step.
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }

  std::vector<std::string> lines;

 private:
  QAbstractItemModel* qt_;
  // Serves as the receiver of the lambda connections. It is destroyed before `lines`, which is
  // declared earlier, and Qt drops the connections with it, so no lambda writes to a vector that
  // is gone.
  QObject context_;
  std::shared_ptr<SignalReceiver> receiver_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace velkor::shared_models::test
