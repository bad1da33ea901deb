import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "../common/WalletLinks.js" as WalletLinks
import "TransactionCommands.js" as Commands

// A money request in a chat, as a card: what was asked and where it stands,
// and for the side it waits on, its answers. An amount asked for is paid
// from the wallet's Send, filled in with it; an address asked for is shared
// from one's accounts. Declining says so on both sides.
Control {
    id: card
    objectName: "transactionCard"

    // The message's row of the messages model.
    property var row: ({})
    property string myKey: ""
    // What the chat's requests act through (ChatPayments); none: no answers.
    property QtObject payments: null

    readonly property var p: Commands.parse(row ? row.transactionParameters : "")
    readonly property bool wroteIt: row ? row.senderId === myKey : false
    readonly property string who: Utils.isolatedName(row && row.senderDisplayName ? row.senderDisplayName : "")
    readonly property var actions: payments ? Commands.actionsOf(p, wroteIt) : []
    property string problem: ""

    implicitWidth: 380
    padding: 12
    background: Rectangle {
        radius: 12
        color: Theme.palette.baseColor2
        border.width: 1
        border.color: Theme.palette.baseColor3
    }

    contentItem: ColumnLayout {
        spacing: 6

        VelkorBaseText {
            objectName: "transactionCardText"
            Layout.fillWidth: true
            text: Commands.describe(card.p, card.wroteIt, card.who)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
        // The transaction that paid it.
        RowLayout {
            visible: card.p.state === Commands.State.Sent && card.p.hash !== ""
            Layout.fillWidth: true
            spacing: 8
            VelkorBaseText {
                objectName: "transactionCardHash"
                Layout.fillWidth: true
                text: qsTr("Transaction %1").arg(Utils.elideText(card.p.hash, 10, 8))
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorButton {
                objectName: "transactionCardShow"
                size: VelkorBaseButton.Size.Small
                type: VelkorBaseButton.Type.Normal
                text: qsTr("Show in wallet")
                onClicked: WalletLinks.showTransaction(card.wroteIt ? card.p.from : card.p.address, card.p.hash)
            }
        }
        // An address to share: one of one's accounts.
        VelkorComboBox {
            id: shareFrom
            objectName: "transactionCardAccount"
            visible: card.actions.indexOf("share") >= 0
            Layout.fillWidth: true
            size: VelkorComboBox.Size.Small
            model: card.payments ? card.payments.accounts : null
            textRole: "name"
            valueRole: "address"
            Accessible.name: qsTr("Account to receive into")
        }
        RowLayout {
            visible: card.actions.length > 0
            spacing: 8
            VelkorButton {
                objectName: "transactionCardShare"
                visible: card.actions.indexOf("share") >= 0
                size: VelkorBaseButton.Size.Small
                type: VelkorBaseButton.Type.Primary
                enabled: shareFrom.currentIndex >= 0 && String(shareFrom.currentValue || "") !== ""
                text: qsTr("Share address")
                onClicked: card.payments.share(card.row.id, String(shareFrom.currentValue))
            }
            VelkorButton {
                objectName: "transactionCardPay"
                visible: card.actions.indexOf("pay") >= 0
                size: VelkorBaseButton.Size.Small
                type: VelkorBaseButton.Type.Primary
                text: card.p.state === Commands.State.AddressShared ? qsTr("Send") : qsTr("Accept and pay")
                onClicked: card.problem = card.payments.pay(card.p, card.row.id) ? ""
                                                                                 : qsTr("The wallet cannot be opened here.")
            }
            VelkorButton {
                objectName: "transactionCardDecline"
                visible: card.actions.indexOf("decline") >= 0
                size: VelkorBaseButton.Size.Small
                type: VelkorBaseButton.Type.Normal
                text: qsTr("Decline")
                onClicked: card.payments.decline(card.p, card.row.id)
            }
        }
        VelkorBaseText {
            objectName: "transactionCardProblem"
            visible: card.problem !== ""
            Layout.fillWidth: true
            text: card.problem
            wrapMode: Text.Wrap
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }
}
