#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/modules/main/chat_section/item.h"
#include "codecs/chat/last_message.h"

namespace velkor::chat_section {

// A public key's display name.
using NameOf = std::function<std::string(const std::string& publicKey)>;

// The newest message of a chat as the list's one line shows it: its words as
// plain text on one line (markup dropped, a mention as "@" and the person's
// name, in a group change's line the name alone and the user as "You", a
// link as its words), cut to a length no row can show whole; its kind and
// its sender, whose words the screens add ("Alice: ", "Sticker").
[[nodiscard]] ChatSectionItem::LastMessageLine lastMessageLine(const chat::LastMessage& message,
                                                               std::string_view myPubKey,
                                                               const NameOf& nameOf);

}  // namespace velkor::chat_section
