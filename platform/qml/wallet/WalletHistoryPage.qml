import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1

// One account's transaction history, newest first: exact amounts, pending
// rows marked until they are mined, placeholders while a page loads.
ColumnLayout {
    id: page
    objectName: "walletHistoryPage"
    spacing: 6

    property var history: null   // walletSectionTransactions
    property string address: ""

    function reload() {
        if (!history || address === "")
            return
        history.setModel(address)
        history.loadTransactionsForAccount(address, "0x0", 20, false)
    }
    onAddressChanged: reload()
    onHistoryChanged: reload()

    VelkorBaseText {
        objectName: "historyNote"
        Layout.fillWidth: true
        elide: Text.ElideRight
        visible: text !== ""
        // The model's count: a hidden list view reads the rows it has but
        // signals a change of them only once it lays them out.
        text: page.address === "" ? qsTr("Choose one account to see its history.")
              : shown.count === 0 ? qsTr("No transactions to show.") : ""
    }
    ListView {
        objectName: "historyRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 400
        // Newest first; a pending row heads the list until it is mined, also
        // when a row mined in the same second stands beside it.
        model: SortFilterProxyModel {
            id: shown
            sourceModel: page.history ? page.history.model : null
            sorters: [
                FilterSorter {
                    priority: 1
                    ValueFilter { roleName: "blockNumber"; value: "" }
                    ValueFilter { roleName: "loadingTransaction"; value: false }
                },
                RoleSorter { roleName: "timestamp"; sortOrder: Qt.DescendingOrder }
            ]
        }
        delegate: VelkorBaseText {
            objectName: "historyRow"
            width: ListView.view.width
            text: model.loadingTransaction
                  ? qsTr("Loading…")
                  : (model.blockNumber === "" ? qsTr("Pending") : qsTr("Confirmed")) + "  "
                    + (model.value ? LocaleUtils.currencyAmountToLocaleString(
                           model.value, { rounding: LocaleUtils.roundHalfUp, fullPrecision: true, noSymbol: true }) : "")
                    + " " + model.symbol + "  "
                    + model.from + " → " + model.to
        }
    }
    VelkorButton {
        text: qsTr("Load more")
        objectName: "historyLoadMore"
        visible: page.address !== "" && shown.count > 0
                 && !!page.history && !!page.history.model && page.history.model.hasMore
        onClicked: page.history.loadTransactionsForAccount(page.address,
                                                           page.history.model.getLastTxBlockNumber(),
                                                           20, true)
    }
}
