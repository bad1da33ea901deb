import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups.Dialog 0.1

// The contacts page: four tabs (contacts, with the others one chats with
// under them; requests received with the identity-verification requests;
// requests sent; blocked), sending a contact request, and per person: chat,
// nickname, identity verification, trust mark, removal and blocking. Names
// are peers' texts: shown as plain text.
ColumnLayout {
    id: page
    objectName: "settingsContactsPage"
    spacing: 12

    required property QtObject contacts
    required property QtObject main
    property string message: ""
    property bool messageIsError: false

    function shownName(m) {
        return Utils.isolatedName(m.localNickname !== "" ? m.localNickname
                                  : m.ensName !== "" ? m.ensName
                                  : m.displayName !== "" ? m.displayName : m.alias)
    }
    function say(text, isError) { message = text; messageIsError = isError }

    readonly property var lists: contacts ? [contacts.myMutualContactsModel, contacts.receivedContactRequestsModel,
                                             contacts.sentContactRequestsModel, contacts.blockedContactsModel] : []

    SettingsHeading { text: qsTr("Contacts"); large: true }

    SettingsHeading { text: qsTr("Send a contact request") }
    // The fields narrow before the button would leave the page.
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        VelkorInput {
            id: requestKey
            objectName: "contactRequestKey"
            Layout.fillWidth: true
            Layout.maximumWidth: 240
            placeholderText: qsTr("Chat key (0x…)")
        }
        VelkorInput {
            id: requestText
            objectName: "contactRequestMessage"
            Layout.fillWidth: true
            Layout.maximumWidth: 160
            placeholderText: qsTr("Say who you are")
            onAccepted: sendRequest.clicked()
        }
        VelkorButton {
            id: sendRequest
            objectName: "sendContactRequestButton"
            text: qsTr("Send request")
            enabled: page.contacts !== null && requestKey.text.trim() !== ""
            onClicked: {
                var key = requestKey.text.trim()
                if (page.contacts.isMyMutualContact(key)) {
                    page.say(qsTr("This person is in your contacts already."), true)
                    return
                }
                page.contacts.sendContactRequest(key, requestText.text)
                if (page.contacts.hasPendingContactRequest(key)) {
                    page.say(qsTr("Contact request sent."), false)
                    requestKey.text = ""
                    requestText.text = ""
                } else {
                    page.say(qsTr("The request could not be sent. Check the chat key."), true)
                }
            }
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.messageIsError ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; objectName: "contactsMessage"; text: page.message }

    VelkorTabBar {
        id: tabs
        objectName: "contactsTabs"
        Layout.fillWidth: true
        VelkorTabButton { width: implicitWidth; text: qsTr("Contacts") + " (" + (page.lists.length ? page.lists[0].count : 0) + ")" }
        VelkorTabButton { width: implicitWidth; text: qsTr("Received") + " (" + (page.lists.length ? page.lists[1].count : 0) + ")" }
        VelkorTabButton { width: implicitWidth; text: qsTr("Sent") + " (" + (page.lists.length ? page.lists[2].count : 0) + ")" }
        VelkorTabButton { width: implicitWidth; text: qsTr("Blocked") + " (" + (page.lists.length ? page.lists[3].count : 0) + ")" }
    }

    VelkorNote {
        Layout.fillWidth: true
        visible: page.lists.length > 0 && page.lists[tabs.currentIndex].count === 0
                 && (tabs.currentIndex !== 0 || chatPartners.shown === 0)
        text: [qsTr("No contacts yet."), qsTr("No requests waiting for you."),
        qsTr("No requests waiting for others."), qsTr("Nobody is blocked.")][tabs.currentIndex]
    }

    Repeater {
        objectName: "contactRows"
        model: page.lists.length ? page.lists[tabs.currentIndex] : null
        delegate: Rectangle {
            objectName: "contactRow-" + index
            Layout.fillWidth: true
            implicitHeight: rowLayout.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor4
            readonly property string key: model.pubKey
            readonly property int verification: model.incomingVerificationDuduve
            RowLayout {
                id: rowLayout
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    VelkorBaseText {
                        text: page.shownName(model) + (model.isVerified ? "  ✓ " + qsTr("verified") : "")
                              + (model.isUntrustworthy ? "  ⚠ " + qsTr("untrustworthy") : "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: model.isUntrustworthy ? Theme.palette.dangerColor1 : Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        text: verification === 1 ? qsTr("asks you to verify your identity")
                            : verification === 2 ? qsTr("identity check answered")
                            : (model.onlineDuduve === 1 ? qsTr("online") : "") + "  " + model.pubKey.substring(0, 12) + "…"
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                }
                // Contacts
                VelkorButton {
                    visible: tabs.currentIndex === 0
                    text: qsTr("Chat"); size: VelkorBaseButton.Size.Small
                    onClicked: page.contacts.switchToOrCreateOneToOneChat(key)
                }
                VelkorButton {
                    visible: tabs.currentIndex === 0
                    text: qsTr("Nickname"); size: VelkorBaseButton.Size.Small
                    onClicked: nicknameDialog.openFor(key, model.localNickname)
                }
                VelkorButton {
                    objectName: "verifyButton"
                    visible: tabs.currentIndex === 0
                    text: qsTr("Verify identity"); size: VelkorBaseButton.Size.Small
                    onClicked: verifyDialog.openFor(key, false)
                }
                VelkorButton {
                    visible: tabs.currentIndex === 0 || tabs.currentIndex === 3
                    text: model.isUntrustworthy ? qsTr("Remove mark") : qsTr("Untrustworthy")
                    size: VelkorBaseButton.Size.Small
                    onClicked: model.isUntrustworthy ? page.contacts.removeTrustDuduve(key)
                                                     : page.contacts.markUntrustworthy(key)
                }
                VelkorButton {
                    visible: tabs.currentIndex === 0
                    text: qsTr("Remove"); size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Danger
                    onClicked: confirmDialog.ask(qsTr("Remove %1 from your contacts?").arg(page.shownName(model)),
                                                 function() { page.contacts.removeContact(key) })
                }
                VelkorButton {
                    visible: tabs.currentIndex !== 3 && verification === 0
                    text: qsTr("Block"); size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Danger
                    onClicked: confirmDialog.ask(qsTr("Block %1? You will not get their messages.").arg(page.shownName(model)),
                                                 function() { page.contacts.blockContact(key) })
                }
                // Received
                VelkorButton {
                    objectName: "acceptRequestButton"
                    visible: tabs.currentIndex === 1 && verification === 0
                    text: qsTr("Accept"); size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Primary
                    onClicked: page.contacts.acceptContactRequest(key, "")
                }
                VelkorButton {
                    visible: tabs.currentIndex === 1 && verification === 0
                    text: qsTr("Decline"); size: VelkorBaseButton.Size.Small
                    onClicked: page.contacts.dismissContactRequest(key, "")
                }
                VelkorButton {
                    objectName: "answerVerificationButton"
                    visible: tabs.currentIndex === 1 && verification === 1
                    text: qsTr("Answer"); size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Primary
                    onClicked: verifyDialog.openFor(key, true)
                }
                VelkorButton {
                    visible: tabs.currentIndex === 1 && verification === 1
                    text: qsTr("Decline"); size: VelkorBaseButton.Size.Small
                    onClicked: page.contacts.declineVerificationRequest(key)
                }
                // Blocked
                VelkorButton {
                    visible: tabs.currentIndex === 3
                    text: qsTr("Unblock"); size: VelkorBaseButton.Size.Small
                    onClicked: page.contacts.unblockContact(key)
                }
            }
        }
    }

    SettingsChatPartners {
        id: chatPartners
        visible: tabs.currentIndex === 0
        Layout.fillWidth: true
        contacts: page.contacts
        chats: page.main ? page.main.getChatSectionModule() : null
        onSaid: page.say(text, isError)
        onBlockAsked: {
            var contacts = page.contacts
            confirmDialog.ask(qsTr("Block %1? You will not get their messages.").arg(name),
                              function() { contacts.blockContact(key) })
        }
    }

    // ---- dialogs ----
    Popup {
        id: confirmDialog
        objectName: "contactConfirmDialog"
        modal: true
        Overlay.modal: VelkorModalBackdrop {}
        focus: true
        anchors.centerIn: Overlay.overlay
        property string question: ""
        property var action: null
        function ask(text, run) { question = text; action = run; open() }
        background: Rectangle { color: Theme.palette.velkorModal.backgroundColor; radius: 8; border.color: Theme.palette.baseColor2 }
        contentItem: ColumnLayout {
            spacing: 12
            VelkorNote { text: confirmDialog.question; Layout.preferredWidth: 360; color: Theme.palette.directColor1 }
            RowLayout {
                VelkorButton { text: qsTr("Cancel"); onClicked: confirmDialog.close() }
                VelkorButton {
                    text: qsTr("Confirm"); type: VelkorBaseButton.Type.Danger
                    focus: true
                    onClicked: { confirmDialog.close(); if (confirmDialog.action) confirmDialog.action() }
                }
            }
        }
    }

    Popup {
        id: nicknameDialog
        objectName: "nicknameDialog"
        modal: true
        Overlay.modal: VelkorModalBackdrop {}
        focus: true
        anchors.centerIn: Overlay.overlay
        property string key: ""
        function openFor(k, current) { key = k; nicknameField.text = current; open(); nicknameField.forceActiveFocus() }
        background: Rectangle { color: Theme.palette.velkorModal.backgroundColor; radius: 8; border.color: Theme.palette.baseColor2 }
        contentItem: ColumnLayout {
            spacing: 12
            SettingsHeading { text: qsTr("Nickname") }
            VelkorNote { text: qsTr("Only you see it.") }
            VelkorInput {
                id: nicknameField
                objectName: "nicknameField"
                Layout.preferredWidth: 300
                input.maximumLength: 32
                onAccepted: saveNickname.clicked()
            }
            RowLayout {
                VelkorButton { text: qsTr("Cancel"); onClicked: nicknameDialog.close() }
                VelkorButton {
                    id: saveNickname
                    text: qsTr("Save"); type: VelkorBaseButton.Type.Primary
                    onClicked: { page.contacts.changeContactNickname(nicknameDialog.key, nicknameField.text.trim()); nicknameDialog.close() }
                }
            }
        }
    }

    Popup {
        id: verifyDialog
        objectName: "verifyDialog"
        modal: true
        Overlay.modal: VelkorModalBackdrop {}
        focus: true
        anchors.centerIn: Overlay.overlay
        property string key: ""
        property bool answering: false
        property var details: ({})
        readonly property int state: details.requestDuduve !== undefined ? details.requestDuduve : 0
        function refresh() {
            if (!page.contacts || key === "") return
            details = JSON.parse(answering ? page.contacts.getVerificationDetailsFromAsJson(key)
                                           : page.contacts.getSentVerificationDetailsAsJson(key))
        }
        function openFor(k, isAnswer) { key = k; answering = isAnswer; challengeField.text = ""; refresh(); open() }
        onClosed: key = ""
        Timer { interval: 1000; repeat: true; running: verifyDialog.visible; onTriggered: verifyDialog.refresh() }
        background: Rectangle { color: Theme.palette.velkorModal.backgroundColor; radius: 8; border.color: Theme.palette.baseColor2 }
        contentItem: ColumnLayout {
            spacing: 10
            width: 420
            SettingsHeading {
                text: verifyDialog.answering ? qsTr("%1 asks you to verify your identity").arg(Utils.isolatedName(verifyDialog.details.displayName))
                                             : qsTr("Verify %1's identity").arg(Utils.isolatedName(verifyDialog.details.displayName))
                Layout.preferredWidth: 400
            }
            // The question asked of us or by us, and the answer when there is one.
            VelkorNote {
                Layout.preferredWidth: 400
                color: Theme.palette.directColor1
                text: verifyDialog.details.challenge ? qsTr("Question: ") + verifyDialog.details.challenge : ""
            }
            VelkorNote {
                objectName: "verificationAnswer"
                Layout.preferredWidth: 400
                color: Theme.palette.directColor1
                text: verifyDialog.details.response ? qsTr("Answer: ") + verifyDialog.details.response : ""
            }
            VelkorNote {
                objectName: "verificationState"
                Layout.preferredWidth: 400
                text: verifyDialog.answering
                      ? (verifyDialog.state === 2 ? qsTr("You have answered.") : "")
                      : verifyDialog.state === 1 ? qsTr("Waiting for the answer…")
                      : verifyDialog.state === 2 ? qsTr("Answered: do you trust this answer?")
                      : verifyDialog.state === 5 ? qsTr("You marked the answer as trusted.")
                      : verifyDialog.state === 6 ? qsTr("You marked the answer as untrustworthy.")
                      : verifyDialog.state === 3 ? qsTr("The request was declined.")
                      : qsTr("Ask a question only the real person can answer.")
            }
            VelkorLoadingIndicator { visible: !verifyDialog.answering && verifyDialog.state === 1; color: Theme.palette.primaryColor1 }
            VelkorInput {
                id: challengeField
                objectName: "verificationTextField"
                visible: verifyDialog.answering ? verifyDialog.state === 1 : [0, 3, 4, 5, 6].indexOf(verifyDialog.state) >= 0
                Layout.preferredWidth: 400
                placeholderText: verifyDialog.answering ? qsTr("Your answer") : qsTr("Your question")
                onAccepted: sendVerification.clicked()
            }
            RowLayout {
                VelkorButton { text: qsTr("Close"); onClicked: verifyDialog.close() }
                VelkorButton {
                    id: sendVerification
                    objectName: "sendVerificationButton"
                    visible: challengeField.visible
                    enabled: challengeField.text.trim() !== ""
                    type: VelkorBaseButton.Type.Primary
                    text: verifyDialog.answering ? qsTr("Send answer") : qsTr("Send question")
                    onClicked: {
                        if (verifyDialog.answering)
                            page.contacts.acceptVerificationRequest(verifyDialog.key, challengeField.text.trim())
                        else
                            page.contacts.sendVerificationRequest(verifyDialog.key, challengeField.text.trim())
                        challengeField.text = ""
                        verifyDialog.refresh()
                    }
                }
                VelkorButton {
                    visible: !verifyDialog.answering && verifyDialog.state === 1
                    text: qsTr("Cancel request")
                    onClicked: { page.contacts.cancelVerificationRequest(verifyDialog.key); verifyDialog.refresh() }
                }
                VelkorButton {
                    objectName: "trustAnswerButton"
                    visible: !verifyDialog.answering && verifyDialog.state === 2
                    text: qsTr("Trusted"); type: VelkorBaseButton.Type.Primary
                    onClicked: { page.contacts.verifiedTrusted(verifyDialog.key); verifyDialog.refresh() }
                }
                VelkorButton {
                    visible: !verifyDialog.answering && verifyDialog.state === 2
                    text: qsTr("Untrustworthy"); type: VelkorBaseButton.Type.Danger
                    onClicked: { page.contacts.verifiedUntrustworthy(verifyDialog.key); verifyDialog.refresh() }
                }
            }
        }
    }
}
