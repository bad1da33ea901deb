#pragma once

#include "app/modules/main/chat_section/chat_content/module.h"

namespace velkor::chat_section {

// Tells a channel's open chat whether the user may view it and post in it.
// The chat content module takes the two flags once it shows the input area's
// state; before that there is nothing to tell.
template <typename Module = ChatContentModule>
void handChannelPermissions(Module& module, bool viewOnlySatisfied, bool viewAndPostSatisfied) {
  if constexpr (requires {
                  module.onUpdateViewOnlyPermissionsSatisfied(true);
                  module.onUpdateViewAndPostPermissionsSatisfied(true);
                }) {
    module.onUpdateViewOnlyPermissionsSatisfied(viewOnlySatisfied);
    module.onUpdateViewAndPostPermissionsSatisfied(viewAndPostSatisfied);
  } else {
    (void)module;
    (void)viewOnlySatisfied;
    (void)viewAndPostSatisfied;
  }
}

}  // namespace velkor::chat_section
