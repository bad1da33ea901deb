import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

// The screen's quick actions at a hovered message's right, where they cover
// nothing of it or of the rows next to it: beside the words of its header
// line, or beside its words when they leave room (left of the corner the
// screen keeps, when it keeps one), or on the corner's own line left of it;
// else above the header, beside a reply's preview or pinned line over it;
// else above its first line or below its last, at the right or left of the
// neighbour's corner; never where the list it scrolls in would cut them off.
// Where every place covers something they go where they cover least.
Rectangle {
    id: panel

    property Item message
    // Where the panel sits ("header", "overHeader", "beside", "corner",
    // "above" or "below"), and how far its right edge is from the message's:
    // chosen each time it shows.
    property string place: "above"
    property real rightInset: rightMargin
    readonly property int rightMargin: 20

    objectName: "quickActions"
    visible: message.hovered && message.quickActions.length > 0
    x: message.width - rightInset - width
    y: placeY(place)
    z: 2

    readonly property QtObject d: QtObject {
        readonly property Item header: panel.message.d.headerItem
        property real headerTop: 0
        property real headerBottom: 0
    }
    function placeY(where) {
        return where === "header" ? d.headerBottom - height
             : where === "overHeader" ? d.headerTop - height
             : where === "corner" ? message.height - message.bottomPadding - height
             : where === "beside" ? Math.min(message.topPadding, (message.height - height) / 2)
             : where === "above" ? message.topPadding - height : message.height - message.bottomPadding
    }
    // The row next to the message in its list, above (-1) or below (1): the
    // list's children are the messages or the loaders they are in.
    function neighbour(side) {
        var row = message.parent && message.parent.item === message ? message.parent : message
        var list = row.parent
        if (!list)
            return null
        var other = list.childAt(row.x + row.width / 2, side < 0 ? row.y - 1 : row.y + row.height + 1)
        if (other && other.item !== undefined)
            other = other.item
        return other && other !== message ? other : null
    }
    function isMessage(item) {
        return !!item && !!item.d && typeof item.d.boxes === "function"
    }
    // What a row shows, in the message's frame: a message's parts and
    // corner; another row's words (a text's lines) or its children.
    function boxesOf(item) {
        var local = []
        if (isMessage(item)) {
            local = item.d.boxes()
        } else if (item.contentWidth !== undefined && item.horizontalAlignment !== undefined) {
            var left = item.horizontalAlignment === Text.AlignHCenter ? (item.width - item.contentWidth) / 2
                     : item.horizontalAlignment === Text.AlignRight ? item.width - item.contentWidth : 0
            local = [Qt.rect(left, item.topPadding || 0, item.contentWidth, item.contentHeight)]
        } else {
            local = [item.childrenRect]
        }
        return local.map(function (b) {
            var at = item.mapToItem(message, b.x, b.y)
            return Qt.rect(at.x, at.y, b.width, b.height)
        })
    }
    // How much of `b` the box `a` covers.
    function covered(a, b) {
        var w = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
        var h = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
        return w > 0 && h > 0 ? w * h : 0
    }
    // The right inset of a neighbour's corner, less a gap: a panel with this
    // inset ends left of it.
    function besideCorner(other) {
        return isMessage(other) && other.bottomCorner.width > 0 ? other.bottomCorner.width + 8 : -1
    }
    function choosePlace() {
        var header = d.header
        var headerShown = !!header && header.visible
        if (headerShown) {
            d.headerTop = header.mapToItem(message, 0, 0).y
            d.headerBottom = d.headerTop + header.height
        }
        var above = neighbour(-1)
        var below = neighbour(1)
        var taken = message.d.boxes()
        if (above)
            taken = taken.concat(boxesOf(above))
        if (below)
            taken = taken.concat(boxesOf(below))
        // The band the list shows, in the message's frame.
        var top = -Infinity, bottom = Infinity
        for (var view = message.parent; view; view = view.parent) {
            if (view.clip) {
                top = view.mapToItem(message, 0, 0).y
                bottom = top + view.height
                break
            }
        }
        var ownCorner = message.bottomCorner.width > 0 ? message.bottomCorner.width + 8 : rightMargin
        // Above the header only where something of the message lies over
        // it; else that is above the message.
        var overHeader = headerShown && d.headerTop - height >= message.topPadding ? rightMargin : -1
        var candidates = [headerShown ? ["header", rightMargin] : ["beside", ownCorner],
                          ["corner", message.d.cornerLine ? ownCorner : -1], ["overHeader", overHeader],
                          ["above", rightMargin], ["above", besideCorner(above)], ["below", rightMargin],
                          ["below", besideCorner(below)]]
        var best = null, least = Infinity
        for (var i = 0; i < candidates.length; ++i) {
            var where = candidates[i][0], inset = candidates[i][1]
            if (inset < 0)
                continue
            var box = Qt.rect(message.width - inset - width, placeY(where), width, height)
            if (box.x < 0 || box.y < top || box.y + box.height > bottom)
                continue
            var area = 0
            for (var t = 0; t < taken.length; ++t)
                area += covered(box, taken[t])
            if (area < least) {
                best = candidates[i]
                least = area
                if (area === 0)
                    break
            }
        }
        rightInset = best ? best[1] : rightMargin
        return best ? best[0] : "above"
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
