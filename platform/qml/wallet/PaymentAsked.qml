import QtQml 2.15

// A payment a chat asked for, as the send form started from it ({ to,
// symbol, amount, onSent(txHash) }): once the form has sent a transfer
// while it still pays what was asked (the token, the amount as typed, the
// recipient), the chat is told the transfer's first transaction. A request
// with nothing to tell, or a form changed since, ties nothing.
QtObject {
    id: asked

    // The send form (WalletSendPage) and its amount field.
    property var page: null
    property var amountField: null
    property var request: null

    function expect(wanted) {
        request = wanted && typeof wanted.onSent === "function" ? wanted : null
    }
    function sent(txHash) {
        var wanted = request
        request = null
        if (wanted && txHash !== "" && wanted.symbol === page.symbol && amountField
                && String(wanted.amount) === amountField.text
                && String(wanted.to).toLowerCase() === page.recipient.toLowerCase())
            wanted.onSent(txHash)
    }
}
