import QtQuick 2.15

// What the drivers do in an open chat (a chat view: "chatView" or a
// community's "channelView"), as a person does: write in the composer and
// press Send, point at a message to get its quick actions and press one,
// and read the messages the view's model holds.
QtObject {
    id: conversation
    property var driver: null

    // The view shows that chat, with its messages loaded.
    function ready(view, chatId) {
        return view && view.content && view.content.getMyChatId() === chatId && view.messages
                && !view.messages.loading
    }
    // The view's messages as plain rows, newest first.
    function rows(view) {
        if (!view || !view.messageModel)
            return []
        return driver.rowsOf(view.messageModel).map(function(row) {
            return {
                id: row.id, text: row.unparsedText, mine: row.amISender, contentType: row.contentType,
                sender: row.senderDisplayName, responseTo: row.responseToMessageWithId,
                quoted: row.quotedMessageText, outgoing: row.outgoingDuduve, pinned: row.pinned,
                edited: row.isEdited, stickerPack: String(row.stickerPack || ""),
                reactions: driver.rowsOf(row.reactions).map(function(r) {
                    return { emojiId: r.emojiId, count: r.numberOfReactions, mine: r.didIReactWithThisEmoji }
                })
            }
        })
    }
    // The messages a person reads: no list markers, no history gaps.
    function messages(view) {
        return rows(view).filter(function(row) { return row.id !== "" && row.contentType > 0 && row.contentType !== 10 })
    }
    function byText(view, text, mine) {
        var all = rows(view)
        for (var i = 0; i < all.length; ++i) {
            if (all[i].text === text && (mine === undefined || all[i].mine === mine))
                return all[i]
        }
        return null
    }
    // The links the shown message holds, as its text shows them: each
    // target with the words it is drawn on.
    function links(view, messageId) {
        var item = driver.shownIn(view, "message-" + messageId)
        var body = item ? driver.findIn(item, "velkorTextMessage") : null
        if (!body)
            return null
        var found = []
        var anchor = /<a href="([^"]*)"[^>]*>([^<]*)<\/a>/g
        for (var m = anchor.exec(body.text); m !== null; m = anchor.exec(body.text))
            found.push({ href: m[1], text: m[2] })
        return found
    }
    // Writes the text in the composer and presses Send (Save while editing).
    function send(view, text) {
        return driver.type("composerField", text, view) && driver.press("sendButton", view)
    }
    // Points at the message: its quick actions show while the pointer is on it.
    function point(view, messageId) {
        var item = driver.shownIn(view, "message-" + messageId)
        driver.hover(item)
        return item !== null
    }
    // Presses one of the pointed message's quick actions ("quickReply",
    // "quickEdit", "quickPin", "quickDelete", "quickReact-1" …); false while
    // they are not shown yet.
    function quick(view, messageId, action) {
        var item = driver.shownIn(view, "message-" + messageId)
        var pressed = item !== null && driver.press(action, item)
        if (pressed)
            driver.hover(driver.screens.contentItem, 1, 1)
        return pressed
    }
}
