import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

ProgressBar {
    id: root

    property string text
    property color fillColor
    property color backgroundColor: Theme.palette.directColor8
    property color backgroundBorderColor: "transparent"
    property int backgroundRadius: 5

    implicitWidth: 416
    implicitHeight: 16
    clip: true

    background: Rectangle {
        color: root.backgroundColor
        radius: root.backgroundRadius
        border.color: root.backgroundBorderColor
        border.width: Qt.colorEqual(root.backgroundBorderColor, "transparent") ? 0 : 1
    }

    contentItem: Item {
        Rectangle {
            id: fill
            width: root.visualPosition * parent.width
            height: parent.height
            radius: root.backgroundRadius
            color: root.fillColor

            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                id: label
                anchors.centerIn: parent
                readonly property bool fits: implicitWidth <= fill.width
                text: root.text
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.indirectColor1
                visible: fits
                opacity: 0
                // Fades in when the text starts to fit; hides at once when not.
                onFitsChanged: {
                    if (fits) {
                        fadeIn.restart()
                    } else {
                        fadeIn.stop()
                        opacity = 0
                    }
                }
                Component.onCompleted: opacity = fits ? 1 : 0
                NumberAnimation on opacity {
                    id: fadeIn
                    running: false
                    to: 1
                    duration: 250
                }
            }
        }
    }
}
