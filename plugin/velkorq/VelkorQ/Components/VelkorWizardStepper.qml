import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// Numbered steps joined by bars that fill as each step loads.
Item {
    id: root

    property int maxDuration: 2000
    property var stepsModel

    implicitHeight: 56
    width: parent ? parent.width : implicitWidth

    ListView {
        id: list
        anchors.horizontalCenter: parent.horizontalCenter
        width: contentWidth
        height: parent.height
        orientation: ListView.Horizontal
        interactive: false
        model: root.stepsModel
        delegate: Row {
            readonly property bool full: index === 0 || model.loadingTime >= root.maxDuration
            spacing: 0
            VelkorProgressBar {
                anchors.top: parent.top
                anchors.topMargin: 12
                visible: index > 0
                width: 100
                height: 8
                from: 0
                to: root.maxDuration
                value: model.loadingTime
                fillColor: Theme.palette.primaryColor1
                backgroundBorderColor: Theme.palette.primaryColor1
            }
            Column {
                spacing: 4
                width: 80
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32
                    radius: 16
                    border.width: 2
                    border.color: Theme.palette.primaryColor1
                    color: model.stepCompleted && full ? Theme.palette.primaryColor1 : "transparent"
                    VelkorBaseText {
                        anchors.centerIn: parent
                        text: index + 1
                        font.pixelSize: Theme.headingFontSize
                        color: model.stepCompleted && full ? Theme.palette.indirectColor1 : Theme.palette.primaryColor1
                    }
                }
                VelkorBaseText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: model.description
                    font.pixelSize: Theme.additionalTextFontSize
                    color: Theme.palette.directColor1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
