#pragma once

#include <memory>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_timer.h"

namespace velkor::shared_models {

// Keeps objects that a model or module just dropped (replaced rows, their
// sub-models, message objects, the content module of a removed chat) until a
// later turn of the event loop: QML may still read them while it tears down
// the delegates of a reset or removal. Without a running loop they stay until
// `release` or `dispose`. GUI thread only.
class ReleaseLater : public qml::Bridged<ReleaseLater> {
 public:
  [[nodiscard]] static const qml::BridgedType<ReleaseLater>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ReleaseLater> create();

  // Dropped at the release.
  void hold(std::shared_ptr<const void> object);
  // Disposed at the release, also while others still hold it.
  template <class T>
  void holdAndDispose(std::shared_ptr<T> object) {
    if (object == nullptr) return;
    const void* address = object.get();
    hold(std::shared_ptr<const void>(address, [kept = std::move(object)](const void*) mutable {
      kept->dispose();
      kept.reset();
    }));
  }
  // The timer's slot: drops everything held so far.
  void release();
  [[nodiscard]] std::size_t pending() const { return held_.size(); }
  void dispose() noexcept;

 private:
  std::vector<std::shared_ptr<const void>> held_;
  std::shared_ptr<qml::QTimer> timer_;
};

using ReleaseLaterPtr = std::shared_ptr<ReleaseLater>;

}  // namespace velkor::shared_models
