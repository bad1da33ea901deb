import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/shell"

// A transfer into one of the wallet's accounts says it came, once, as a
// toast: every digit of its amount, its token, the account and the chain.
TestCase {
    id: testCase
    name: "TransferArrivals"

    FakeView {
        id: history
        of: "main/wallet_section/transactions"
        signal transfersArrived(string arrived)
    }
    FakeView {
        id: mainView
        of: "main"
        notOnView: ["toasts"]
        property var toasts: []
        function displayEphemeralNotification(title, subTitle, icon, loading, ephNotifType, url) {
            toasts = toasts.concat([{ title: title, subTitle: subTitle, type: ephNotifType }])
        }
    }
    QtObject {
        id: chains
        function getNetworkFullName(chainId) { return chainId === 1 ? "Ethereum Mainnet" : "" }
    }
    TransferArrivals {
        id: arrivals
        transactions: history
        main: mainView
        networks: chains
    }
    function init() { mainView.toasts = [] }

    function test_eachTransferSaysItCameOnce_data() {
        return [
            { tag: "a token", arrived: [{ accountName: "Savings", chainId: 1, symbol: "DAI", amount: "0.25" }],
              toasts: [{ title: "0.25 DAI arrived in Savings", subTitle: "On Ethereum Mainnet", type: 1 }] },
            { tag: "every wei", arrived: [{ accountName: "Main", chainId: 1, symbol: "ETH", amount: "1.000000000000000001" }],
              toasts: [{ title: "1.000000000000000001 ETH arrived in Main", subTitle: "On Ethereum Mainnet", type: 1 }] },
            { tag: "two at once, an unnamed chain", arrived: [
                  { accountName: "Main", chainId: 1, symbol: "ETH", amount: "2" },
                  { accountName: "Savings", chainId: 77, symbol: "GRN", amount: "1234.5" }],
              toasts: [{ title: "2 ETH arrived in Main", subTitle: "On Ethereum Mainnet", type: 1 },
                       { title: "1,234.5 GRN arrived in Savings", subTitle: "", type: 1 }] },
            { tag: "a collectible", arrived: [{ accountName: "Main", chainId: 1, symbol: "Kitty #5", amount: "", isNFT: true }],
              toasts: [{ title: "Kitty #5 arrived in Main", subTitle: "On Ethereum Mainnet", type: 1 }] },
            { tag: "an unreadable answer", arrived: null, text: "[{", toasts: [] }
        ]
    }
    function test_eachTransferSaysItCameOnce(data) {
        history.transfersArrived(data.text !== undefined ? data.text : JSON.stringify(data.arrived))
        compare(mainView.toasts, data.toasts)
    }
}
