import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"
import "Addresses.js" as Addresses

// Renames a bookmark or gives it another address. The address is read as the
// address bar reads it; an empty name, an address that would not open here
// and one that another bookmark has already are refused in words, and so is
// a change the bookmarks did not take.
VelkorModal {
    id: dialog
    objectName: "bookmarkEditDialog"

    // The bookmarks view, and the provider that says which addresses open.
    property QtObject bookmarks: null
    property QtObject provider: null
    property string oldUrl: ""
    property string error: ""

    function edit(url, name) {
        oldUrl = url
        nameInput.text = name
        addressInput.text = url
        error = ""
        open()
    }
    function problem(name, url) {
        if (name === "")
            return qsTr("Give the bookmark a name.")
        if (url === "")
            return qsTr("Enter the page's address.")
        if (provider && !provider.isLoadableUrl(url))
            return qsTr("Only https addresses open here, and http on this computer.")
        if (url !== oldUrl && bookmarks.model.getBookmarkIndexByUrl(url) >= 0)
            return qsTr("Another bookmark has this address already.")
        return ""
    }
    function save() {
        if (!bookmarks)
            return
        var name = nameInput.text.trim()
        var url = Addresses.typedAddress(addressInput.text)
        error = problem(name, url)
        if (error !== "")
            return
        bookmarks.updateBookmark(oldUrl, url, name)
        // The view answers nothing: the list tells whether it took the change.
        var at = bookmarks.model.getBookmarkIndexByUrl(url)
        if (at < 0 || bookmarks.model.rowData(at, "name") !== name) {
            error = qsTr("The bookmark could not be changed. Try again.")
            return
        }
        close()
    }

    anchors.centerIn: Overlay.overlay
    width: 480
    headerSettings.title: qsTr("Edit bookmark")
    onOpened: nameInput.forceActiveFocus()

    DialogBody {
        dialog: dialog
        VelkorInput {
            id: nameInput
            objectName: "bookmarkNameInput"
            Layout.fillWidth: true
            label: qsTr("Name")
            onAccepted: dialog.save()
        }
        VelkorInput {
            id: addressInput
            objectName: "bookmarkAddressInput"
            Layout.fillWidth: true
            label: qsTr("Address")
            onAccepted: dialog.save()
        }
        VelkorNote {
            objectName: "bookmarkEditError"
            Layout.fillWidth: true
            kind: VelkorNote.Kind.Error
            text: dialog.error
        }
    }

    rightButtons: [
        VelkorButton {
            objectName: "bookmarkEditCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        },
        VelkorButton {
            objectName: "bookmarkEditSave"
            text: qsTr("Save")
            type: VelkorBaseButton.Type.Primary
            onClicked: dialog.save()
        }
    ]
}
