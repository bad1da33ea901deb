import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

// The screen's quick actions at a hovered message's top right, where they
// cover none of its words: beside the words of its header line when they
// leave room there, else just above its first line, or below its last one
// when the list it scrolls in would cut them off above.
Rectangle {
    id: panel

    property Item message
    // Where the panel sits ("header", "above" or "below"), chosen each time it shows.
    property string place: "above"

    objectName: "quickActions"
    visible: message.hovered && message.quickActions.length > 0
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 20
    y: place === "header" ? d.headerBottom - height
     : place === "above" ? message.topPadding - height : message.height - message.bottomPadding
    z: 2

    readonly property QtObject d: QtObject {
        readonly property Item header: panel.message.d.headerItem
        property real headerBottom: 0
    }
    function choosePlace() {
        var header = d.header
        if (header && header.visible) {
            var at = header.mapToItem(message, 0, 0)
            d.headerBottom = at.y + header.height
            var wordsEnd = at.x + header.childrenRect.x + header.childrenRect.width
            if (header.height < height && wordsEnd + 8 <= message.width - anchors.rightMargin - width)
                return "header"
        }
        for (var view = message.parent; view; view = view.parent) {
            if (view.clip)
                return message.mapToItem(view, 0, message.topPadding).y >= height ? "above" : "below"
        }
        return "above"
    }
    onVisibleChanged: if (visible) place = choosePlace()
    // The screen's buttons may be made as the panel shows: it widens then.
    onWidthChanged: if (visible) place = choosePlace()
    Component.onCompleted: place = choosePlace()
    width: actionsRow.width + 4
    height: 36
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
