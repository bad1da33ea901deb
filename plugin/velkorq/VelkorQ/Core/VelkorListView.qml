import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1

ListView {
    id: root

    readonly property int availableWidth: width - leftMargin - rightMargin
    readonly property int availableHeight: height - topMargin - bottomMargin
    readonly property ScrollBar horizontalScrollBar: horizontalBar
    readonly property ScrollBar verticalScrollBar: verticalBar

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 2000
    synchronousDrag: true

    ScrollBar.horizontal: VelkorScrollBar {
        id: horizontalBar
        policy: ScrollBar.AsNeeded
        visible: resolveVisibility(policy, root.width, root.contentWidth)
    }

    ScrollBar.vertical: VelkorScrollBar {
        id: verticalBar
        policy: ScrollBar.AsNeeded
        visible: resolveVisibility(policy, root.height, root.contentHeight)
    }
}
