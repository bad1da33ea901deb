import QtQuick 2.15

import VelkorQ.Controls 0.1

// Editing a message in place: the input, then Cancel and Save.
Column {
    id: root

    property Component inputComponent: defaultInput
    property bool active: false
    property string messageText

    signal editCancelled()
    signal editCompleted(string newMsgText)

    readonly property QtObject d: QtObject {
        readonly property var input: inputLoader.item
        readonly property string current: input ? (input.messageText !== undefined ? input.messageText : input.text) : ""
    }

    spacing: 4

    Component {
        id: defaultInput
        VelkorInput {
            readonly property string messageText: text
            text: root.messageText
            placeholderText: ""
            maximumHeight: 40
        }
    }

    Loader {
        id: inputLoader
        objectName: "editInputLoader"
        width: parent.width
        sourceComponent: root.inputComponent
    }

    Row {
        spacing: 4
        VelkorFlatButton {
            objectName: "editCancelButton"
            size: VelkorBaseButton.Size.Small
            text: qsTr("Cancel")
            onClicked: root.editCancelled()
        }
        VelkorButton {
            objectName: "editSaveButton"
            size: VelkorBaseButton.Size.Small
            text: qsTr("Save")
            enabled: root.d.current.trim() !== ""
            onClicked: {
                var input = root.d.input
                root.editCompleted(typeof input.getTextWithPublicKeys === "function" ? input.getTextWithPublicKeys()
                                                                                     : root.d.current)
            }
        }
    }
}
