import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A round icon button in one of five colour types.
Rectangle {
    id: root

    enum Type {
        Primary,
        Secondary,
        Tertiary,
        Quaternary,
        Quinary
    }

    property VelkorAssetSettings icon: VelkorAssetSettings {
        width: 23
        height: 23
    }
    property bool loading: false
    property alias hovered: mouse.containsMouse
    property alias hoverEnabled: mouse.hoverEnabled
    property bool highlighted: false
    property int type: VelkorRoundButton.Type.Primary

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
        // background, hover, disabled, icon, icon hover, icon disabled
        readonly property var colors: {
            var p = Theme.palette
            switch (root.type) {
            case VelkorRoundButton.Type.Secondary:
                return [p.primaryColor1, p.miscColor1, p.baseColor1, p.indirectColor1, p.indirectColor1, p.indirectColor1]
            case VelkorRoundButton.Type.Tertiary:
                return ["transparent", p.primaryColor3, "transparent", p.baseColor1, p.primaryColor1, p.baseColor1]
            case VelkorRoundButton.Type.Quaternary:
                return [p.dangerColor3, p.dangerColor2, p.baseColor2, p.dangerColor1, p.dangerColor1, p.baseColor1]
            case VelkorRoundButton.Type.Quinary:
                return ["transparent", p.primaryColor3, "transparent", p.directColor1, p.directColor1, p.baseColor1]
            default:
                return [p.primaryColor3, p.primaryColor2, p.baseColor2, p.primaryColor1, p.primaryColor1, p.baseColor1]
            }
        }
        readonly property bool lit: root.hovered || root.highlighted
    }

    implicitWidth: 44
    implicitHeight: 44
    radius: width / 2
    color: !enabled ? d.colors[2] : d.lit ? d.colors[1] : d.colors[0]

    VelkorIcon {
        anchors.centerIn: parent
        visible: !root.loading
        width: root.icon.width
        height: root.icon.height
        rotation: root.icon.rotation
        icon: root.icon.name !== "" ? root.icon.name : String(root.icon.source)
        color: !root.enabled ? root.d.colors[5] : root.d.lit ? root.d.colors[4] : root.d.colors[3]
    }

    VelkorLoadingIndicator {
        anchors.centerIn: parent
        visible: root.loading
        color: root.d.colors[3]
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.enabled && !root.loading
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: root.pressed(mouse)
        onReleased: root.released(mouse)
        onClicked: root.clicked(mouse)
        onPressAndHold: root.pressAndHold(mouse)
    }

    VelkorFocusRing {
        controlRadius: root.radius
    }
}
