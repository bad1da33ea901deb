#pragma once

#include <string>
#include <string_view>

namespace velkor::text {

// A name a peer chose (display name, alias, community, channel or group
// name), fit to stand on one line among other text, as the screens show it
// (the kit's Utils.isolatedName does the same for QML): line breaks and tabs
// become one space; control characters, bidi controls and the characters
// Unicode has no glyph for (its Default_Ignorable_Code_Point set: fillers,
// zero-width spaces, joiners, variation selectors, tags, ...) go, so that two
// names cannot look alike; a joiner stays between two emoji or two letters
// of a script written with it, a variation selector on the character it
// varies, tags on the emoji flag they spell. A name that came with bidi
// controls or holds right-to-left letters is set apart in an isolate (FSI …
// PDI), so that it cannot reorder the text around it. UTF-8 in and out; a
// broken sequence is dropped.
[[nodiscard]] std::string isolatedName(std::string_view name);

}  // namespace velkor::text
