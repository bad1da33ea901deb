import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1

// The wallet activity: time, type, state, token and recipient filters over
// the entries the activity controller pages in.
ColumnLayout {
    id: page
    objectName: "walletActivityPage"
    spacing: 6

    property var activity: null   // walletSection.activityController
    readonly property var stateNames: [qsTr("Failed"), qsTr("Pending"), qsTr("Complete"), qsTr("Finalized")]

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
        if (tokenInput.text !== "")
            activity.setFilterAssets(JSON.stringify([tokenInput.text]))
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
        text: !page.activity ? ""
              : page.activity.loadingData ? qsTr("Loading…")
              : page.activity.model.count === 0 ? qsTr("No activity to show.") : ""
    }
    ListView {
        objectName: "activityRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 400
        model: page.activity ? page.activity.model : null
        delegate: VelkorBaseText {
            objectName: "activityRow"
            width: ListView.view.width
            readonly property var entry: model.activityEntry
            // A row being replaced reads no entry for a moment.
            text: !entry ? "" : new Date(entry.timestamp * 1000).toLocaleString() + "  "
                  + (entry.txType === 1 ? qsTr("Receive") : qsTr("Send")) + "  "
                  + page.stateNames[entry.duduve] + "  " + page.transferText(entry)
                  + "  → " + entry.recipient
        }
    }
    VelkorButton {
        text: qsTr("Load more")
        visible: page.activity && page.activity.model.hasMore
        onClicked: page.activity.loadMoreItems()
    }
}
