import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// Assets: the total of each token and its amount chain by chain. A click on
// a token opens its price and balance history; its "Send" opens the send
// page with that token, from the account the header shows.
ListView {
    id: list
    objectName: "assetsList"
    // The wallet section, whose formatting and dialogs the rows use.
    required property Item wallet
    required property ProviderState providers
    readonly property QtObject overview: wallet.overview
    // Nothing is sent from a watch-only account.
    readonly property bool canSend: !overview || !!overview.isAllAccounts || !overview.isWatchOnlyAccount
    clip: true
    spacing: 8
    model: wallet.assets ? wallet.assets.assets : null
    delegate: ColumnLayout {
        width: ListView.view.width
        // A click opens the token's price and balance history.
        TapHandler {
            enabled: !model.loading
            onTapped: list.wallet.showTokenHistory(model.symbol, model.name, list.wallet.historyAddress())
        }
        RowLayout {
            VelkorBaseText {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: model.loading ? qsTr("Loading…") : model.name + " (" + model.symbol + ")"
                textFormat: Text.PlainText
                font.weight: Font.Medium
            }
            VelkorBaseText {
                objectName: "assetBalance"
                text: list.wallet.heldText(model.enabledNetworkBalance, list.wallet.allDown(model.balances),
                                           qsTr("not known: its chains cannot be reached"))
            }
            VelkorBaseText {
                objectName: "assetCurrencyBalance"
                // Nothing more where the balance already says why it is not known.
                text: list.wallet.heldText(model.enabledNetworkCurrencyBalance,
                                           list.providers.marketDown || list.wallet.allDown(model.balances),
                                           list.wallet.allDown(model.balances) ? "" : qsTr("value not known"))
                color: Theme.palette.baseColor1
            }
            VelkorButton {
                objectName: "assetSend-" + model.symbol
                visible: !model.loading && list.canSend
                text: qsTr("Send")
                size: VelkorBaseButton.Size.Small
                onClicked: list.wallet.openSend({ symbol: model.symbol })
            }
        }
        Repeater {
            model: balances
            VelkorBaseText {
                objectName: "chainBalance"
                Layout.leftMargin: 16
                readonly property bool down: list.providers.chainDown(model.chainId)
                text: (list.wallet.networks ? list.wallet.networks.all.getNetworkFullName(model.chainId) : model.chainId)
                      + ": " + (!down ? list.wallet.balanceText(model.balance)
                                : list.wallet.isZero(model.balance) ? qsTr("cannot be reached")
                                : qsTr("cannot be reached, last known %1").arg(list.wallet.balanceText(model.balance)))
                textFormat: Text.PlainText
                color: Theme.palette.baseColor1
            }
        }
    }
}
