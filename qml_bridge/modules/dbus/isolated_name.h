#pragma once

#include <QString>

namespace Velkor {

// A name a peer chose, fit to stand on one line as the screens show it: the
// app's rule (qml_bridge/text/isolated_name.h) over a QString.
[[nodiscard]] QString isolatedName(const QString& text);

}  // namespace Velkor
