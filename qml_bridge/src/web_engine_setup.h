#pragma once

namespace QB {

// Prepares for the browser's web view; must run before the
// application object exists. Chromium's sandbox stays on, except in a
// process running as root, where Chromium refuses to start with it.
void initialiseWebEngine();

}  // namespace QB
