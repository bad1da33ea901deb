import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A sticker: a box while it loads, a reload icon when it fails.
Loader {
    id: root

    property bool noHover: false
    property bool noMouseArea: false
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 140
        height: 140
    }

    signal stickerLoaded()
    signal clicked()

    readonly property QtObject d: QtObject {
        property int reloads: 0
        // A reload goes past the cache once, by a changed URL.
        readonly property string source: {
            var name = String(root.asset.name)
            if (reloads === 0 || name === "") return name
            return name + (name.indexOf("?") >= 0 ? "&" : "?") + "reload=" + reloads
        }
    }

    function reload() {
        d.reloads += 1
    }

    sourceComponent: Rectangle {
        width: root.asset.width
        height: root.asset.height
        radius: 16
        color: image.status === Image.Ready ? "transparent" : Theme.palette.baseColor2
        Image {
            id: image
            objectName: "stickerImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            cache: root.d.reloads === 0
            source: root.d.source
            onStatusChanged: if (status === Image.Ready) root.stickerLoaded()
        }
        VelkorLoadingIndicator {
            anchors.centerIn: parent
            visible: image.status === Image.Loading
            width: 24
            height: 24
        }
        VelkorIcon {
            objectName: "stickerReload"
            anchors.centerIn: parent
            visible: image.status === Image.Error
            icon: "refresh"
            color: Theme.palette.baseColor1
            MouseArea {
                anchors.fill: parent
                enabled: parent.visible
                cursorShape: Qt.PointingHandCursor
                onClicked: root.reload()
            }
        }
        MouseArea {
            anchors.fill: parent
            z: -1
            enabled: !root.noMouseArea && image.status === Image.Ready
            hoverEnabled: !root.noHover
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.clicked()
        }
    }
}
