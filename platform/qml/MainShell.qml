import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The shell after login, on "mainModule": the sections on the left (dot and
// mention count, the active one marked), the active section's page, the
// toasts, the online state and duduve choice, a field to open a link and
// the profile a link asks for.
Item {
    id: shell
    objectName: "mainShell"

    readonly property var main: typeof mainModule !== "undefined" && mainModule ? mainModule : null
    readonly property var active: main ? main.activeSection : null
    property string activeId: ""
    property int activeType: 0
    property string activeName: ""
    property bool online: main ? main.isOnline : false
    property string shownProfileKey: ""
    property string communityToConfirm: ""

    function refreshActive() {
        activeId = active ? active.id : ""
        activeType = active ? active.sectionType : 0
        activeName = active ? active.name : ""
    }
    function openLink(text) {
        if (main && text.trim() !== "")
            main.activateVelkorDeepLink(text.trim())
    }

    Component.onCompleted: refreshActive()

    Connections {
        target: shell.main
        ignoreUnknownSignals: true
        function onActiveSectionChanged() { shell.refreshActive() }
        function onOnlineDuduveChanged(connected) { shell.online = connected }
        function onDisplayUserProfile(publicKey) {
            shell.shownProfileKey = publicKey
            profilePopup.open()
        }
        function onSpectateCommunityRequested(communityId) {
            shell.communityToConfirm = communityId
            spectatePopup.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.velkorAppLayout.backgroundColor
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The navigation: one button per enabled section.
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 200
            color: Theme.palette.velkorAppNavBar.backgroundColor

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6

                Text {
                    objectName: "profileNameLabel"
                    text: typeof userProfile !== "undefined" && userProfile ? userProfile.displayName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: 15
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                Row {
                    spacing: 6
                    Rectangle {
                        objectName: "onlineDot"
                        width: 10
                        height: 10
                        radius: 5
                        anchors.verticalCenter: parent.verticalCenter
                        color: shell.online ? Theme.palette.successColor1 : Theme.palette.baseColor1
                    }
                    Text {
                        objectName: "onlineLabel"
                        text: shell.online ? "Online" : "Offline"
                        font.family: Theme.palette.baseFont.name
                        font.pixelSize: 12
                        color: Theme.palette.baseColor1
                    }
                }
                ComboBox {
                    objectName: "duduveChoice"
                    Layout.fillWidth: true
                    // The duduve values: Automatic 1, Always online 3, Inactive 4.
                    readonly property var values: [1, 3, 4]
                    model: ["Automatic", "Always online", "Inactive"]
                    currentIndex: {
                        var current = typeof userProfile !== "undefined" && userProfile ? userProfile.currentUserDuduve : 1
                        var at = values.indexOf(current)
                        return at < 0 ? 0 : at
                    }
                    onActivated: if (shell.main) shell.main.setCurrentUserDuduve(values[index])
                }

                Item { Layout.preferredHeight: 8 }

                Repeater {
                    id: sectionButtons
                    objectName: "sectionButtons"
                    model: shell.main ? shell.main.sectionsModel : null
                    delegate: Rectangle {
                        objectName: "section-" + model.id
                        readonly property string sectionId: model.id
                        readonly property bool isActive: model.active
                        visible: model.enabled && model.sectionType !== -1
                        Layout.fillWidth: true
                        Layout.preferredHeight: visible ? 36 : 0
                        radius: 6
                        color: model.active ? Theme.palette.primaryColor3 : "transparent"
                        border.color: model.active ? Theme.palette.primaryColor1 : "transparent"

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.rightMargin: 10
                            spacing: 6
                            Text {
                                text: model.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                                font.family: Theme.palette.baseFont.name
                                font.pixelSize: 14
                                font.bold: model.active
                                color: model.active ? Theme.palette.primaryColor1 : Theme.palette.directColor1
                            }
                            Rectangle {
                                objectName: "mentionBadge"
                                visible: model.notificationsCount > 0
                                Layout.preferredWidth: Math.max(20, mentions.implicitWidth + 8)
                                Layout.preferredHeight: 18
                                radius: 9
                                color: Theme.palette.primaryColor1
                                Text {
                                    id: mentions
                                    anchors.centerIn: parent
                                    text: model.notificationsCount
                                    font.pixelSize: 11
                                    color: Theme.palette.white
                                }
                            }
                            Rectangle {
                                objectName: "notificationDot"
                                visible: model.hasNotification && model.notificationsCount === 0
                                Layout.preferredWidth: 8
                                Layout.preferredHeight: 8
                                radius: 4
                                color: Theme.palette.dangerColor1
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: if (shell.main) shell.main.setActiveSectionById(model.id)
                        }
                    }
                }

                Item { Layout.fillHeight: true }

                Text {
                    text: "Open a link"
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: 12
                    color: Theme.palette.baseColor1
                }
                TextField {
                    id: linkField
                    objectName: "linkField"
                    Layout.fillWidth: true
                    placeholderText: "velkor-app://…"
                    selectByMouse: true
                    onAccepted: shell.openLink(text)
                }
                VelkorButton {
                    objectName: "openLinkButton"
                    Layout.fillWidth: true
                    text: "Open"
                    onClicked: shell.openLink(linkField.text)
                }
            }
        }

        // The active section's page.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PersonalChats {
                id: personalChats
                anchors.fill: parent
                visible: shell.activeType === 0 && shell.activeId !== "loadingSection" && section !== null
                section: shell.main && shell.main.sectionsLoaded ? shell.main.getChatSectionModule() : null
            }

            SettingsSection {
                id: settingsSection
                anchors.fill: parent
                visible: shell.activeType === 4
                main: shell.main
                settings: typeof profileSectionModule !== "undefined" ? profileSectionModule : null
                about: typeof aboutModule !== "undefined" ? aboutModule : null
            }

            ColumnLayout {
                visible: !personalChats.visible && !settingsSection.visible
                anchors.centerIn: parent
                width: Math.min(parent.width - 80, 560)
                spacing: 12

                Text {
                    objectName: "sectionTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: shell.activeId === "loadingSection" ? "Loading your chats…"
                          : shell.activeType === 0 ? "Messages" : shell.activeName
                    textFormat: Text.PlainText
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: 24
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                Text {
                    objectName: "sectionPage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: shell.activeId === "loadingSection" ? ""
                          : shell.activeType === 0 ? "Your personal chats appear here."
                          : shell.activeType === 1 ? "This community's channels appear here."
                          : "This section is not available in this version yet."
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: 14
                    color: Theme.palette.baseColor1
                }
                Text {
                    objectName: "chatsLoadingFailedLabel"
                    visible: shell.main ? shell.main.chatsLoadingFailed : false
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Your chats could not be loaded."
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: 14
                    color: Theme.palette.dangerColor1
                }
            }
        }
    }

    // The toasts, newest at the bottom; each goes after its duration.
    Column {
        objectName: "toasts"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        Repeater {
            model: shell.main ? shell.main.ephemeralNotificationModel : null
            delegate: Rectangle {
                objectName: "toast"
                width: 320
                height: toastText.implicitHeight + 20
                radius: 8
                color: Theme.palette.velkorModal.backgroundColor
                border.color: model.ephNotifType === 1 ? Theme.palette.successColor1 : Theme.palette.baseColor2
                readonly property string toastId: model.timestamp
                Column {
                    id: toastText
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 10
                    spacing: 2
                    Text {
                        width: parent.width
                        text: model.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.palette.baseFont.name
                        font.pixelSize: 14
                        font.bold: true
                        color: Theme.palette.directColor1
                    }
                    Text {
                        width: parent.width
                        visible: text !== ""
                        text: model.subTitle
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.palette.baseFont.name
                        font.pixelSize: 12
                        color: Theme.palette.baseColor1
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (shell.main) shell.main.ephemeralNotificationClicked(parent.toastId)
                }
                Timer {
                    running: true
                    interval: model.durationInMs
                    onTriggered: if (shell.main) shell.main.removeEphemeralNotification(parent.toastId)
                }
            }
        }
    }

    // The profile a link asked for.
    Popup {
        id: profilePopup
        objectName: "profilePopup"
        anchors.centerIn: Overlay.overlay
        width: 440
        modal: true
        padding: 24
        readonly property var details: {
            if (!shell.main || shell.shownProfileKey === "")
                return ({})
            try {
                return JSON.parse(shell.main.getContactDetailsAsJson(shell.shownProfileKey, false))
            } catch (e) {
                return ({})
            }
        }
        background: Rectangle {
            radius: 8
            color: Theme.palette.velkorModal.backgroundColor
            border.color: Theme.palette.baseColor2
        }
        contentItem: ColumnLayout {
            spacing: 10
            Text {
                objectName: "profileName"
                text: profilePopup.details.displayName || profilePopup.details.alias || "Profile"
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: 18
                font.bold: true
                color: Theme.palette.directColor1
            }
            Text {
                objectName: "profileKey"
                Layout.fillWidth: true
                text: shell.shownProfileKey
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.family: Theme.palette.baseFont.name
                font.pixelSize: 12
                color: Theme.palette.baseColor1
            }
            VelkorButton {
                Layout.alignment: Qt.AlignRight
                text: "Close"
                onClicked: profilePopup.close()
            }
        }
    }

    // A link named a community without a section: show it only if asked.
    Popup {
        id: spectatePopup
        objectName: "spectatePopup"
        anchors.centerIn: Overlay.overlay
        width: 440
        modal: true
        padding: 24
        background: Rectangle {
            radius: 8
            color: Theme.palette.velkorModal.backgroundColor
            border.color: Theme.palette.baseColor2
        }
        contentItem: ColumnLayout {
            spacing: 10
            Text {
                Layout.fillWidth: true
                text: "A link asks to show a community you have not joined. Show it?"
                wrapMode: Text.Wrap
                font.family: Theme.palette.baseFont.name
                font.pixelSize: 14
                color: Theme.palette.directColor1
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                VelkorButton {
                    text: "No"
                    onClicked: spectatePopup.close()
                }
                VelkorButton {
                    text: "Show"
                    onClicked: {
                        if (shell.main)
                            shell.main.spectateCommunity(shell.communityToConfirm)
                        spectatePopup.close()
                    }
                }
            }
        }
    }
}
