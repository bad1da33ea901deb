#pragma once

// Bridged types the bridge tests drive from QML, declared the way
// application types declare theirs.

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "qml_bridge/logic.h"

namespace velkor::test {

namespace qml = velkor::qml;

class SampleView : public qml::Bridged<SampleView> {
 public:
  static const qml::BridgedType<SampleView>& bridgedType() {
    using B = qml::BridgedType<SampleView>;
    using qml::QMetaType;
    static const B type{
        "SampleView",
        qml::QObject::staticMetaObject(),
        {B::signal("nameChanged"), B::signal("countChanged"),
         B::signal("pinged", {{"text", QMetaType::QString}, {"times", QMetaType::Int}})},
        {B::slot("name", &SampleView::name), B::slot("setName", &SampleView::setName),
         B::slot("count", &SampleView::count), B::slot("setCount", &SampleView::setCount),
         B::slot("ratio", &SampleView::ratio), B::slot("label", &SampleView::label),
         B::slot("describe", &SampleView::describe), B::slot("toggle", &SampleView::toggle),
         B::slot("echo", &SampleView::echo), B::slot("fail", &SampleView::fail),
         B::slot("releaseSelf", &SampleView::releaseSelf),
         B::slot("dropOwner", &SampleView::dropOwner), B::slot("onResult", &SampleView::onResult)},
        {B::property("name", QMetaType::QString, "name", "setName", "nameChanged"),
         B::property("count", QMetaType::Int, "count", "setCount", "countChanged"),
         B::property("ratio", QMetaType::Double, "ratio"),
         B::property("label", QMetaType::QString, "label"),
         B::property("orphan", QMetaType::QString, "noSuchSlot")}};
    return type;
  }

  [[nodiscard]] std::string name() const { return name_; }
  void setName(const std::string& value) {
    name_ = value;
    ++writes;
    emitSignal("nameChanged");
  }
  [[nodiscard]] int count() const { return count_; }
  void setCount(int value) {
    count_ = value;
    emitSignal("countChanged");
  }
  [[nodiscard]] double ratio() const { return 0.1; }
  [[nodiscard]] std::string label() const { return "read-only"; }
  std::string describe(const std::string& text, bool flag, int number, double real,
                       const qml::QVariant& any) {
    return text + "|" + (flag ? "true" : "false") + "|" + std::to_string(number) + "|" +
           std::to_string(real) + "|" + any.stringVal();
  }
  bool toggle(bool value) { return !value; }
  qml::QVariant echo(const qml::QVariant& value) { return value; }
  void fail() { throw std::runtime_error("slot exploded"); }
  void releaseSelf() {
    // Drops the only owner while this slot is still running.
    auto self = std::move(owner);
    self.reset();
    name_ = "still here";
  }
  // Drops the only owner as its last act; touches nothing afterwards.
  void dropOwner() { owner.reset(); }
  void onResult(const std::string& text) {
    results.push_back(text);
    resultThreads.push_back(std::this_thread::get_id());
  }

  [[nodiscard]] std::string_view logTopic() const override { return "sample-view"; }

  int writes = 0;
  std::shared_ptr<SampleView> owner;  // set by tests that release from a slot
  std::vector<std::string> results;
  std::vector<std::thread::id> resultThreads;

 private:
  std::string name_ = "initial";
  int count_ = 0;
};

}  // namespace velkor::test
