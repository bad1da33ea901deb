#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::global {

// One key line of an INI settings text whose value Qt's settings reader would
// decode with its binary stream reader ("@Variant(…)", "@DateTime(…)", also
// as one element of a list, also when spelled with escapes). The app never
// writes such values; a crafted one can make that reader allocate without
// bound. `begin`/`end` are the line's bytes without its line end.
struct StreamedSettingsValue {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Finds such lines the way Qt splits an INI text into lines and values.
[[nodiscard]] std::vector<StreamedSettingsValue> findStreamedSettingsValues(std::string_view text);

// The text without those lines (everything else byte for byte).
[[nodiscard]] std::string withoutStreamedSettingsValues(std::string_view text);

// Before the app hands a settings file to Qt: drops such lines from the file,
// with a warning naming the file, and answers how many were dropped. A file
// that is absent or cannot be read is left alone.
std::size_t dropStreamedSettingsValues(const std::string& filePath);

}  // namespace velkor::global
