import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A toast that slides in at its parent's right edge and out again.
Control {
    id: root

    enum Type {
        Default,
        Success
    }

    property bool open: true
    property string primaryText
    property string secondaryText
    property bool loading: false
    property string linkUrl
    property int duration: 0
    property VelkorAssetSettings icon: VelkorAssetSettings {
        width: 23
        height: 23
    }
    property int type: VelkorToastMessage.Type.Default

    signal clicked()
    signal close()
    signal linkActivated(string link)

    // Fills the toast and opens it (the `open` property takes the plain name).
    function show(title, subTitle, iconName, type, loading, url) {
        primaryText = title
        secondaryText = subTitle
        icon.name = iconName
        root.type = type
        root.loading = loading
        linkUrl = url
        open = true
    }

    readonly property QtObject d: QtObject {
        readonly property bool success: root.type === VelkorToastMessage.Type.Success
        readonly property bool hasDisc: root.loading || root.icon.name !== ""
        property bool wasOpen: root.open
    }

    width: 343
    height: secondaryText !== "" ? 68 : 48
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: open ? 0 : -width
    opacity: open ? 1 : 0

    Behavior on anchors.rightMargin {
        NumberAnimation { duration: 400; easing.type: Easing.OutExpo }
    }
    Behavior on opacity {
        SequentialAnimation {
            NumberAnimation { duration: 400; easing.type: Easing.OutExpo }
            ScriptAction { script: if (!root.open) root.close() }
        }
    }

    // The time runs while the pointer is off the toast, and starts again
    // each time it leaves: a toast being read stays.
    Timer {
        id: closeTimer
        objectName: "toastCloseTimer"
        interval: root.duration
        running: root.open && root.duration > 0 && !root.hovered
        onTriggered: root.open = false
    }

    background: Rectangle {
        color: Theme.palette.velkorToastMessage.backgroundColor
        radius: 8
        // Without a shadow the edge is all that sets the toast apart.
        border.color: GraphicsInfo.api === GraphicsInfo.Software ? Theme.palette.directColor9 : Theme.palette.baseColor2
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            verticalOffset: 3
            radius: 8
            samples: 15
            color: Theme.palette.dropShadow
        }
    }

    hoverEnabled: true

    contentItem: Item {
        MouseArea {
            id: mouse
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // A drag keeps the toast only while the pointer stays in its left third.
            onPositionChanged: if (pressed) root.open = mouse.x < root.width / 3
            onClicked: root.clicked()
        }
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.d.hasDisc
                width: 32
                height: 32
                radius: 16
                color: root.d.success ? Theme.palette.successColor2 : Theme.palette.primaryColor3
                VelkorLoadingIndicator {
                    anchors.centerIn: parent
                    visible: root.loading
                    color: root.d.success ? Theme.palette.successColor1 : Theme.palette.primaryColor1
                }
                VelkorIcon {
                    anchors.centerIn: parent
                    visible: !root.loading && root.icon.name !== ""
                    width: root.icon.width
                    height: root.icon.height
                    icon: root.icon.name
                    color: root.d.success ? Theme.palette.successColor1 : Theme.palette.primaryColor1
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 16 - (root.d.hasDisc ? 44 : 0) - 40
                // One line each: what a toast cannot show it does not lay out
                // (the app cuts a toast's texts to as many letters).
                VelkorBaseText {
                    width: parent.width
                    text: Utils.textStart(root.primaryText, 80)
                    elide: Text.ElideRight
                    font.pixelSize: Theme.additionalTextFontSize
                    color: Theme.palette.directColor1
                }
                VelkorBaseText {
                    width: parent.width
                    visible: root.secondaryText !== "" && root.linkUrl === ""
                    text: Utils.textStart(root.secondaryText, 80)
                    elide: Text.ElideRight
                    font.pixelSize: Theme.additionalTextFontSize
                    color: Theme.palette.baseColor1
                }
                VelkorLinkText {
                    objectName: "toastLink"
                    width: parent.width
                    visible: root.secondaryText !== "" && root.linkUrl !== ""
                    text: root.secondaryText
                    font.pixelSize: Theme.additionalTextFontSize
                    onClicked: root.linkActivated(root.linkUrl)
                }
            }
        }
        VelkorFlatRoundButton {
            objectName: "toastCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            type: VelkorFlatRoundButton.Type.Secondary
            icon.name: "close"
            icon.width: 20
            icon.height: 20
            onClicked: root.open = false
        }
    }
}
