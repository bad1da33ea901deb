import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

Rectangle {
    id: root

    enum Type {
        Primary,
        Secondary,
        Tertiary,
        Quaternary
    }

    // A colour given to the icon wins over the type's colours while enabled.
    property VelkorAssetSettings icon: VelkorAssetSettings {
        width: 23
        height: 23
        color: "transparent"
    }
    property bool loading: false
    property alias hovered: mouse.containsMouse
    property alias tooltip: tooltip
    property color backgroundHoverColor: type === VelkorFlatRoundButton.Type.Primary ? Theme.palette.primaryColor3
                                                                                     : Theme.palette.baseColor2
    property bool highlighted: false
    property int type: VelkorFlatRoundButton.Type.Primary

    signal pressed(var mouse)
    signal released(var mouse)
    signal clicked(var mouse)
    signal pressAndHold(var mouse)

    // Reached by Tab as the other buttons are, and pressed by Enter, Return
    // or Space (a click then has no mouse event). A click takes no focus.
    activeFocusOnTab: true
    readonly property bool visualFocus: activeFocus
    Keys.onPressed: {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat && !root.loading)
            root.clicked(null)
    }

    readonly property QtObject d: QtObject {
        readonly property color iconColor: {
            var p = Theme.palette
            if (!root.enabled)
                return p.baseColor1
            if (!Qt.colorEqual(root.icon.color, "transparent"))
                return root.icon.color
            switch (root.type) {
            case VelkorFlatRoundButton.Type.Secondary:
                return p.directColor1
            case VelkorFlatRoundButton.Type.Tertiary:
                return root.hovered ? p.primaryColor1 : p.baseColor1
            case VelkorFlatRoundButton.Type.Quaternary:
                return root.hovered ? p.primaryColor1 : p.directColor1
            default:
                return p.primaryColor1
            }
        }
    }

    implicitWidth: 44
    implicitHeight: 44
    radius: 8
    color: !enabled ? "transparent"
         : hovered ? backgroundHoverColor
         : highlighted ? (type === VelkorFlatRoundButton.Type.Primary ? Theme.palette.primaryColor3 : Theme.palette.baseColor4)
         : "transparent"

    VelkorIcon {
        anchors.centerIn: parent
        visible: !root.loading
        width: root.icon.width
        height: root.icon.height
        rotation: root.icon.rotation
        icon: root.icon.name !== "" ? root.icon.name : String(root.icon.source)
        color: root.d.iconColor
    }

    VelkorLoadingIndicator {
        anchors.centerIn: parent
        visible: root.loading
        color: root.d.iconColor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.enabled && !root.loading
        hoverEnabled: !root.loading
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            tooltip.dismiss()
            root.pressed(mouse)
        }
        onReleased: root.released(mouse)
        onClicked: root.clicked(mouse)
        onPressAndHold: root.pressAndHold(mouse)
    }

    VelkorToolTip {
        id: tooltip
        shown: root.hovered
    }

    VelkorFocusRing {
        controlRadius: root.radius
    }
}
