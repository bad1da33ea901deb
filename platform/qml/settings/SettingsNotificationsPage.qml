import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The notifications page on "notificationsModule": each community and chat
// with its own rules (mute all, and the level for personal mentions, global
// mentions and other messages), and a test notification.
ColumnLayout {
    id: page
    objectName: "settingsNotificationsPage"
    spacing: 12

    required property QtObject notifications
    property string testOutcome: ""

    readonly property var levels: [
        { value: "SendAlerts", text: qsTr("Alert me") },
        { value: "DeliverQuietly", text: qsTr("Quietly") },
        { value: "TurnOff", text: qsTr("Nothing") }
    ]
    function levelIndex(value) {
        for (var i = 0; i < levels.length; ++i)
            if (levels[i].value === value) return i
        return 0
    }
    function kindText(type) {
        return type === 0 ? qsTr("Community") : type === 1 ? qsTr("Chat") : qsTr("Group chat")
    }

    SettingsHeading { text: qsTr("Notifications"); large: true }
    RowLayout {
        spacing: 8
        VelkorButton {
            objectName: "testNotificationButton"
            text: qsTr("Send a test notification")
            enabled: page.notifications !== null
            onClicked: {
                page.notifications.sendTestNotification(qsTr("Test notification"),
                                                        qsTr("Notifications reach you."))
                page.testOutcome = qsTr("Sent. It shows if your desktop allows notifications.")
            }
        }
        VelkorNote { kind: VelkorNote.Kind.Success; text: page.testOutcome }
    }

    SettingsHeading { text: qsTr("Exceptions") }
    VelkorNote {
        Layout.fillWidth: true
        text: page.notifications && page.notifications.exemptionsModel.count === 0
              ? qsTr("You have no communities or chats yet.") : ""
    }
    Repeater {
        model: page.notifications ? page.notifications.exemptionsModel : null
        delegate: Rectangle {
            id: row
            objectName: "exemption-" + model.itemId
            Layout.fillWidth: true
            implicitHeight: rowColumn.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor4
            readonly property string itemId: model.itemId
            function save(mute, personal, global, other) {
                page.notifications.saveExemptions(row.itemId, mute, personal, global, other)
            }
            ColumnLayout {
                id: rowColumn
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    VelkorBaseText {
                        Layout.fillWidth: true
                        text: Utils.isolatedName(model.name) || qsTr("(no name)")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.primaryTextFontSize
                        color: Theme.palette.directColor1
                    }
                    VelkorNote { text: page.kindText(model.type) + (model.customized ? qsTr(" · own rules") : "") }
                    VelkorSwitch {
                        objectName: "muteAllSwitch"
                        text: qsTr("Mute")
                        checked: model.muteAllMessages
                        onToggled: row.save(checked, model.personalMentions, model.globalMentions, model.otherMessages)
                    }
                }
                // A level a line: three pickers side by side ran past the
                // page's edge at the default window.
                GridLayout {
                    Layout.fillWidth: true
                    visible: !model.muteAllMessages
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 6
                    Repeater {
                        model: [
                            { name: "personalMentionsLevel", label: qsTr("Mentions of me") },
                            { name: "globalMentionsLevel", label: qsTr("@everyone") },
                            { name: "otherMessagesLevel", label: qsTr("Other messages") }
                        ]
                        delegate: VelkorNote {
                            Layout.row: index
                            Layout.column: 0
                            text: modelData.label
                            color: Theme.palette.directColor1
                        }
                    }
                    VelkorComboBox {
                        Layout.row: 0
                        Layout.column: 1
                        Layout.fillWidth: true
                        Layout.maximumWidth: 320
                        size: VelkorComboBox.Size.Small
                        objectName: "personalMentionsLevel"
                        model: page.levels
                        textRole: "text"
                        currentIndex: page.levelIndex(row.personalLevel)
                        onActivated: row.save(false, page.levels[index].value, row.globalLevel, row.otherLevel)
                    }
                    VelkorComboBox {
                        Layout.row: 1
                        Layout.column: 1
                        Layout.fillWidth: true
                        Layout.maximumWidth: 320
                        size: VelkorComboBox.Size.Small
                        objectName: "globalMentionsLevel"
                        model: page.levels
                        textRole: "text"
                        currentIndex: page.levelIndex(row.globalLevel)
                        onActivated: row.save(false, row.personalLevel, page.levels[index].value, row.otherLevel)
                    }
                    VelkorComboBox {
                        Layout.row: 2
                        Layout.column: 1
                        Layout.fillWidth: true
                        Layout.maximumWidth: 320
                        size: VelkorComboBox.Size.Small
                        objectName: "otherMessagesLevel"
                        model: page.levels
                        textRole: "text"
                        currentIndex: page.levelIndex(row.otherLevel)
                        onActivated: row.save(false, row.personalLevel, row.globalLevel, page.levels[index].value)
                    }
                }
            }
            readonly property string personalLevel: model.personalMentions
            readonly property string globalLevel: model.globalMentions
            readonly property string otherLevel: model.otherMessages
        }
    }
}
