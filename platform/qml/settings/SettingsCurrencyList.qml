import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1

// The currency the wallet shows amounts of money in: every currency the
// backend keeps a format for, the current one marked. A choice is saved at
// once; the wallet's balances, charts and send page follow it.
ColumnLayout {
    id: list
    objectName: "settingsCurrencyList"
    spacing: 8

    // The wallet section's view: the currencies, the current one, the saving.
    property QtObject wallet: null
    // [{code, symbol, displayDecimals}], read again each time it is shown.
    property var currencies: []
    property string failed: ""
    // Bumped after a choice: a click marks its button before the save is known.
    property int revision: 0

    function reload() {
        var read = []
        try {
            read = wallet ? JSON.parse(wallet.getAvailableCurrencies() || "[]") : []
        } catch (e) {
            read = []
        }
        currencies = Array.isArray(read) ? read : []
    }
    function choose(code) {
        failed = ""
        wallet.updateCurrency(code)
        if (wallet.currentCurrency !== code)
            failed = code
        ++revision
    }
    onWalletChanged: reload()
    onVisibleChanged: if (visible) reload()
    Component.onCompleted: reload()

    VelkorNote {
        Layout.fillWidth: true
        text: qsTr("Balances, prices, fees and charts of the wallet are shown in this currency.")
    }
    ButtonGroup { id: currencyGroup }
    Repeater {
        model: list.currencies
        delegate: VelkorRadioButton {
            objectName: "currency-" + modelData.code
            ButtonGroup.group: currencyGroup
            text: modelData.symbol === modelData.code ? modelData.code
                                                      : qsTr("%1 (%2)").arg(modelData.code).arg(modelData.symbol)
            checked: {
                void list.revision
                return list.wallet !== null && list.wallet.currentCurrency === modelData.code
            }
            onClicked: list.choose(modelData.code)
        }
    }
    VelkorNote {
        Layout.fillWidth: true
        visible: list.currencies.length === 0
        text: qsTr("No currency is known yet.")
    }
    VelkorNote {
        objectName: "currencyError"
        Layout.fillWidth: true
        kind: VelkorNote.Kind.Error
        visible: list.failed !== ""
        text: qsTr("%1 could not be saved; amounts stay in %2.").arg(list.failed)
                                                              .arg(list.wallet ? list.wallet.currentCurrency : "")
    }
}
