#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qml_bridge/qb.h"

namespace velkor::qml {

enum class UrlParsingMode : std::int32_t { Tolerant = 0, Strict = 1 };

// A Qt URL the logic names a QML file with (the engine loads from it).
// Move-only; released on dispose() or destruction.
class QUrl {
 public:
  explicit QUrl(std::string_view text, UrlParsingMode mode = UrlParsingMode::Tolerant);
  QUrl(const QUrl&) = delete;
  QUrl& operator=(const QUrl&) = delete;
  QUrl(QUrl&& other) noexcept;
  QUrl& operator=(QUrl&& other) noexcept;
  ~QUrl() { dispose(); }

  [[nodiscard]] std::string toString() const;
  [[nodiscard]] bool isValid() const;

  // Releases the URL; a second call does nothing. Stands for `delete`.
  void dispose() noexcept;
  [[nodiscard]] QbUrl* vptr() const noexcept { return vptr_; }

 private:
  QbUrl* vptr_ = nullptr;
};

[[nodiscard]] QUrl newQUrl(std::string_view text, UrlParsingMode mode = UrlParsingMode::Tolerant);

}  // namespace velkor::qml
