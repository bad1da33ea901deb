import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A key, an address or a link as written: the mouse selects any part of it
// and the button copies the whole.
RowLayout {
    id: root

    property string text: ""
    // Long keys break anywhere; a short one may stay on one line.
    property bool wrap: true
    property bool mono: true
    property string copyLabel: qsTr("Copy")
    // The app's clipboard; a test hands in its own.
    property QtObject clipboard: AppGlobals.utils
    readonly property bool justCopied: copiedTimer.running
    readonly property alias value: edit

    signal copied(string value)

    function copy() {
        if (!root.clipboard || root.text === "")
            return
        root.clipboard.copyToClipboard(root.text)
        copiedTimer.restart()
        root.copied(root.text)
    }

    spacing: 8

    TextEdit {
        id: edit
        objectName: "copyableValue"
        // Wrapped text is as tall as its width makes it: the width comes
        // from the row, never from the text.
        Layout.fillWidth: root.wrap
        Layout.preferredWidth: root.wrap ? 120 : -1
        Layout.minimumWidth: root.wrap ? 80 : -1
        text: root.text
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        activeFocusOnTab: true
        textFormat: TextEdit.PlainText
        wrapMode: root.wrap ? TextEdit.WrapAnywhere : TextEdit.NoWrap
        font.family: root.mono ? Theme.palette.monoFont.name : Theme.palette.baseFont.name
        font.pixelSize: Theme.secondaryTextFontSize
        // Hex reads "0x…", not "0×…" (Inter's contextual forms).
        font.preferShaping: !Utils.contextualFormsChange(root.text)
        color: Theme.palette.directColor1
        selectionColor: Theme.palette.primaryColor2
        selectedTextColor: Theme.palette.directColor1
        Keys.onPressed: {
            if (event.matches(StandardKey.Copy) && edit.selectedText === "") {
                root.copy()
                event.accepted = true
            }
        }
    }

    // As wide saying "Copied" as with its label: the text beside it keeps
    // its lines.
    VelkorButton {
        id: copyButton
        objectName: "copyButton"
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: implicitWidth - (root.justCopied ? copiedWords.advanceWidth : labelWords.advanceWidth)
                               + Math.max(copiedWords.advanceWidth, labelWords.advanceWidth)
        TextMetrics { id: labelWords; font: copyButton.font; text: root.copyLabel }
        TextMetrics { id: copiedWords; font: copyButton.font; text: qsTr("Copied") }
        size: VelkorBaseButton.Size.Tiny
        asset.name: root.justCopied ? "checkmark" : "copy"
        asset.width: 16
        asset.height: 16
        text: root.justCopied ? qsTr("Copied") : root.copyLabel
        enabled: root.text !== "" && root.clipboard !== null
        onClicked: root.copy()
    }

    Timer {
        id: copiedTimer
        interval: 1500
    }
}
