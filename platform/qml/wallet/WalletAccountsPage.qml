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

// The wallet's accounts as a list: each row its colour, name, balance and
// address, and under them what can be done with it: show it in the header, send from
// it, receive into it, edit its name, colour and emoji in the edit dialog,
// or delete it after confirming. Accounts are added above the list.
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
        spacing: 4
        model: page.accounts ? page.accounts.accounts : null
        delegate: Rectangle {
            objectName: "accountRow-" + model.address
            width: ListView.view.width
            height: row.implicitHeight + 16
            radius: 8
            color: index % 2 === 0 ? Theme.palette.baseColor4 : "transparent"
            // The name and balance, the address, then the actions, each on a
            // line of its own: at a large text in a small window nothing is
            // pushed off the row.
            ColumnLayout {
                id: row
                anchors.fill: parent
                anchors.margins: 8
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    AccountMark {
                        objectName: "accountColour-" + model.address
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        color: AccountColours.colourOf(Theme.palette, model.colorId)
                        emoji: model.emoji || ""
                    }
                    VelkorBaseText {
                        objectName: "accountName"
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                        text: model.name
                        textFormat: Text.PlainText
                        font.weight: Font.Medium
                    }
                    VelkorBaseText {
                        visible: model.walletType === "watch"
                        text: qsTr("watch-only")
                        color: Theme.palette.baseColor1
                    }
                    // In the header's words while chains or prices cannot be reached.
                    VelkorBaseText {
                        objectName: "accountBalance"
                        text: page.wallet ? page.wallet.totalText(model.currencyBalance, true, true) : ""
                    }
                }
                CopyableText {
                    objectName: "accountAddress-" + model.address
                    Layout.fillWidth: true
                    Layout.leftMargin: 32
                    Layout.maximumWidth: 560
                    wrap: false
                    text: model.address
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.leftMargin: 32
                    spacing: 8
                    VelkorButton {
                        objectName: "showAccount-" + model.address
                        text: qsTr("Show")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.section.setFilterAddress(model.address)
                    }
                    VelkorButton {
                        objectName: "sendFrom-" + model.address
                        visible: model.walletType !== "watch"
                        text: qsTr("Send")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.wallet.openSend({ from: model.address })
                    }
                    VelkorButton {
                        objectName: "receiveButton-" + model.address
                        text: qsTr("Receive")
                        size: VelkorBaseButton.Size.Small
                        onClicked: receiveDialog.show(model.name, model.address, model.walletType === "watch")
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
        }
    }

    ReceiveDialog {
        id: receiveDialog
    }

    ConfirmationDialog {
        id: confirmation
    }
}
