import QtQuick 2.15
import QtMultimedia 5.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A voice message: a player with a seek handle, or a one-line preview.
Rectangle {
    id: root
    objectName: "voiceMessage"

    property bool isPreview: false
    property bool hovered: false
    property string audioSource

    implicitWidth: 320
    implicitHeight: 32
    radius: 20
    color: hovered ? Theme.palette.directColor8 : Theme.palette.baseColor2

    Audio {
        id: audio
        source: root.isPreview ? "" : root.audioSource
        notifyInterval: 150
    }

    Row {
        visible: root.isPreview
        anchors.centerIn: parent
        spacing: 4
        VelkorIcon { width: 16; height: 16; icon: "audio"; color: Theme.palette.baseColor1; anchors.verticalCenter: parent.verticalCenter }
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Audio Message")
            font.pixelSize: Theme.additionalTextFontSize
            color: Theme.palette.baseColor1
        }
    }

    Item {
        visible: !root.isPreview
        anchors.fill: parent
        VelkorIcon {
            id: playButton
            objectName: "audioPlayButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 15
            height: 15
            icon: audio.playbackState === Audio.PlayingState ? "pause-filled" : "play-filled"
            color: Theme.palette.directColor1
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: audio.playbackState === Audio.PlayingState ? audio.pause() : audio.play()
            }
        }
        Rectangle {
            id: track
            anchors.left: playButton.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            height: 2
            color: Theme.palette.directColor5
            readonly property real progress: audio.playbackState === Audio.StoppedState || audio.duration <= 0
                                             ? 0 : audio.position / audio.duration
            Rectangle {
                id: handle
                objectName: "audioHandle"
                width: 10
                height: 10
                radius: 5
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.palette.directColor1
                x: handleMouse.drag.active ? x : track.progress * track.width - width / 2
                scale: handleMouse.pressed ? 1.2 : 1
                Behavior on scale { NumberAnimation { duration: 100 } }
                MouseArea {
                    id: handleMouse
                    anchors.fill: parent
                    anchors.margins: -4
                    drag.target: handle
                    drag.axis: Drag.XAxis
                    drag.minimumX: -handle.width / 2
                    drag.maximumX: track.width - handle.width / 2
                    onPressed: audio.pause()
                    onReleased: {
                        audio.seek(audio.duration * (handle.x + handle.width / 2) / track.width)
                        audio.play()
                    }
                }
            }
        }
    }
}
