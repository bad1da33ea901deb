import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// Past 200 pixels: the cut text fades out over its last 15 %, and a button
// shows the rest.
Item {
    id: showMore

    // The text message it cuts.
    property Item message
    readonly property Item textField: message.textField

    objectName: "showMore"
    visible: message.d.tall
    anchors.fill: parent
    Rectangle {
        visible: !showMore.message.d.expanded
        y: showMore.textField.height * 0.85
        width: showMore.textField.width
        height: showMore.textField.height * 0.15
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.palette.indirectColor1 }
        }
    }
    VelkorRoundButton {
        objectName: "showMoreButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: showMore.textField.height - 12
        width: 24
        height: 24
        type: VelkorRoundButton.Type.Secondary
        icon.name: showMore.message.d.expanded ? "chevron-up" : "chevron-down"
        icon.width: 16
        icon.height: 16
        onClicked: showMore.message.d.expanded = !showMore.message.d.expanded
    }
}
