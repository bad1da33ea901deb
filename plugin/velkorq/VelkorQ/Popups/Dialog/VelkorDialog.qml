import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The modal dialog: a header with title, subtitle and close button, and a
// footer built from the standard buttons in a fixed order.
Dialog {
    id: root

    property string subtitle
    property bool destroyOnClose: false
    property color backgroundColor: Theme.palette.velkorModal.backgroundColor

    readonly property QtObject d: QtObject {
        // Right-hand buttons: [text, danger, role] in the order they show.
        readonly property var buttons: {
            var b = root.standardButtons
            var out = []
            function first(pairs) {
                for (var i = 0; i < pairs.length; ++i)
                    if (b & pairs[i][0]) return pairs[i][1]
                return ""
            }
            var reject = first([[Dialog.Close, qsTr("Close")], [Dialog.Abort, qsTr("Abort")], [Dialog.Cancel, qsTr("Cancel")]])
            if (reject !== "") out.push([reject, true, "reject"])
            var no = first([[Dialog.NoToAll, qsTr("No to all")], [Dialog.No, qsTr("No")]])
            if (no !== "") out.push([no, true, "reject"])
            var accept = first([[Dialog.Open, qsTr("Open")], [Dialog.Save, qsTr("Save")], [Dialog.SaveAll, qsTr("Save all")],
                                [Dialog.Retry, qsTr("Retry")], [Dialog.Ignore, qsTr("Ignore")], [Dialog.Ok, qsTr("OK")]])
            if (accept !== "") out.push([accept, false, "accept"])
            var yes = first([[Dialog.YesToAll, qsTr("Yes to all")], [Dialog.Yes, qsTr("Yes")]])
            if (yes !== "") out.push([yes, true, "accept"])
            if (b & Dialog.Apply) out.push([qsTr("Apply"), false, "apply"])
            return out
        }
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    // Keys go to the dialog while it is open: Tab walks its own controls,
    // not the screen behind it.
    focus: true
    padding: 16
    margins: 64
    standardButtons: Dialog.Cancel | Dialog.Ok

    Overlay.modal: VelkorModalBackdrop {}

    onClosed: if (destroyOnClose) root.destroy()

    background: VelkorDialogBackground {
        color: root.backgroundColor
    }

    header: VelkorDialogHeader {
        visible: root.title !== "" || root.subtitle !== ""
        headline.title: root.title
        headline.subtitle: root.subtitle
        actions.closeButton.onClicked: root.close()
    }

    footer: VelkorDialogFooter {
        visible: root.d.buttons.length > 0
        rightButtons: ObjectModel {
            Row {
                spacing: 5
                Repeater {
                    model: root.d.buttons
                    VelkorButton {
                        text: modelData[0]
                        type: modelData[1] ? VelkorBaseButton.Type.Danger : VelkorBaseButton.Type.Normal
                        onClicked: modelData[2] === "reject" ? root.reject()
                                 : modelData[2] === "accept" ? root.accept()
                                 : root.applied()
                    }
                }
            }
        }
    }
}
