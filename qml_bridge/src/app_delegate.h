#pragma once

namespace QB::app_delegate {

// Installs the platform's application delegate. macOS hands continued user
// activities (web links) to it; Linux has no counterpart, so this does
// nothing here.
void install();

}  // namespace QB::app_delegate
