import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"

// The profile page: the chat key, link and QR code to share, the picture
// (chosen, cropped, stored or removed), the display name, the bio and the
// social links, edited as a working copy and saved or reset as a whole.
ColumnLayout {
    id: page
    objectName: "settingsProfilePage"
    spacing: 12

    required property QtObject profile
    readonly property QtObject user: AppGlobals.userProfile
    property string pictureUrl: ""
    property string pictureMessage: ""
    property bool pictureFailed: false
    property string linksMessage: ""
    property string nameMessage: ""
    property string bioMessage: ""

    Connections {
        target: page.profile
        ignoreUnknownSignals: true
        function onSocialLinksSaveFailed(error) { page.linksMessage = error }
        function onBioChanged() { page.bioMessage = qsTr("Bio saved.") }
    }

    SettingsHeading { text: qsTr("Profile"); large: true }

    // ---- sharing ----
    SettingsHeading { text: qsTr("Share your profile") }
    VelkorNote { Layout.fillWidth: true; text: qsTr("Anyone with your chat key or link can start a chat with you.") }
    ShareProfilePanel {
        objectName: "profileShare"
        Layout.fillWidth: true
        Layout.maximumWidth: 720
        publicKey: page.user ? page.user.pubKey : ""
    }

    // ---- picture ----
    SettingsHeading { text: qsTr("Picture") }
    // Fields narrow before a row would run past the page (long words, a
    // large text size).
    RowLayout {
        Layout.fillWidth: true
        spacing: 16
        // One's own face, as the others see it.
        VelkorSmartIdenticon {
            objectName: "profilePicture"
            name: page.user ? page.user.displayName : ""
            asset.width: 96
            asset.height: 96
            asset.name: page.user && page.user.largeImage ? page.user.largeImage : ""
            asset.isImage: asset.name !== ""
            asset.isLetterIdenticon: asset.name === ""
            asset.charactersLen: 2
            asset.color: Utils.colorForColorId(AppGlobals.utils && page.user && page.user.pubKey !== ""
                                               ? AppGlobals.utils.getColorId(page.user.pubKey) : 0)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            RowLayout {
                VelkorButton {
                    objectName: "choosePictureButton"
                    text: qsTr("Choose picture…")
                    onClicked: pictureDialog.open()
                }
                VelkorButton {
                    objectName: "removePictureButton"
                    text: qsTr("Remove picture")
                    type: VelkorBaseButton.Type.Danger
                    enabled: page.profile !== null && page.user !== null && page.user.largeImage !== ""
                    onClicked: {
                        var error = page.profile.remove()
                        page.pictureFailed = error !== ""
                        page.pictureMessage = error !== "" ? error : qsTr("Picture removed.")
                    }
                }
            }
            VelkorInput {
                id: picturePath
                objectName: "picturePathField"
                Layout.fillWidth: true
                Layout.maximumWidth: 360
                placeholderText: qsTr("or type the path of a picture file")
                onAccepted: page.pictureUrl = text.indexOf("file://") === 0 ? text : "file://" + text
            }
        }
    }
    // Made on first use: a file dialog is a window of its own.
    Loader {
        id: pictureDialog
        active: false
        function open() {
            active = true
            item.open()
        }
        sourceComponent: FileDialog {
            title: qsTr("Choose a profile picture")
            nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.webp *.gif)")]
            onAccepted: page.pictureUrl = fileUrl.toString()
        }
    }
    ColumnLayout {
        visible: page.pictureUrl !== ""
        spacing: 8
        VelkorNote { text: qsTr("Drag and zoom to choose the part to keep.") }
        VelkorImageCropPanel {
            id: cropPanel
            objectName: "pictureCrop"
            Layout.preferredWidth: 320
            Layout.preferredHeight: 320
            source: page.pictureUrl
            aspectRatio: 1
        }
        RowLayout {
            VelkorButton {
                objectName: "savePictureButton"
                text: qsTr("Save picture")
                enabled: page.profile !== null && cropPanel.sourceSize.width > 0
                onClicked: {
                    var r = cropPanel.cropRect
                    var error = page.profile.upload(page.pictureUrl, Math.round(r.x), Math.round(r.y),
                                                    Math.round(r.x + r.width), Math.round(r.y + r.height))
                    page.pictureFailed = error !== ""
                    page.pictureMessage = error !== "" ? error : qsTr("Picture saved.")
                    if (error === "") page.pictureUrl = ""
                }
            }
            VelkorButton {
                text: qsTr("Cancel")
                type: VelkorBaseButton.Type.Normal
                onClicked: page.pictureUrl = ""
            }
        }
        VelkorNote {
            kind: VelkorNote.Kind.Error
            visible: page.pictureUrl !== "" && cropPanel.sourceSize.width === 0
            text: qsTr("This file could not be read as a picture.")
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.pictureFailed ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; objectName: "pictureMessage"; text: page.pictureMessage }

    // ---- display name ----
    SettingsHeading { text: qsTr("Display name") }
    RowLayout {
        Layout.fillWidth: true
        VelkorInput {
            id: nameField
            objectName: "displayNameField"
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            text: page.user ? page.user.displayName : ""
            input.maximumLength: 24
            onAccepted: saveName.clicked()
        }
        VelkorButton {
            id: saveName
            objectName: "saveDisplayNameButton"
            text: qsTr("Save name")
            enabled: page.profile !== null
            onClicked: {
                var name = nameField.text.trim()
                if (name.length < 5) {
                    page.nameMessage = qsTr("A display name has at least 5 characters.")
                    return
                }
                page.profile.setDisplayName(name)
                page.nameMessage = ""
            }
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: VelkorNote.Kind.Error; text: page.nameMessage }

    // ---- bio ----
    SettingsHeading { text: qsTr("Bio") }
    VelkorTextArea {
        id: bioField
        objectName: "bioField"
        Layout.preferredWidth: 480
        Layout.preferredHeight: 80
        text: page.profile ? page.profile.bio : ""
        wrapMode: TextEdit.Wrap
        placeholderText: qsTr("Tell others about yourself")
        selectByMouse: true
        KeyNavigation.priority: KeyNavigation.BeforeItem
        KeyNavigation.tab: saveBio
    }
    RowLayout {
        VelkorButton {
            id: saveBio
            objectName: "saveBioButton"
            text: qsTr("Save bio")
            enabled: page.profile !== null && bioField.text !== page.profile.bio
            onClicked: {
                page.bioMessage = ""
                page.profile.setBio(bioField.text)
                if (page.bioMessage === "") page.bioMessage = qsTr("The bio could not be saved.")
            }
        }
        VelkorNote { kind: (page.bioMessage !== qsTr("Bio saved.")) ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; text: page.bioMessage }
    }

    // ---- social links ----
    SettingsHeading { text: qsTr("Social links") }
    Repeater {
        objectName: "linkRows"
        model: page.profile ? page.profile.temporarySocialLinksModel : null
        delegate: RowLayout {
            Layout.fillWidth: true
            objectName: "linkRow-" + index
            spacing: 8
            VelkorInput {
                Layout.fillWidth: true
                Layout.maximumWidth: 160
                text: model.text
                onEditingFinished: if (text !== model.text) page.profile.updateLink(model.uuid, text, model.url)
            }
            VelkorInput {
                Layout.fillWidth: true
                Layout.maximumWidth: 300
                text: model.url
                onEditingFinished: if (text !== model.url) page.profile.updateLink(model.uuid, model.text, text)
            }
            VelkorButton {
                text: qsTr("Up")
                size: VelkorBaseButton.Size.Small
                enabled: index > 0
                onClicked: page.profile.moveLink(index, index - 1)
            }
            VelkorButton {
                text: qsTr("Remove")
                size: VelkorBaseButton.Size.Small
                type: VelkorBaseButton.Type.Danger
                onClicked: page.profile.removeLink(model.uuid)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        VelkorInput {
            id: linkName
            objectName: "newLinkName"
            Layout.fillWidth: true
            Layout.maximumWidth: 160
            placeholderText: qsTr("Name")
        }
        VelkorInput {
            id: linkUrl
            objectName: "newLinkUrl"
            Layout.fillWidth: true
            Layout.maximumWidth: 300
            placeholderText: qsTr("https://…")
            onAccepted: addLink.clicked()
        }
        VelkorButton {
            id: addLink
            objectName: "addLinkButton"
            text: qsTr("Add link")
            size: VelkorBaseButton.Size.Small
            enabled: page.profile !== null && linkName.text.trim() !== "" && linkUrl.text.trim() !== ""
            onClicked: {
                if (page.profile.containsSocialLink(linkName.text.trim(), linkUrl.text.trim())) {
                    page.linksMessage = qsTr("This link is on the list already.")
                    return
                }
                page.profile.createLink(linkName.text.trim(), linkUrl.text.trim(), 0, "link")
                linkName.text = ""
                linkUrl.text = ""
                page.linksMessage = ""
            }
        }
    }
    RowLayout {
        VelkorButton {
            objectName: "saveLinksButton"
            text: qsTr("Save links")
            enabled: page.profile !== null && page.profile.socialLinksDirty
            onClicked: {
                page.linksMessage = ""
                page.profile.saveSocialLinks(false)
                if (page.linksMessage === "") page.linksMessage = qsTr("Links saved.")
            }
        }
        VelkorButton {
            objectName: "resetLinksButton"
            text: qsTr("Reset")
            type: VelkorBaseButton.Type.Normal
            enabled: page.profile !== null && page.profile.socialLinksDirty
            onClicked: { page.profile.resetSocialLinks(); page.linksMessage = "" }
        }
        VelkorNote {
            kind: (page.linksMessage !== qsTr("Links saved.")) ? VelkorNote.Kind.Error : VelkorNote.Kind.Success
            objectName: "linksMessage"
            text: page.linksMessage
        }
    }
}
