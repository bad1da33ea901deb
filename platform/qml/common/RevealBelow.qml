import QtQuick 2.15

// Brings what a press came to into view under its button: the page scrolls
// in the view that holds it, and may be longer than that view. `soon`
// waits a moment, until the layouts have made room for the item.
Timer {
    id: reveal

    // The page inside the scrolling view.
    property Item page: null
    property Item target: null

    interval: 50
    function soon(item) {
        target = item
        restart()
    }
    function now(item) {
        var view = page ? page.parent : null
        while (view && view.contentY === undefined)
            view = view.parent
        if (!view || !item || !item.visible)
            return
        var bottom = item.mapToItem(view.contentItem, 0, item.height).y + 8
        if (bottom > view.contentY + view.height)
            view.contentY = Math.min(bottom - view.height, Math.max(0, view.contentHeight - view.height))
    }
    onTriggered: now(target)
}
