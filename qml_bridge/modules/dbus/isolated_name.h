#pragma once

#include <QString>
#include <cstddef>

namespace Velkor {

// A name a peer chose, fit to stand on one line as the screens show it: the
// app's rule (qml_bridge/text/isolated_name.h) over a QString.
[[nodiscard]] QString isolatedName(const QString& text);

// The start of `text` holding at most `letters` letters, "…" the last when
// cut: the app's rule (qml_bridge/text/text_start.h) over a QString.
[[nodiscard]] QString textStart(const QString& text, std::size_t letters);

}  // namespace Velkor
