import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "../common"
import "ChatTypes.js" as ChatTypes
import "Mentions.js" as Mentions

// The open chat's composer: the pictures attached and the reply or edit in
// progress above the field, then the field, the buttons for pictures,
// emoji, GIFs, stickers and (in a one-to-one chat) money requests, and Send
// (Save while editing). Enter sends, Shift+Enter starts a new line, Escape
// cancels a reply or an edit, Up in an empty field edits the last own
// message. A picture is attached from a file dialog, by pasting it or a
// picture file, or by dropping it on the chat. An "@" offers the people it
// may name; one chosen is sent named by key.
ColumnLayout {
    id: composer
    // The chat view the composer writes to.
    property var view: null
    readonly property alias field: composerField
    readonly property alias attachments: attachmentStrip
    readonly property string replyToId: view ? view.replyToId : ""
    readonly property string replyToAuthor: view ? view.replyToAuthor : ""
    readonly property string replyToText: view ? view.replyToText : ""
    readonly property string editingId: view ? view.editingId : ""
    readonly property var details: view ? view.details : null
    readonly property var inputArea: view ? view.composer : null
    // The people chosen from the mention picker since the last send.
    property var mentioned: []
    spacing: 8

    // Who an "@" may name: the chat's members (a community's in a channel),
    // the peer of a one-to-one chat; never oneself.
    function mentionPeople() {
        var me = AppGlobals.userProfile ? AppGlobals.userProfile.pubKey : ""
        var users = view && view.content && view.content.usersModule ? view.content.usersModule.model : null
        var people = ModelUtils.modelToArray(users, ["pubKey", "displayName", "localNickname", "alias", "icon", "colorId"])
            .map(function (u) {
                return { pubKey: u.pubKey, name: u.localNickname || u.displayName || u.alias || "", icon: u.icon || "",
                         colorId: u.colorId || 0 }
            })
        if (details && people.length === 0 && details.type === ChatTypes.OneToOne)
            people.push({ pubKey: details.id, name: details.name, icon: details.icon || "", colorId: 0 })
        return people.filter(function (p) { return p.pubKey !== me })
    }
    // Offers the people an "@" just before the cursor may name.
    function updateMentions() {
        var typed = Mentions.queryAt(composerField.text, composerField.cursorPosition)
        if (!typed) {
            mentionPicker.close()
            return
        }
        if (!mentionPicker.opened)
            mentionPicker.people = mentionPeople()
        mentionPicker.offer(typed.query)
    }
    function mention(person) {
        var typed = Mentions.queryAt(composerField.text, composerField.cursorPosition)
        mentionPicker.close()
        if (!typed)
            return
        var next = Mentions.choose(composerField.text, typed.start, composerField.cursorPosition, person.name)
        mentioned = mentioned.concat([{ name: person.name, pubKey: person.pubKey }])
        composerField.text = next.text
        composerField.cursorPosition = next.cursor
        composerField.forceActiveFocus()
    }
    // A paste of a picture, or of picture files, attaches them; false for
    // anything else, which the field pastes as text.
    function pastePictures() {
        if (editingId !== "")
            return false
        if (QClipboardProxy.hasImage)
            return attachmentStrip.add([QClipboardProxy.imageBase64]) || true
        var files = QClipboardProxy.hasUrls ? QClipboardProxy.urls.map(String).filter(function (u) {
            return u.indexOf("file:") === 0
        }) : []
        if (files.length === 0)
            return false
        attachmentStrip.add(files)
        return true
    }
    function openPictureDialog() {
        pictureDialog.active = true
        pictureDialog.item.open()
    }
    // Sends what is written, the people chosen named by key; with pictures
    // attached, the pictures, what is written their caption.
    function sendWritten() {
        var text = Mentions.toKeys(composerField.text, mentioned)
        if (editingId !== "" || attachmentStrip.empty) {
            if (view.send(text))
                mentioned = []
            return
        }
        if (!inputArea)
            return
        var failure = inputArea.sendImages(JSON.stringify(attachmentStrip.pictures), text.trim(), replyToId)
        if (failure !== "") {
            view.errorText = qsTr("The pictures could not be sent (%1).").arg(failure)
            return
        }
        view.errorText = ""
        attachmentStrip.clear()
        view.cancelReply()
        composerField.text = ""
        mentioned = []
    }

    ChatAttachments {
        id: attachmentStrip
        preserved: composer.inputArea ? composer.inputArea.preservedProperties : null
        visible: composer.editingId === "" && (!empty || refused !== "")
        Layout.fillWidth: true
    }

    // Reply or edit in progress.
    RowLayout {
        objectName: "composerContext"
        visible: composer.replyToId !== "" || composer.editingId !== ""
        Layout.fillWidth: true
        VelkorBaseText {
            objectName: "composerContextText"
            Layout.fillWidth: true
            // The words replied to as they read, their emoji as pictures.
            text: Utils.emojiText(composer.editingId !== "" ? qsTr("Editing your message (Escape to cancel)")
                  : (composer.replyToAuthor === "" ? qsTr("Replying to your message:")
                                                   : qsTr("Replying to %1:").arg(Utils.isolatedName(composer.replyToAuthor)))
                    + " " + composer.replyToText)
            textFormat: Text.StyledText
            elide: Text.ElideRight
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
        VelkorButton {
            objectName: "cancelContextButton"
            Layout.minimumWidth: implicitWidth
            text: qsTr("Cancel")
            onClicked: { composer.view.cancelReply(); composer.view.cancelEdit(); composerField.text = "" }
        }
    }

    // The composer.
    RowLayout {
        Layout.fillWidth: true
        // A box the message is written in, its placeholder inside it.
        Rectangle {
            objectName: "composerBox"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(132, Math.max(44, composerField.implicitHeight + 12))
            radius: 8
            color: Theme.palette.baseColor2
            border.width: 1
            border.color: composerField.activeFocus ? Theme.palette.primaryColor1 : "transparent"
            MentionPicker {
                id: mentionPicker
                onChosen: composer.mention(person)
            }
            // A line of text sits in the middle of the box.
            ScrollView {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                height: Math.min(parent.height - 12, composerField.implicitHeight)
                TextArea {
                    // "0x4…" and "->" as typed, not Inter's "0×4…" and arrow.
                    font.preferShaping: !Utils.contextualFormsChange(text)
                    id: composerField
                    objectName: "composerField"
                    placeholderText: composer.editingId !== "" ? qsTr("Edit your message") : qsTr("Write a message")
                    // The palette's colours, readable on the dark one too.
                    color: Theme.palette.directColor1
                    placeholderTextColor: Theme.palette.baseColor1
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: Theme.primaryTextFontSize
                    wrapMode: TextArea.Wrap
                    selectByMouse: true
                    // The box is its background.
                    background: null
                    leftPadding: 0
                    rightPadding: 0
                    topPadding: 6
                    bottomPadding: 6
                    Accessible.name: qsTr("Message")
                    onTextChanged: {
                        composer.updateMentions()
                        if (composer.inputArea && composer.inputArea.preservedProperties && composer.editingId === "")
                            composer.inputArea.preservedProperties.text = text
                    }
                    onCursorPositionChanged: composer.updateMentions()
                    Keys.onPressed: {
                        if (event.matches(StandardKey.Paste) && composer.pastePictures()) {
                            event.accepted = true
                            return
                        }
                        if (mentionPicker.opened) {
                            event.accepted = true
                            if (event.key === Qt.Key_Up)
                                mentionPicker.move(-1)
                            else if (event.key === Qt.Key_Down)
                                mentionPicker.move(1)
                            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Tab)
                                mentionPicker.chooseCurrent()
                            else if (event.key === Qt.Key_Escape)
                                mentionPicker.close()
                            else
                                event.accepted = false
                            if (event.accepted)
                                return
                        }
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                && !(event.modifiers & Qt.ShiftModifier)) {
                            composer.sendWritten()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Escape) {
                            composer.view.cancelReply()
                            if (composer.editingId !== "") {
                                composer.view.cancelEdit()
                                text = ""
                            }
                            event.accepted = true
                        } else if (event.key === Qt.Key_Up && text === "") {
                            composer.view.editLastOwn()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                            // Tab leaves the composer as it leaves any field; a message holds no tabs.
                            var forward = event.key === Qt.Key_Tab
                            var next = nextItemInFocusChain(forward)
                            if (next)
                                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                            event.accepted = true
                        }
                    }
                }
            }
        }
        VelkorButton {
            objectName: "attachPictureButton"
            Layout.minimumWidth: implicitWidth
            asset.name: "image"
            enabled: composer.editingId === "" && composer.details !== null
            Accessible.name: qsTr("Attach pictures")
            onClicked: composer.openPictureDialog()
        }
        // The kit's emoji picker; an emoji goes in where the cursor is.
        VelkorButton {
            objectName: "emojiButton"
            Layout.minimumWidth: implicitWidth
            asset.name: "emojis"
            Accessible.name: qsTr("Emoji")
            onClicked: emojiPopup.open()
            VelkorEmojiPopup {
                id: emojiPopup
                y: -height - 8
                x: parent.width - width
                onEmojiSelected: composerField.insert(composerField.cursorPosition, emoji)
                onClosed: composerField.forceActiveFocus()
            }
        }
        VelkorButton {
            objectName: "gifButton"
            Layout.minimumWidth: implicitWidth
            asset.name: "gif"
            enabled: composer.editingId === "" && composer.inputArea !== null
            Accessible.name: qsTr("GIF")
            onClicked: composer.view.openGifPicker()
        }
        // An icon, as the buttons beside it: the field keeps its room in a
        // small window and at the largest text.
        VelkorButton {
            objectName: "stickerButton"
            Layout.minimumWidth: implicitWidth
            asset.name: "stickers"
            Accessible.name: qsTr("Sticker")
            enabled: composer.editingId === "" && composer.details !== null
            onClicked: composer.view.openStickerPicker()
        }
        // Money asked for from the other person of a one-to-one chat.
        VelkorButton {
            objectName: "paymentRequestButton"
            visible: composer.view !== null && composer.view.payments !== null
            Layout.minimumWidth: implicitWidth
            asset.name: "wallet"
            Accessible.name: qsTr("Ask for money")
            enabled: composer.editingId === ""
            onClicked: composer.view.openPaymentRequest()
        }
        VelkorButton {
            objectName: "sendButton"
            Layout.minimumWidth: implicitWidth
            text: composer.editingId !== "" ? qsTr("Save") : qsTr("Send")
            enabled: composerField.text.trim() !== "" || (composer.editingId === "" && !attachmentStrip.empty)
            onClicked: composer.sendWritten()
        }
    }
    // Made on first use: a file dialog is a window of its own.
    Loader {
        id: pictureDialog
        active: false
        sourceComponent: FileDialog {
            title: qsTr("Attach pictures")
            folder: shortcuts.pictures
            selectMultiple: true
            nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"), qsTr("All files (*)")]
            onAccepted: attachmentStrip.add(fileUrls)
        }
    }
}
