import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups.Dialog 0.1
import "../common"
import "../common/Counts.js" as Counts
import "../common/AccountRules.js" as AccountRules

// The wallet page: the accounts ("walletAccountsModule": rename, colour,
// emoji, delete after a confirmation), the networks ("walletNetworksModule":
// the chains of the current mode and the switch to test networks) and the
// currency the wallet shows amounts in (the wallet section's view).
ColumnLayout {
    id: page
    objectName: "settingsWalletPage"
    spacing: 12

    required property QtObject accounts
    required property QtObject networks
    property QtObject wallet: null
    property int tab: 0
    property string editAddress: ""
    property string deleteAddress: ""
    property string deleteName: ""
    property bool switching: false

    readonly property var colorIds: ["primary", "purple", "orange", "army", "turquoise", "sky",
                                     "yellow", "pink", "copper", "camel", "magenta", "yinYang"]
    function swatch(colorId) {
        var colors = Theme.palette.customisationColors
        return colors && colors[colorId] ? colors[colorId] : Theme.palette.primaryColor1
    }

    SettingsHeading { text: qsTr("Wallet"); large: true }
    RowLayout {
        spacing: 8
        VelkorButton {
            objectName: "walletAccountsTab"
            text: qsTr("Accounts")
            type: page.tab === 0 ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
            onClicked: page.tab = 0
        }
        VelkorButton {
            objectName: "walletNetworksTab"
            text: qsTr("Networks")
            type: page.tab === 1 ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
            onClicked: page.tab = 1
        }
        VelkorButton {
            objectName: "walletCurrencyTab"
            text: qsTr("Currency")
            type: page.tab === 2 ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
            onClicked: page.tab = 2
        }
    }
    SettingsCurrencyList {
        visible: page.tab === 2
        Layout.fillWidth: true
        wallet: page.wallet
    }

    // ---- accounts ----
    ColumnLayout {
        visible: page.tab === 0
        Layout.fillWidth: true
        spacing: 8
        VelkorNote {
            text: page.accounts && page.accounts.accounts.count === 0 ? qsTr("There are no wallet accounts.") : ""
        }
        Repeater {
            model: page.accounts ? page.accounts.accounts : null
            delegate: Rectangle {
                objectName: "walletSettingsAccount-" + model.address
                Layout.fillWidth: true
                implicitHeight: accountColumn.implicitHeight + 20
                radius: 8
                color: Theme.palette.baseColor4
                ColumnLayout {
                    id: accountColumn
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6
                    RowLayout {
                        spacing: 10
                        AccountMark {
                            color: page.swatch(model.colorId)
                            emoji: model.emoji || ""
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            VelkorBaseText {
                                objectName: "walletSettingsAccountName"
                                text: model.name
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.primaryTextFontSize
                                font.bold: true
                                color: Theme.palette.directColor1
                            }
                            // One line where there is room; at a large text it breaks
                            // rather than push the buttons off the page.
                            CopyableText {
                                objectName: "walletSettingsAccountAddress"
                                Layout.fillWidth: true
                                text: model.address
                            }
                            VelkorNote {
                                property var related: model.relatedAccounts
                                visible: related && related.count > 1
                                text: related && related.count > 1
                                      ? Counts.of(related.count, qsTr("%1 account from the same key"),
                                                  qsTr("%1 accounts from the same key")) : ""
                            }
                        }
                        VelkorButton {
                            objectName: "editAccountButton"
                            text: page.editAddress === model.address ? qsTr("Close") : qsTr("Edit")
                            onClicked: page.editAddress = page.editAddress === model.address ? "" : model.address
                        }
                        VelkorButton {
                            objectName: "deleteAccountButton"
                            text: qsTr("Delete")
                            type: VelkorBaseButton.Type.Danger
                            visible: AccountRules.deletable(model.walletType, model.path)
                            onClicked: {
                                page.deleteAddress = model.address
                                page.deleteName = model.name
                                deleteDialog.open()
                            }
                        }
                    }
                    ColumnLayout {
                        visible: page.editAddress === model.address
                        spacing: 6
                        RowLayout {
                            VelkorInput {
                                id: nameField
                                objectName: "accountNameInput"
                                Layout.preferredWidth: 260
                                text: model.name
                                placeholderText: qsTr("Account name")
                            }
                        }
                        EmojiChoice {
                            id: emojiField
                            objectName: "accountEmojiChoice"
                            Layout.fillWidth: true
                            chosen: model.emoji
                            onPicked: chosen = emoji
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            property string chosen: model.colorId
                            id: colorFlow
                            Repeater {
                                model: page.colorIds
                                delegate: Rectangle {
                                    width: 24; height: 24; radius: 12
                                    color: page.swatch(modelData)
                                    border.width: colorFlow.chosen === modelData ? 3 : 0
                                    border.color: Theme.palette.directColor1
                                    MouseArea { anchors.fill: parent; onClicked: colorFlow.chosen = modelData }
                                }
                            }
                        }
                        VelkorNote {
                            kind: VelkorNote.Kind.Error
                            text: nameField.text.trim() === "" ? qsTr("An account needs a name.") : ""
                        }
                        VelkorButton {
                            objectName: "saveAccountButton"
                            text: qsTr("Save")
                            type: VelkorBaseButton.Type.Primary
                            enabled: nameField.text.trim() !== ""
                            onClicked: {
                                page.accounts.updateAccount(model.address, nameField.text.trim(),
                                                            colorFlow.chosen, emojiField.chosen)
                                page.editAddress = ""
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- networks ----
    ColumnLayout {
        visible: page.tab === 1
        Layout.fillWidth: true
        spacing: 8
        VelkorSwitch {
            id: testSwitch
            objectName: "testNetworksSwitch"
            text: qsTr("Use test networks")
            enabled: page.networks !== null && !page.switching
            checked: page.networks !== null && page.networks.areTestNetworksEnabled
            onToggled: {
                page.switching = true
                var wanted = checked
                page.networks.toggleTestNetworksEnabled()
                page.switching = false
                switchNote.failed = page.networks.areTestNetworksEnabled !== wanted
                checked = Qt.binding(function() { return page.networks !== null && page.networks.areTestNetworksEnabled })
            }
        }
        VelkorNote {
            id: switchNote
            property bool failed: false
            objectName: "testNetworksNote"
            kind: failed ? VelkorNote.Kind.Error : VelkorNote.Kind.Hint
            text: failed ? qsTr("The network mode could not be changed.")
                  : page.networks && page.networks.areTestNetworksEnabled
                  ? qsTr("The wallet works on test networks.") : qsTr("The wallet works on main networks.")
        }
        Repeater {
            model: page.networks ? page.networks.networks : null
            delegate: VelkorListItem {
                objectName: "walletSettingsNetwork-" + model.chainId
                Layout.fillWidth: true
                title: model.chainName
                subTitle: qsTr("chain %1, layer %2").arg(model.chainId).arg(model.layer)
                sensor.enabled: false
            }
        }
    }

    Popup {
        id: deleteDialog
        objectName: "deleteAccountDialog"
        modal: true
        Overlay.modal: VelkorModalBackdrop {}
        focus: true
        anchors.centerIn: Overlay.overlay
        background: Rectangle { color: Theme.palette.velkorModal.backgroundColor; radius: 8; border.color: Theme.palette.baseColor2 }
        contentItem: ColumnLayout {
            spacing: 10
            SettingsHeading { text: qsTr("Delete %1?").arg(page.deleteName) }
            VelkorNote { text: qsTr("The account leaves this wallet. Its funds stay on the chain.") }
            RowLayout {
                VelkorButton { text: qsTr("Cancel"); onClicked: deleteDialog.close() }
                VelkorButton {
                    objectName: "confirmDeleteAccount"
                    text: qsTr("Delete")
                    type: VelkorBaseButton.Type.Danger
                    onClicked: {
                        page.accounts.deleteAccount(page.deleteAddress)
                        deleteDialog.close()
                    }
                }
            }
        }
    }
}
