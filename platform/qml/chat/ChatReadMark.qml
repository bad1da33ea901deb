import QtQuick 2.15

// When an open chat counts as read: shown at its newest end in the window in
// front. Then its messages are marked read, which also reads the activity
// centre's notifications that name the chat, so it is marked once each time
// the chat is opened even with no unread message, and again whenever
// unread ones come while it is open. Once a mark it asked for is in, the
// new-messages marker has done its work; a marker that comes after the
// read (its place is looked up apart) goes as soon as it is seen too.
QtObject {
    id: mark

    // The chat content view: markAllMessagesRead(), getMyChatId().
    property var content: null
    // Its details: hasUnreadMessages.
    property var details: null
    // The chat is on screen; going away ends this opening.
    property bool opened: false
    // Shown at its newest end, with the window active.
    property bool seen: false

    // The chat this opening has marked read; "" before the first mark.
    property string markedFor: ""
    property bool marking: false
    // A marker came since the last read.
    property bool markerCame: false
    signal readWhileShown()
    // Unread messages came while the chat is open but not seen (the window
    // behind another, or the list away from its end): the marker shows
    // where they start until they are seen.
    signal unseenWhileShown()

    // The new-messages marker is on screen.
    function markerShown() {
        markerCame = true
        Qt.callLater(mark.check)
    }

    function check() {
        if (!content || !details || !opened || !seen)
            return
        var chatId = content.getMyChatId()
        if (markedFor === chatId && !details.hasUnreadMessages) {
            if (markerCame) {
                markerCame = false
                marking = false
                readWhileShown()
            }
            return
        }
        markedFor = chatId
        marking = true
        content.markAllMessagesRead()
    }

    onContentChanged: {
        markedFor = ""
        marking = false
        markerCame = false
        Qt.callLater(mark.check)
    }
    onOpenedChanged: {
        if (!opened)
            markedFor = ""
        Qt.callLater(mark.check)
    }
    onSeenChanged: Qt.callLater(mark.check)

    property Connections detailsChanges: Connections {
        target: mark.details
        ignoreUnknownSignals: true
        // Read while shown, by this mark or from the chat's menu.
        function onHasUnreadMessagesChanged() {
            if ((mark.marking || mark.opened) && !mark.details.hasUnreadMessages) {
                mark.marking = false
                mark.markerCame = false
                mark.readWhileShown()
            }
            if (mark.opened && !mark.seen && mark.details.hasUnreadMessages)
                mark.unseenWhileShown()
            Qt.callLater(mark.check)
        }
    }
}
