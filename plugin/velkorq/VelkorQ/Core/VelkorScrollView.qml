import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Utils 0.1

ScrollView {
    id: root

    readonly property Flickable flickable: contentItem

    // Room for the scroll bar with a 1-pixel margin.
    padding: 16
    clip: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    function applyFlickableFix() {
        flickable.boundsBehavior = Flickable.StopAtBounds
        flickable.maximumFlickVelocity = 2000
        flickable.synchronousDrag = true
    }

    function ensureVisible(rect) {
        Utils.ensureVisible(flickable, rect)
    }

    Component.onCompleted: applyFlickableFix()

    ScrollBar.vertical: VelkorScrollBar {
        parent: root
        x: root.mirrored ? 1 : root.width - width - 1
        y: root.topPadding
        height: root.availableHeight
        active: root.ScrollBar.horizontal.active
        policy: ScrollBar.AsNeeded
        visible: resolveVisibility(policy, root.availableHeight, root.contentHeight)
    }

    ScrollBar.horizontal: VelkorScrollBar {
        parent: root
        x: root.leftPadding
        y: root.height - height - 1
        width: root.availableWidth
        active: root.ScrollBar.vertical.active
        policy: ScrollBar.AsNeeded
        visible: resolveVisibility(policy, root.availableWidth, root.contentWidth)
    }
}
