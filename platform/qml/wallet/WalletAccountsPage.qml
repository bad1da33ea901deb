import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"
import "../common/AccountRules.js" as AccountRules
import "accountColours.js" as AccountColours

// The wallet's accounts: add one (or a watch-only one), show, receive into,
// rename, recolour or edit one, and delete one after confirming. Each
// address can be selected and copied.
ColumnLayout {
    id: page
    // The wallet section whose accounts these are.
    property var wallet: null
    readonly property var accounts: wallet ? wallet.accounts : null
    readonly property QtObject section: wallet ? wallet.section : null
    spacing: 8
    RowLayout {
        VelkorButton {
            objectName: "addAccountButton"
            text: qsTr("Add account")
            size: VelkorBaseButton.Size.Small
            onClicked: page.section.runAddAccountPopup(false)
        }
        VelkorButton {
            objectName: "addWatchOnlyAccountButton"
            text: qsTr("Add watch-only account")
            size: VelkorBaseButton.Size.Small
            onClicked: page.section.runAddAccountPopup(true)
        }
    }
    ListView {
        objectName: "accountsList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 8
        model: page.accounts ? page.accounts.accounts : null
        // Two lines: the name, balance and actions, then the address.
        delegate: ColumnLayout {
            width: ListView.view.width
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AccountMark {
                    objectName: "accountColour-" + model.address
                    width: 24
                    height: 24
                    color: AccountColours.colourOf(Theme.palette, model.colorId)
                    emoji: model.emoji || ""
                }
                VelkorInput {
                    id: nameField
                    Layout.preferredWidth: 200
                    text: model.name
                }
                VelkorBaseText {
                    visible: model.walletType === "watch"
                    text: qsTr("watch-only")
                    color: Theme.palette.baseColor1
                }
                VelkorBaseText {
                    objectName: "accountBalance"
                    text: page.wallet ? page.wallet.balanceText(model.currencyBalance) : ""
                }
                // The actions take more lines where the row is too narrow
                // for them (long words, a large text size).
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    VelkorButton {
                        text: qsTr("Show")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.section.setFilterAddress(model.address)
                    }
                    VelkorButton {
                        objectName: "receiveButton-" + model.address
                        text: qsTr("Receive")
                        size: VelkorBaseButton.Size.Small
                        onClicked: receiveDialog.show(model.name, model.address, model.walletType === "watch")
                    }
                    VelkorButton {
                        text: qsTr("Save name")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.accounts.updateAccount(model.address, nameField.text, model.colorId, model.emoji)
                    }
                    VelkorButton {
                        text: qsTr("Recolour")
                        size: VelkorBaseButton.Size.Small
                        onClicked: {
                            var colours = AccountColours.ids
                            var next = colours[(colours.indexOf(model.colorId) + 1) % colours.length]
                            page.accounts.updateAccount(model.address, model.name, next, model.emoji)
                        }
                    }
                    VelkorButton {
                        objectName: "editAccount-" + model.address
                        text: qsTr("Edit")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.section.runEditAccountPopup(model.address)
                    }
                    VelkorButton {
                        objectName: "deleteAccount-" + model.address
                        text: qsTr("Delete")
                        visible: AccountRules.deletable(model.walletType, model.path)
                        type: VelkorBaseButton.Type.Danger
                        size: VelkorBaseButton.Size.Small
                        onClicked: {
                            var address = model.address
                            confirmation.ask(qsTr("Remove the account?"),
                                             qsTr("%1 leaves this wallet. Its funds stay on the chain.").arg(model.name),
                                             qsTr("Remove"), function() { page.accounts.deleteAccount(address) })
                        }
                    }
                }
            }
            CopyableText {
                objectName: "accountAddress-" + model.address
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.maximumWidth: 520
                wrap: false
                text: model.address
            }
        }
    }

    ReceiveDialog {
        id: receiveDialog
    }

    ConfirmationDialog {
        id: confirmation
    }
}
