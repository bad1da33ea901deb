import QtQuick 2.15
import VelkorQ.Core.Utils 0.1

import "../common/WalletLinks.js" as WalletLinks
import "ChatTypes.js" as ChatTypes
import "TransactionCommands.js" as Commands

// What the money requests of one chat act through: its input area, which
// sends the requests and the answers, and the wallet's Send, which pays.
// A payment is told to the chat once Send has sent it, whatever chat is
// open by then. It holds the popup that asks, made when first opened.
Item {
    id: payments

    // The chat's view (ChatView), which gives what follows: the chat
    // section view the chat is in, the chat's id and its input area view,
    // one's wallet accounts (name, address, walletType), the tokens the
    // wallet knows (symbol, decimals, address) and the peer's name.
    property Item view: null
    property QtObject section: view ? view.section : null
    property string chatId: view && view.details ? view.details.id : ""
    property QtObject composer: view ? view.composer : null
    property var accounts: view && view.modules.walletAccounts ? view.modules.walletAccounts.accounts : null
    property var tokens: view && view.modules.walletAssets ? view.modules.walletAssets.assets : null
    property string peerName: view && view.details ? Utils.isolatedName(view.details.name) : ""
    // Money is asked for and answered in one-to-one chats, by a member.
    readonly property bool usable: view !== null && view.details !== null && view.details !== undefined
                                   && view.details.type === ChatTypes.OneToOne && section !== null && composer !== null

    function openRequest() {
        requestPopup.active = true
        requestPopup.item.openFor(true)
        return requestPopup.item
    }
    Loader {
        id: requestPopup
        anchors.fill: parent
        active: false
        // Inside the popup "payments" names its own property.
        sourceComponent: PaymentRequestPopup {
            payments: requestPopup.parent
            peerName: requestPopup.parent.peerName
        }
    }

    function decline(p, messageId) {
        if (p.state === Commands.State.AddressRequested)
            composer.declineAddressRequest(messageId)
        else
            composer.declineRequest(messageId)
    }
    function share(messageId, address) {
        composer.acceptAddressRequest(messageId, address)
    }
    // Opens Send with the amount and the address filled in; false when no
    // wallet is there to open.
    function pay(p, messageId) {
        var section = payments.section
        var chatId = payments.chatId
        return WalletLinks.showSend({
            to: p.address, symbol: p.symbol, amount: p.amount,
            onSent: function (txHash) {
                if (!section)
                    return
                section.prepareChatContentModuleForChatId(chatId)
                var content = section.getChatContentModule()
                if (content && content.inputAreaModule)
                    content.inputAreaModule.acceptRequestTransaction(txHash, messageId, "")
            }
        })
    }
    // Asks the other side for `amount` of a token into `address` (`amount`
    // true), or for their address to send it to.
    function ask(forAmount, address, baseUnits, tokenAddress) {
        if (forAmount)
            composer.request(address, baseUnits, tokenAddress)
        else
            composer.requestAddress(address, baseUnits, tokenAddress)
    }
}
