import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

// The screen's quick actions at a hovered message's right, where they cover
// nothing: beside the words of its header line; else beside its words when
// they leave room (left of its corner, where the screen keeps one); else
// over the next row above or below where that row holds nothing there, as
// long as the list it scrolls in does not cut them off. As a last resort
// they go above, or below at the list's top: over a neighbour without a
// corner when one of the two has none.
Rectangle {
    id: panel

    property Item message
    // Where the panel sits ("header", "beside", "above" or "below"), chosen
    // each time it shows.
    property string place: "above"
    readonly property int rightMargin: 20

    objectName: "quickActions"
    visible: message.hovered && message.quickActions.length > 0
    x: d.right - width
    y: place === "header" ? d.headerBottom - height
     : place === "beside" ? Math.min(message.topPadding, (message.height - height) / 2)
     : place === "above" ? message.topPadding - height : message.height - message.bottomPadding
    z: 2

    readonly property QtObject d: QtObject {
        readonly property Item header: panel.message.d.headerItem
        property real headerBottom: 0
        readonly property real cornerWidth: panel.message.bottomCorner.width
        // The panel's right edge: left of the message's corner when it sits
        // beside words that have one.
        readonly property real right: panel.place === "beside" ? besideRight : panel.message.width - panel.rightMargin
        readonly property real besideRight: cornerWidth > 0 ? panel.message.width - cornerWidth - 8
                                                            : panel.message.width - panel.rightMargin
    }
    // The row next to the message in its list, above (-1) or below (1), when
    // it is a message: the list's children are the messages or the loaders
    // they are in.
    function neighbour(side) {
        var row = message.parent && message.parent.item === message ? message.parent : message
        var list = row.parent
        if (!list)
            return null
        var other = list.childAt(row.x + row.width / 2, side < 0 ? row.y - 1 : row.y + row.height + 1)
        if (other && other.item !== undefined)
            other = other.item
        return other && other !== message && other.d && typeof other.d.wordsEnd === "function" ? other : null
    }
    // Whether a neighbour holds nothing under a panel ending at `right`:
    // no words reach there and no corner is kept.
    function clear(other, right) {
        if (!other || other.bottomCorner.width > 0)
            return false
        return other.mapToItem(message, other.d.wordsEnd(), 0).x + 8 <= right - width
    }
    // Whether the list the message scrolls in cuts the panel off above.
    function cutAbove() {
        for (var view = message.parent; view; view = view.parent) {
            if (view.clip)
                return message.mapToItem(view, 0, message.topPadding).y < height
        }
        return false
    }
    function choosePlace() {
        var edge = message.width - rightMargin
        var header = d.header
        if (header && header.visible) {
            var at = header.mapToItem(message, 0, 0)
            d.headerBottom = at.y + header.height
            var wordsEnd = at.x + header.childrenRect.x + header.childrenRect.width
            if (header.height < height && wordsEnd + 8 <= edge - width)
                return "header"
        } else if (message.d.wordsEnd() + 8 <= d.besideRight - width) {
            return "beside"
        }
        var above = neighbour(-1)
        var below = neighbour(1)
        var cut = cutAbove()
        if (!cut && clear(above, edge))
            return "above"
        if (clear(below, edge))
            return "below"
        if (cut)
            return "below"
        return above && above.bottomCorner.width > 0 && below && below.bottomCorner.width === 0 ? "below" : "above"
    }
    onVisibleChanged: if (visible) place = choosePlace()
    // The screen's buttons may be made as the panel shows: it widens then.
    onWidthChanged: if (visible) place = choosePlace()
    Component.onCompleted: place = choosePlace()
    width: actionsRow.width + 4
    height: Math.max(actionsRow.height, 24) + 4
    radius: 8
    color: Theme.palette.velkorSelect.menuItemBackgroundColor
    // Without shaders there is no shadow: an edge sets the bar apart.
    border.width: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
    border.color: Theme.palette.directColor9
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: DropShadow {
        radius: 8
        samples: 17
        color: Theme.palette.dropShadow
    }
    // The pointer between two buttons is still on this message, not on the
    // one the panel lies over.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    Row {
        id: actionsRow
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        children: panel.message.quickActions
    }
}
