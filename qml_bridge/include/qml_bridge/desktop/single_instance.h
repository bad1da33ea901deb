#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// The logic's handle on the single-instance guard. Its Qt object emits
// "secondInstanceDetected()" and "eventReceived(QString)" in the running
// instance, and can be put into a variant for QML. Owned by the entry.
class SingleInstance : public QObject {
 public:
  SingleInstance() = default;
  ~SingleInstance() override;

  // Decides at once whether this process is the first for the unique name;
  // a later one hands its event text to the first.
  [[nodiscard]] static std::shared_ptr<SingleInstance> newSingleInstance(
      std::string_view uniqueName, std::string_view eventStr);

  // Creates the guard; a second call does nothing.
  void setup(std::string_view uniqueName, std::string_view eventStr);
  // The guard needs its name: the plain form creates nothing.
  void setup() override {}

  // True when another process with the same unique name runs (also when no
  // guard was made).
  [[nodiscard]] bool secondInstance() const;
  // Why the guard could not be set up (its private folder or its socket);
  // empty when it was. Such a process is neither first nor second.
  [[nodiscard]] std::string failure() const;

  // Deletes the guard at once; a second call does nothing. Stands for `delete`.
  void dispose() noexcept;
};

}  // namespace velkor::qml
