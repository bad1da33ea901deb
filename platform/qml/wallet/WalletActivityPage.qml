import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "../common"
import "../common/TransferStates.js" as States

// The wallet activity: time, type, state, token and recipient filters over
// the entries the activity controller pages in, asked for each time the page
// is opened. Each row says when, sent or received, to or from whom, on which
// chain, the exact amount and its state.
ColumnLayout {
    id: page
    objectName: "walletActivityPage"
    spacing: 6

    property QtObject activity: null   // the wallet section's activity controller
    // Each a model of "name" and "address": the own accounts, the saved ones.
    property var accounts: null
    property var savedAddresses: null
    property var networks: null   // the networks view's chains
    readonly property var stateNames: [0, 1, 2, 3].map(States.ofActivity)
    readonly property int count: activity && activity.model ? activity.model.count : 0

    onVisibleChanged: if (visible && activity) apply()
    onActivityChanged: if (visible && activity) apply()

    function chainName(chainId) {
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }

    AddressNames {
        id: names
        accounts: page.accounts
        savedAddresses: page.savedAddresses
    }

    // What moved, every digit of it, from the entry's exact text.
    function transferText(entry) {
        return LocaleUtils.currencyAmountToLocaleString(
                    { amount: entry.value, amountText: entry.valueText, symbol: entry.symbol,
                      displayDecimals: 0, stripTrailingZeroes: true },
                    { rounding: LocaleUtils.roundHalfUp, fullPrecision: true })
    }

    function apply() {
        activity.setFilterTime(daysBox.currentIndex === 0 ? 0 : Math.floor(Date.now() / 1000) - [0, 1, 7, 30][daysBox.currentIndex] * 86400, 0)
        activity.setFilterType(JSON.stringify(typeBox.currentIndex === 0 ? [] : [typeBox.currentIndex - 1]))
        activity.setFilterDuduve(JSON.stringify(stateBox.currentIndex === 0 ? [] : [stateBox.currentIndex - 1]))
        // An emptied field lifts its filter too.
        activity.setFilterAssets(JSON.stringify(tokenInput.text === "" ? [] : [tokenInput.text]))
        activity.setFilterToAddresses(JSON.stringify(recipientInput.text === "" ? [] : [recipientInput.text]))
        activity.updateFilter()
    }

    // Wraps on narrow windows instead of widening the whole wallet page.
    Flow {
        Layout.fillWidth: true
        spacing: 6
        VelkorComboBox { id: daysBox; width: 160; size: VelkorComboBox.Size.Small; model: [qsTr("All time"), qsTr("Today"), qsTr("7 days"), qsTr("30 days")] }
        VelkorComboBox { id: typeBox; width: 160; size: VelkorComboBox.Size.Small; model: [qsTr("All types"), qsTr("Send"), qsTr("Receive")] }
        VelkorComboBox { id: stateBox; width: 160; size: VelkorComboBox.Size.Small; model: [qsTr("All states")].concat(page.stateNames) }
        VelkorInput { id: tokenInput; width: 140; placeholderText: qsTr("Token") }
        VelkorInput { id: recipientInput; width: 200; placeholderText: qsTr("Recipient") }
        VelkorButton { objectName: "activityApply"; text: qsTr("Apply"); onClicked: page.apply() }
    }
    VelkorBaseText {
        objectName: "activityNote"
        Layout.fillWidth: true
        elide: Text.ElideRight
        visible: text !== ""
        // Rows under the note are the answer to the filter; a refresh keeps
        // them until its own answer comes.
        text: !page.activity ? ""
              : page.activity.loadingData ? (page.count === 0 ? qsTr("Loading…") : "")
              : page.activity.errorCode === 3 ? qsTr("The activity could not be loaded. Press Apply to try again.")
              : page.count === 0 ? qsTr("No activity to show.") : ""
        color: Theme.palette.baseColor1
    }
    ListView {
        objectName: "activityRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 400
        clip: true
        spacing: 2
        model: page.activity ? page.activity.model : null
        delegate: TransferRow {
            objectName: "activityRow"
            width: ListView.view.width
            readonly property var entry: model.activityEntry
            // A row being replaced reads no entry for a moment.
            visible: !!entry
            timestamp: entry ? entry.timestamp : 0
            direction: entry && entry.txType === 1 ? "received" : "sent"
            counterparty: !entry ? "" : names.label(direction === "received" ? entry.sender : entry.recipient)
            chain: entry ? page.chainName(entry.chainId) : ""
            amount: entry ? page.transferText(entry) : ""
            stateKind: !entry ? "done" : entry.duduve === 0 ? "failed" : entry.duduve === 1 ? "pending" : "done"
            stateText: entry ? States.ofActivity(entry.duduve) : ""
        }
    }
    VelkorButton {
        objectName: "activityLoadMore"
        text: qsTr("Load more")
        visible: !!page.activity && !!page.activity.model && page.activity.model.hasMore
        onClicked: page.activity.loadMoreItems()
    }
}
