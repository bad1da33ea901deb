import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "../common"

// A group's own details, for its creator and admins: its name, its colour
// and its picture (a part of an image file, chosen by dragging and
// zooming). A new name renames the group, a colour or a picture changes
// its details: each is a change every member sees with its own line. A
// change the group refuses is said in a toast.
VelkorModal {
    id: popup
    objectName: "groupDetailsPopup"

    // The chat section view the group is in.
    property QtObject section: null
    property string chatId: ""
    property string currentName: ""
    property string currentColour: ""
    property string currentIcon: ""

    readonly property var colours: ["#4360df", "#887af9", "#d37ef4", "#51d0f0", "#26a69a",
                                    "#7cda00", "#eab700", "#fa6565"]
    property string colour: ""
    property string pictureUrl: ""
    readonly property string name: nameField.text.trim()
    readonly property string nameError: name === "" ? qsTr("Give the group a name.") : ""
    readonly property bool pictureReady: pictureUrl === "" || cropPanel.sourceSize.width > 0
    readonly property bool changed: name !== currentName || colour !== currentColour || pictureUrl !== ""

    function openFor(name, colour, icon) {
        currentName = name
        currentColour = colour
        currentIcon = icon
        nameField.text = name
        popup.colour = colour !== "" ? colour : colours[1]
        pictureUrl = ""
        open()
    }
    function save() {
        if (!saveButton.enabled)
            return
        if (name !== currentName)
            section.renameGroupChat(chatId, name)
        if (colour !== currentColour || pictureUrl !== "") {
            var r = pictureUrl !== "" ? cropPanel.cropRect : { x: 0, y: 0, width: 0, height: 0 }
            section.updateGroupChatDetails(chatId, name, colour, JSON.stringify({
                imagePath: pictureUrl,
                cropRect: { x: Math.round(r.x), y: Math.round(r.y), width: Math.round(r.width), height: Math.round(r.height) }
            }))
        }
        close()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay ? Overlay.overlay.width - 32 : 480)
    headerSettings.title: qsTr("Edit the group")
    onOpened: nameField.input.edit.forceActiveFocus()

    DialogBody {
        dialog: popup
        padding: 0
        spacing: 10

        VelkorInput {
            id: nameField
            objectName: "groupNameEdit"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
            label: qsTr("Name")
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) popup.save()
        }
        VelkorBaseText {
            objectName: "groupNameError"
            visible: popup.nameError !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            text: popup.nameError
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        VelkorBaseText {
            Layout.leftMargin: 16
            text: qsTr("Colour")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorColorSelectorGrid {
            objectName: "groupColours"
            Layout.leftMargin: 16
            model: popup.colours
            columns: 4
            selectedColorIndex: popup.colours.indexOf(popup.colour)
            onColorSelected: popup.colour = popup.colours[selectedColorIndex]
        }
        VelkorBaseText {
            Layout.leftMargin: 16
            text: qsTr("Picture")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        RowLayout {
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            VelkorButton {
                objectName: "groupPictureButton"
                text: popup.currentIcon !== "" || popup.pictureUrl !== "" ? qsTr("Choose another picture…")
                                                                          : qsTr("Choose a picture…")
                onClicked: pictureDialog.open()
            }
            VelkorButton {
                visible: popup.pictureUrl !== ""
                text: qsTr("Keep the picture it has")
                type: VelkorBaseButton.Type.Normal
                onClicked: popup.pictureUrl = ""
            }
        }
        VelkorInput {
            id: picturePath
            objectName: "groupPicturePath"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            placeholderText: qsTr("or type the path of a picture file")
            onAccepted: popup.pictureUrl = text.indexOf("file://") === 0 ? text : "file://" + text
        }
        VelkorNote {
            visible: popup.pictureUrl !== "" && cropPanel.sourceSize.width > 0
            Layout.leftMargin: 16
            text: qsTr("Drag and zoom to choose the part to keep.")
        }
        VelkorImageCropPanel {
            id: cropPanel
            objectName: "groupPictureCrop"
            visible: popup.pictureUrl !== ""
            Layout.leftMargin: 16
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240
            source: popup.pictureUrl
            aspectRatio: 1
        }
        VelkorNote {
            objectName: "groupPictureUnreadable"
            kind: VelkorNote.Kind.Error
            visible: !popup.pictureReady
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("This file could not be read as a picture.")
        }
        Item { Layout.preferredHeight: 4 }
        // Made on first use: a file dialog is a window of its own. Inside the
        // body: a dialog sizes itself by its one item.
        Loader {
            id: pictureDialog
            visible: false
            active: false
            function open() {
                active = true
                item.open()
            }
            sourceComponent: FileDialog {
                title: qsTr("Choose the group's picture")
                nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.webp *.gif)")]
                onAccepted: popup.pictureUrl = fileUrl.toString()
            }
        }
    }

    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.close()
        },
        VelkorButton {
            id: saveButton
            objectName: "groupDetailsSave"
            type: VelkorBaseButton.Type.Primary
            enabled: popup.changed && popup.nameError === "" && popup.pictureReady
            text: qsTr("Save")
            onClicked: popup.save()
        }
    ]
}
