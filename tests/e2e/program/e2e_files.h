#pragma once

#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::e2e {

// The driver's reads and writes of the files beside the harness (its script,
// its result, a peer's word). The screens' engine reaches no file: address,
// so the test program hands the driver this object as "e2eFiles" instead.
// Paths are plain or file:// addresses with percent-encoded components.
// Owned by the test program for its whole run; GUI thread only.
class E2eFiles : public qml::Bridged<E2eFiles> {
 public:
  [[nodiscard]] static const qml::BridgedType<E2eFiles>& bridgedType();

  // The file's text, "" when it is missing or unreadable.
  [[nodiscard]] std::string read(std::string_view path) const;
  // Replaces the file's text at once (through a file beside it, so a reader
  // never finds it half written); false when it cannot be written.
  bool write(std::string_view path, std::string_view text) const;
  // The ".json" files of a folder as one JSON object, file name to text;
  // "{}" when the folder is missing.
  [[nodiscard]] std::string readFolder(std::string_view path) const;
};

}  // namespace velkor::e2e
