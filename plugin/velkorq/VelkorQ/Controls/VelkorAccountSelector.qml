import QtQuick 2.15
import QtQuick.Controls 2.15

import SortFilterProxyModel 0.2

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// Chooses a wallet account (watch-only accounts are left out) and checks
// that it holds at least a minimum of one asset.
Item {
    id: root

    enum Type {
        Address,
        Contact,
        Account
    }

    property string label: qsTr("Choose account")
    property bool showAccountDetails: selectedAccount !== null && selectedAccount !== undefined
    property var accounts
    property var selectedAccount: null
    property string currency: "USD"
    property string showBalanceForAssetSymbol: ""
    property var assetFound
    // A decimal text (or number) in the asset's own unit.
    property var minRequiredAssetBalance: 0
    property int dropdownWidth: width
    property int chainId: 0
    property bool isValid: true
    property bool readOnly: false
    property var assetBalanceTextFn: function(foundValue) {
        return qsTr("Balance: ") + (d.isZero(foundValue) ? "0" : Utils.stripTrailingZeros(d.plainText(foundValue)))
    }
    readonly property string watchWalletType: "watch"

    implicitWidth: 448
    implicitHeight: column.implicitHeight

    readonly property QtObject d: QtObject {
        property color iconColor: Theme.palette.userCustomizationColors[0] || Theme.palette.primaryColor1
        property string name
        property string address
        property string balance

        function accountColor(color) {
            var colors = Theme.palette.userCustomizationColors
            for (var i = 0; i < colors.length; ++i) {
                if (String(colors[i]).toUpperCase() === String(color).toUpperCase())
                    return colors[i]
            }
            return colors[0] || Theme.palette.primaryColor1
        }

        // A decimal as [negative, integer digits, fraction digits], from
        // its text or a number (also in exponent form), without rounding.
        // An amount object gives its exact text where it has one.
        function decimalParts(value) {
            value = exactValue(value)
            var text = String(value === undefined || value === null ? "0" : value).trim()
            var negative = text.startsWith("-")
            text = text.replace(/^[-+]/, "")
            var exponent = 0
            var e = text.search(/[eE]/)
            if (e >= 0) {
                exponent = parseInt(text.substr(e + 1), 10) || 0
                text = text.substr(0, e)
            }
            if (!/^\d*\.?\d*$/.test(text) || text === "" || text === ".")
                return null
            var dot = text.indexOf(".")
            var digits = text.replace(".", "")
            var point = (dot < 0 ? text.length : dot) + exponent
            while (point < 0) { digits = "0" + digits; ++point }
            while (point > digits.length) digits += "0"
            var whole = digits.substr(0, point).replace(/^0+/, "")
            var fraction = digits.substr(point).replace(/0+$/, "")
            if (whole === "" && fraction === "")
                negative = false
            return [negative, whole, fraction]
        }

        // An amount object's exact text, else its double; anything else as given.
        function exactValue(value) {
            if (value === null || typeof value !== "object" || value.amount === undefined)
                return value
            return typeof value.amountText === "string" && value.amountText !== "" ? value.amountText : value.amount
        }

        // The decimal text of a value, never in exponent form.
        function plainText(value) {
            var parts = decimalParts(value)
            if (!parts)
                return String(value)
            return (parts[0] ? "-" : "") + (parts[1] === "" ? "0" : parts[1]) + (parts[2] === "" ? "" : "." + parts[2])
        }

        // -1, 0 or 1; null when either is not a decimal.
        function compareDecimals(a, b) {
            var x = decimalParts(a), y = decimalParts(b)
            if (!x || !y)
                return null
            if (x[0] !== y[0])
                return x[0] ? -1 : 1
            var sign = x[0] ? -1 : 1
            if (x[1].length !== y[1].length)
                return x[1].length > y[1].length ? sign : -sign
            if (x[1] !== y[1])
                return x[1] > y[1] ? sign : -sign
            var fx = x[2], fy = y[2]
            while (fx.length < fy.length) fx += "0"
            while (fy.length < fx.length) fy += "0"
            if (fx === fy)
                return 0
            return fx > fy ? sign : -sign
        }

        function isZero(value) {
            return compareDecimals(value, "0") === 0
        }
    }

    function validate() {
        if (showBalanceForAssetSymbol === "" || d.isZero(minRequiredAssetBalance) || !assetFound)
            return isValid
        var comparison = d.compareDecimals(assetFound.totalBalance, minRequiredAssetBalance)
        isValid = comparison !== null && comparison >= 0
        return isValid
    }

    function select(account) {
        selectedAccount = account
    }

    onSelectedAccountChanged: {
        if (!selectedAccount)
            return
        d.iconColor = d.accountColor(selectedAccount.color)
        d.name = selectedAccount.name || ""
        d.address = selectedAccount.address || ""
        var balance = selectedAccount.currencyBalance
        d.balance = balance !== undefined && balance !== null
                ? LocaleUtils.currencyAmountToLocaleString(balance, { rounding: LocaleUtils.roundDown }) : ""
        if (selectedAccount.assets && showBalanceForAssetSymbol !== "") {
            assetFound = Utils.findAssetByChainAndSymbol(chainId, selectedAccount.assets, showBalanceForAssetSymbol)
            if (!assetFound)
                console.warn("Cannot find asset '" + showBalanceForAssetSymbol
                             + "'. Ensure this asset has been added to the token list.")
        }
        if (selectedAccount.type === undefined)
            selectedAccount.type = VelkorAccountSelector.Type.Account
        validate()
    }

    SortFilterProxyModel {
        id: spendable
        sourceModel: root.accounts ? root.accounts : null
        filters: ValueFilter {
            roleName: "walletType"
            value: root.watchWalletType
            inverted: true
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(labelText.implicitHeight, balanceText.implicitHeight)

            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                id: labelText
                text: root.label
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.directColor1
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                id: balanceText
                objectName: "assetBalance"
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width / 2)
                visible: root.showBalanceForAssetSymbol !== "" && !!root.assetFound
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                textFormat: Text.PlainText
                // The exact balance, every digit of it: never more than is held.
                text: root.assetFound ? root.assetBalanceTextFn(root.d.exactValue(root.assetFound.totalBalance))
                                        + " " + root.showBalanceForAssetSymbol : ""
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.additionalTextFontSize
                color: root.isValid ? Theme.palette.baseColor1 : Theme.palette.dangerColor1

                HoverHandler { id: balanceHover }
                VelkorToolTip {
                    visible: balanceHover.hovered && balanceText.truncated
                    text: balanceText.text
                }
            }
        }

        VelkorComboBox {
            id: combo
            width: parent.width
            enabled: !root.readOnly
            model: spendable
            control.textRole: "name"
            control.displayText: root.d.name
            control.delegate: VelkorItemDelegate {
                id: row
                width: combo.width
                height: 64
                highlighted: combo.control.highlightedIndex === index
                onClicked: {
                    root.select({ address: model.address, name: model.name, color: model.color,
                                  assets: model.assets, currencyBalance: model.currencyBalance })
                    combo.control.popup.close()
                }
                Component.onCompleted: {
                    if (index === 0 && !root.selectedAccount)
                        root.select({ address: model.address, name: model.name, color: model.color,
                                      assets: model.assets, currencyBalance: model.currencyBalance })
                }
                contentItem: Row {
                    spacing: 8
                    VelkorIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        icon: "filled-account"
                        color: root.d.accountColor(model.color)
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            font.preferShaping: !Utils.contextualFormsChange(text)
                            text: model.name
                            textFormat: Text.PlainText
                            font.family: Theme.palette.baseFont.name
                            font.pixelSize: Theme.primaryTextFontSize
                            color: Theme.palette.directColor1
                        }
                        Text {
                            width: Math.min(80, implicitWidth)
                            text: model.address
                            font.preferShaping: false  // "0x…", not Inter's "0×…"
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font.family: Theme.palette.baseFont.name
                            font.pixelSize: Theme.tertiaryTextFontSize
                            color: Theme.palette.baseColor1
                        }
                    }
                    Text {
                        font.preferShaping: !Utils.contextualFormsChange(text)
                        anchors.verticalCenter: parent.verticalCenter
                        text: (model.currencyBalance ? LocaleUtils.currencyAmountToLocaleString(model.currencyBalance, { noSymbol: true, rounding: LocaleUtils.roundDown }) : "")
                              + " " + root.currency.toUpperCase()
                        textFormat: Text.PlainText
                        font.family: Theme.palette.baseFont.name
                        font.pixelSize: Theme.primaryTextFontSize
                        color: Theme.palette.directColor1
                    }
                }
            }
        }

        Row {
            visible: root.showAccountDetails
            spacing: 4
            Text {
                width: Math.min(implicitWidth, column.width / 2)
                text: root.d.address
                font.preferShaping: false  // "0x…", not Inter's "0×…"
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
            Text {
                text: "•"
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                text: root.d.balance
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
        }
    }
}
