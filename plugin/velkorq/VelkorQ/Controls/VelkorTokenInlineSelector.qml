import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// "Hold 10 VLK or 1 ETH to post": a pill per token that fires when held
// pressed for 800 ms.
Row {
    id: root

    property var tokens: []
    property var tokenImageSourceGetter: function(symbol) { return "qrc:/assets/img/icons/" + symbol + ".png" }

    signal triggered(var amount, string token)

    spacing: 4

    component Words: Text {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.directColor6
    }

    component Pill: Rectangle {
        id: pill
        property int index
        property var entry
        readonly property bool odd: index % 2 === 1
        readonly property color textColor: odd ? Theme.palette.primaryColor1 : Theme.palette.dangerColor1
        property real progress: 0

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: pillRow.implicitWidth + 16
        height: 28
        radius: 14
        clip: true
        color: mouse.containsMouse ? (odd ? Theme.palette.primaryColor2 : Theme.palette.dangerColor2)
                                   : (odd ? Theme.palette.primaryColor3 : Theme.palette.dangerColor3)

        Rectangle {
            width: pill.width * pill.progress
            height: pill.height
            color: Theme.palette.alphaColor(pill.textColor, 0.1)
        }

        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize: Qt.size(32, 32)
                source: pill.entry ? root.tokenImageSourceGetter(pill.entry.token) : ""
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                anchors.verticalCenter: parent.verticalCenter
                text: pill.entry ? pill.entry.amount + " " + pill.entry.token : ""
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.primaryTextFontSize
                color: pill.textColor
            }
        }

        NumberAnimation {
            id: fill
            target: pill
            property: "progress"
            from: 0
            to: 1
            duration: 800
            onFinished: {
                if (pill.progress >= 1 && mouse.pressed)
                    root.triggered(pill.entry.amount, pill.entry.token)
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onPressed: fill.restart()
            onReleased: {
                fill.stop()
                pill.progress = 0
            }
            onCanceled: {
                fill.stop()
                pill.progress = 0
            }
        }
    }

    Words { text: qsTr("Hold") }

    Repeater {
        model: Math.max(0, root.tokens.length - 1)
        delegate: Pill {
            index: model.index
            entry: root.tokens[model.index]
        }
    }

    Words {
        visible: root.tokens.length >= 2
        text: qsTr("or")
    }

    Pill {
        visible: root.tokens.length > 0
        index: root.tokens.length - 1
        entry: root.tokens.length > 0 ? root.tokens[root.tokens.length - 1] : null
    }

    Words { text: qsTr("to post") }
}
