import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// Asks before something that cannot be undone. `ask` names it and what goes
// with it; only the danger button runs the action, once. Escape, the close
// button and Cancel run nothing, and Cancel holds the focus, so a stray
// Enter keeps everything.
VelkorModal {
    id: dialog
    objectName: "confirmationDialog"

    property string text: ""
    property string confirmText: qsTr("Delete")
    property var action: null

    function ask(title, text, confirmText, action) {
        dialog.headerSettings.title = title
        dialog.text = text
        dialog.confirmText = confirmText
        dialog.action = action
        dialog.open()
    }
    function confirm() {
        var run = dialog.action
        dialog.action = null
        dialog.close()
        if (typeof run === "function")
            run()
    }

    anchors.centerIn: Overlay.overlay
    width: 440
    onOpened: cancelButton.forceActiveFocus()
    onClosed: dialog.action = null

    Control {
        implicitWidth: dialog.width
        horizontalPadding: 24
        verticalPadding: 20
        contentItem: VelkorBaseText {
            objectName: "confirmationText"
            text: dialog.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.primaryTextFontSize
        }
    }

    rightButtons: [
        VelkorButton {
            id: cancelButton
            objectName: "confirmationCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        },
        VelkorButton {
            objectName: "confirmationConfirm"
            text: dialog.confirmText
            type: VelkorBaseButton.Type.Danger
            onClicked: dialog.confirm()
        }
    ]
}
