import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// One channel of the wizard's channel list, for a delegate of the channels
// model: its box and name and, for a channel the export split into parts,
// the files it comes from.
ColumnLayout {
    // The wizard this row belongs to.
    property var wizard: null
    readonly property var files: {
        var paths = JSON.parse(model.filePaths || "[]")
        return paths.length > 0 ? paths : [model.filePath]
    }
    Layout.leftMargin: 28
    spacing: 0

    VelkorCheckBox {
        objectName: "discordChannel-" + model.id
        checked: model.selected
        text: "#" + model.name
        onToggled: wizard.portalModule.toggleDiscordChannel(model.id, checked)
    }
    VelkorBaseText {
        objectName: "discordChannelFiles-" + model.id
        visible: files.length > 1
        Layout.leftMargin: 28
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: Utils.fillIn(qsTr("In %1 files: %2"), [files.length, files.map(wizard.fileName).join(", ")])
        textFormat: Text.PlainText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
}
