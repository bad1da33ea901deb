import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "../common"

// A category edited by an admin: its name, and which channels it holds,
// chosen among its own and those in no category (the section lists both
// for it). A channel taken out goes back among those in no category.
VelkorModal {
    id: popup
    objectName: "categoryEditPopup"

    // The community's section view.
    property QtObject section: null
    property string categoryId: ""
    property var chosen: []
    readonly property string name: nameField.text.trim()
    // The free channels, then the category's own (marked by their category).
    readonly property var offered: section ? section.editCategoryChannelsModel : null

    function openFor(id, name) {
        categoryId = id
        nameField.text = name
        section.prepareEditCategoryModel(id)
        // The model is refilled without a count of its own: read it now.
        chosen = ModelUtils.modelToArray(offered, ["itemId", "categoryId"])
            .filter(function (c) { return c.categoryId === id }).map(function (c) { return c.itemId })
        channelRepeater.model = null
        channelRepeater.model = offered
        open()
    }
    function toggle(id) {
        var next = chosen.slice()
        var at = next.indexOf(id)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(id)
        chosen = next
    }
    function save() {
        if (name === "")
            return
        section.editCommunityCategory(categoryId, name, JSON.stringify(chosen))
        close()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(460, Overlay.overlay ? Overlay.overlay.width - 32 : 460)
    headerSettings.title: qsTr("Edit the category")
    onOpened: nameField.input.edit.forceActiveFocus()

    DialogBody {
        dialog: popup
        padding: 0
        spacing: 8

        VelkorInput {
            id: nameField
            objectName: "categoryEditName"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
            label: qsTr("Name")
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) popup.save()
        }
        VelkorBaseText {
            visible: popup.name === ""
            Layout.leftMargin: 16
            text: qsTr("A category needs a name.")
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        VelkorBaseText {
            Layout.leftMargin: 16
            text: qsTr("Its channels")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        Repeater {
            id: channelRepeater
            delegate: VelkorCheckBox {
                objectName: "categoryChannel-" + model.name
                Layout.leftMargin: 16
                text: "#" + Utils.isolatedName(model.name)
                checked: popup.chosen.indexOf(model.itemId) >= 0
                onClicked: popup.toggle(model.itemId)
            }
        }
        VelkorBaseText {
            visible: channelRepeater.count === 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            text: qsTr("Every channel is in another category.")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
        Item { Layout.preferredHeight: 4 }
    }

    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.close()
        },
        VelkorButton {
            objectName: "categoryEditSave"
            type: VelkorBaseButton.Type.Primary
            enabled: popup.name !== ""
            text: qsTr("Save")
            onClicked: popup.save()
        }
    ]
}
