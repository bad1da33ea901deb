import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The wizard's first step: the folder of the export, its .json files (each
// can be left out; a file the backend cannot use says why) and what
// checking them found.
ColumnLayout {
    // The wizard this step belongs to.
    property var wizard: null
    readonly property alias folderField: folderField
    spacing: 8

    VelkorBaseText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("A Discord export is a folder with one .json file per channel. Type that folder; "
                   + "its files are listed and checked before anything is imported.")
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.directColor1
    }
    RowLayout {
        Layout.fillWidth: true
        VelkorInput {
            id: folderField
            objectName: "discordFolderField"
            Layout.fillWidth: true
            placeholderText: qsTr("/path/to/the/export")
            input.clearable: true
        }
        VelkorButton {
            objectName: "discordListFilesButton"
            text: qsTr("List files")
            enabled: !wizard.listing && !wizard.extracting
            onClicked: wizard.listFolder(folderField.text)
        }
    }
    VelkorBaseText {
        objectName: "discordFolderMessage"
        visible: wizard.folderMessage !== ""
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: wizard.folderMessage
        textFormat: Text.PlainText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    Repeater {
        model: wizard.step === 0 ? wizard.files : null
        delegate: Rectangle {
            objectName: "discordFile-" + wizard.fileName(model.filePath)
            Layout.fillWidth: true
            implicitHeight: fileColumn.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor2
            RowLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                VelkorCheckBox {
                    checked: model.selected
                    enabled: model.errorMessage === ""
                    onToggled: model.selected = checked
                }
                ColumnLayout {
                    id: fileColumn
                    Layout.fillWidth: true
                    spacing: 2
                    VelkorBaseText {
                        Layout.fillWidth: true
                        text: wizard.fileName(model.filePath)
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        visible: model.errorMessage !== ""
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: (model.errorCode >= 3 ? qsTr("Cannot be imported: %1") : qsTr("Warning: %1")).arg(model.errorMessage)
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: model.errorCode >= 3 ? Theme.palette.dangerColor1 : Theme.palette.warningColor1
                    }
                    VelkorBaseText {
                        visible: model.validated && model.errorMessage === ""
                        text: qsTr("Checked")
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.successColor1
                    }
                }
                VelkorButton {
                    text: qsTr("Remove")
                    size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Normal
                    enabled: !wizard.extracting
                    onClicked: wizard.removeFile(model.filePath)
                }
            }
        }
    }
    RowLayout {
        visible: wizard.extracting
        spacing: 8
        VelkorLoadingIndicator {}
        VelkorBaseText {
            text: qsTr("Reading the files…")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
        VelkorButton {
            objectName: "discordStopCheckButton"
            text: qsTr("Stop")
            size: VelkorBaseButton.Size.Small
            onClicked: wizard.stopChecking()
        }
    }
    VelkorBaseText {
        objectName: "discordCheckSummary"
        visible: wizard.checked && !wizard.extracting
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: wizard.checkSummary
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.directColor1
    }
}
