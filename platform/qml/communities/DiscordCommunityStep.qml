import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The wizard's third step: the new community's name (the export's server's
// is offered), picture (the server's icon, where the export holds it),
// description, colour and how people join.
ColumnLayout {
    // The wizard this step belongs to.
    property var wizard: null
    readonly property alias nameField: nameField
    readonly property alias descriptionField: descriptionField
    readonly property alias requestAccess: requestAccess
    readonly property alias importAgain: importAgain
    // The picture the community gets: the server's icon, unless left out.
    readonly property string image: icon !== "" && useIcon.checked ? icon : ""
    readonly property string icon: wizard.portalModule ? wizard.portalModule.discordGuildIcon : ""
    spacing: 8

    VelkorBaseText { text: qsTr("Name"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
    VelkorInput {
        id: nameField
        objectName: "discordNameField"
        Layout.fillWidth: true
        placeholderText: qsTr("A name for the new community")
    }
    VelkorBaseText {
        visible: wizard.submitted && wizard.nameError !== ""
        text: wizard.nameError
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    RowLayout {
        visible: icon !== ""
        spacing: 8
        Image {
            objectName: "discordGuildIcon"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            source: icon
            sourceSize.width: 80
            sourceSize.height: 80
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        VelkorCheckBox {
            id: useIcon
            objectName: "discordUseGuildIcon"
            checked: true
            text: qsTr("The server's icon as the community's picture")
        }
    }
    VelkorBaseText { text: qsTr("Description"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
    VelkorInput {
        id: descriptionField
        objectName: "discordDescriptionField"
        Layout.fillWidth: true
        placeholderText: qsTr("What the community is about")
    }
    VelkorBaseText {
        visible: wizard.submitted && wizard.descriptionError !== ""
        text: wizard.descriptionError
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText { text: qsTr("Colour"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
    VelkorColorSelectorGrid {
        objectName: "communityColours"
        model: wizard.colours
        columns: wizard.colours.length
        diameter: 28
        selectorDiameter: 12
        selectedColorIndex: wizard.colours.indexOf(wizard.colour)
        onColorSelected: wizard.colour = wizard.colours[selectedColorIndex]
    }
    VelkorCheckBox {
        id: requestAccess
        checked: true
        text: qsTr("People ask to join and an admin accepts them")
    }
    VelkorBaseText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: {
            var n = wizard.channels ? wizard.channels.count : 0
            var oldest = wizard.portalModule ? wizard.portalModule.discordOldestMessageTimestamp : 0
            return oldest > 0
                   ? qsTr("The chosen channels are imported with their messages, the oldest from %1.")
                     .arg(new Date(oldest * 1000).toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                   : qsTr("The chosen channels are imported with their messages.")
        }
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    // Said before the import: an import makes a community of its own and
    // cannot add to the one there, so a second is made only when ticked.
    VelkorBaseText {
        objectName: "discordImportedBefore"
        visible: wizard.importedBefore
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: wizard.importedBeforeText + " "
              + qsTr("An import cannot add to it: importing this export makes a second community, with every message again.")
        textFormat: Text.PlainText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.warningColor1
    }
    VelkorCheckBox {
        id: importAgain
        objectName: "discordImportAgain"
        visible: wizard.importedBefore
        checked: false
        text: qsTr("Make a second community of it")
    }
    VelkorBaseText {
        visible: wizard.submitted && wizard.importedBefore && !importAgain.checked
        text: qsTr("Tick the box to make a second community, or close the wizard.")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
    }
}
