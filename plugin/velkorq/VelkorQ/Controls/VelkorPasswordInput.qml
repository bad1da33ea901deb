import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A password field; a signing phrase shows as word chips at its right edge.
TextField {
    id: root

    property string signingPhrase: ""

    readonly property var phraseWords: signingPhrase === "" ? [] : signingPhrase.split(" ")

    implicitWidth: 480
    implicitHeight: 44
    echoMode: TextInput.Password
    leftPadding: 16
    rightPadding: phraseWords.length > 0 ? chips.width + 16 : 16
    selectByMouse: true
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize
    color: Theme.palette.directColor1
    placeholderTextColor: Theme.palette.baseColor1
    selectionColor: Theme.palette.primaryColor2
    selectedTextColor: Theme.palette.directColor1

    background: Rectangle {
        radius: 8
        color: Theme.palette.baseColor2
        border.width: root.activeFocus ? 1 : 0
        border.color: Theme.palette.primaryColor1
    }

    Row {
        id: chips
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: root.phraseWords.length > 0

        Repeater {
            model: root.phraseWords
            delegate: Rectangle {
                width: word.implicitWidth + 16
                height: 30
                radius: 8
                color: Theme.palette.velkorListItem.backgroundColor

                Text {
                    font.preferShaping: !Utils.contextualFormsChange(text)
                    id: word
                    anchors.centerIn: parent
                    text: modelData
                    textFormat: Text.PlainText
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.primaryColor1
                }
            }
        }
    }
}
