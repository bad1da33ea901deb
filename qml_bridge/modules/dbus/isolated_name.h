#pragma once

#include <QString>

namespace Velkor {

// A name a peer chose, fit to stand on one line as the screens show it (the
// kit's Utils.isolatedName does the same for QML): line breaks and tabs
// become one space; control characters, bidi controls and the invisible
// format characters go (a joiner stays between two emoji or two letters of
// a script written with it, tags stay on the emoji flag they spell). A name
// that came with bidi controls or holds right-to-left letters is set apart
// in an isolate (FSI … PDI), so that it cannot reorder the text around it.
[[nodiscard]] QString isolatedName(const QString& text);

}  // namespace Velkor
