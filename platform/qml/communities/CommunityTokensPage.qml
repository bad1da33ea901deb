import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"
import "../mondrel"
import "../wallet"

// The owner's collectibles of a community (see CommunityAdminPages): deploy
// a new one, airdrop one to wallet addresses, destroy a holder's token and
// burn unminted supply. Every action first shows its fee, and "Not enough
// ETH" when the paying account cannot cover it; then its review, and only
// after that the shell's popup asks for the password; the progress comes
// back with the transaction link.
Column {
    id: tokensPage
    CurrencyText { id: money; section: tokensPage.modules.wallet }
    objectName: "communityTokensPage"
    spacing: 10

    // The community's page.
    property var host: null
    // The views its owner's actions use.
    required property Modules modules
    readonly property QtObject tokensModule: modules.communityTokens
    readonly property var accounts: modules.walletAccounts ? modules.walletAccounts.accounts : null
    readonly property string communityId: host ? host.communityId : ""
    readonly property var tokens: host && host.details ? host.details.communityTokens : null

    // One fee per action: {text, error, eth, fiat}.
    property var deployFee: ({ text: "", error: -1 })
    property var airdropFee: ({ text: "", error: -1 })
    property var destructFee: ({ text: "", error: -1 })
    property var burnFee: ({ text: "", error: -1 })
    property string progress: ""
    property string progressUrl: ""
    // An action waits for the shell's password (or card PIN) popup.
    property bool awaitingAuthentication: false
    readonly property QtObject shellModule: modules.main

    // The chosen collectible.
    property string chosenKey: ""
    property string chosenName: ""
    property string chosenSymbol: ""
    property string chosenChain: ""
    property string chosenContract: ""
    property string chosenAccount: ""
    property var chosenOwners: null
    property int chosenRemaining: 0
    property string destructAddress: ""

    function feeText(eth, fiat, code) {
        if (code === 1 || code === 3)
            return { text: qsTr("The fee cannot be estimated now."), error: code }
        // A fee is never shown as less than is paid.
        var up = { rounding: LocaleUtils.roundUp }
        var ethText = LocaleUtils.currencyAmountToLocaleString(eth, up)
        var fiatText = money.feeOf(fiat)
        var text = qsTr("Fee: %1 (%2)").arg(ethText).arg(fiatText)
        if (code === 2)
            text += " — " + qsTr("Not enough ETH")
        // The review shows the coin's fee in every digit.
        var exact = LocaleUtils.currencyAmountToLocaleString(eth, { rounding: LocaleUtils.roundUp, fullPrecision: true })
        return { text: text, error: code, eth: exact, fiat: fiatText }
    }
    function chainName(chainId) {
        var networks = tokensPage.modules.networks ? tokensPage.modules.networks.all : null
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }
    // The action's review; `sign` runs once it is confirmed. Only the fee is
    // paid in ETH: it is the total.
    function review(title, what, fee, sign) {
        reviewDialog.headerSettings.title = title
        reviewDialog.fromName = what.fromName || ""
        reviewDialog.fromAddress = what.fromAddress || ""
        reviewDialog.toName = what.toName || ""
        reviewDialog.toAddress = what.toAddress || ""
        reviewDialog.amount = what.amount || ""
        reviewDialog.chains = what.chain
        reviewDialog.fee = fee.eth
        reviewDialog.feeFiat = fee.fiat
        reviewDialog.total = fee.eth
        reviewDialog.sign = sign
        reviewDialog.ask()
    }
    // The collectible's own account pays for what is done with it.
    function payer() {
        return chosenAccount !== "" ? chosenAccount : qsTr("The account that deployed %1").arg(chosenName)
    }
    function startSigning() {
        progress = ""
        progressUrl = ""
        awaitingAuthentication = true
    }
    // An address with the name it is saved under, for a list of them.
    function named(address) {
        var name = names.nameOf(address)
        return name !== "" ? Utils.fillIn(qsTr("%1 (%2)"), [name, address]) : address
    }
    function stateText(kind, duduve, url) {
        progressUrl = url
        var word = duduve === 1 ? qsTr("in progress") : duduve === 2 ? qsTr("done") : qsTr("failed")
        return kind + ": " + word
    }
    function walletList(text) {
        return text.split(/[\s,]+/).filter(function (a) { return a.length > 0 })
    }

    Connections {
        target: tokensPage.tokensModule
        function onDeployFeeUpdated(ethCurrency, fiatCurrency, errorCode) {
            tokensPage.deployFee = tokensPage.feeText(ethCurrency, fiatCurrency, errorCode)
        }
        function onSelfDestructFeeUpdated(ethCurrency, fiatCurrency, errorCode) {
            tokensPage.destructFee = tokensPage.feeText(ethCurrency, fiatCurrency, errorCode)
        }
        function onBurnFeeUpdated(ethCurrency, fiatCurrency, errorCode) {
            tokensPage.burnFee = tokensPage.feeText(ethCurrency, fiatCurrency, errorCode)
        }
        function onAirdropFeesUpdated(json) {
            var fees = JSON.parse(json)
            tokensPage.airdropFee = tokensPage.feeText(fees.totalEthFee, fees.totalFiatFee, fees.errorCode)
        }
        // Once an action is under way its fee is asked for again before a
        // second one, so one press cannot repeat it.
        function onDeploymentStateChanged(communityId, duduve, url) {
            if (communityId !== tokensPage.communityId)
                return
            tokensPage.progress = tokensPage.stateText(qsTr("Deployment"), duduve, url)
            tokensPage.deployFee = { text: "", error: -1 }
        }
        function onAirdropStateChanged(communityId, tokenName, chainName, duduve, url) {
            if (communityId !== tokensPage.communityId)
                return
            tokensPage.progress = tokensPage.stateText(Utils.fillIn(qsTr("Airdrop of %1 on %2"), [tokenName, chainName]),
                                                       duduve, url)
            tokensPage.airdropFee = { text: "", error: -1 }
        }
        function onRemoteDestructStateChanged(communityId, tokenName, duduve, url) {
            if (communityId !== tokensPage.communityId)
                return
            tokensPage.progress = tokensPage.stateText(qsTr("Remote destruct of %1").arg(tokenName), duduve, url)
            tokensPage.destructFee = { text: "", error: -1 }
        }
        function onBurnStateChanged(communityId, tokenName, duduve, url) {
            if (communityId !== tokensPage.communityId)
                return
            tokensPage.progress = tokensPage.stateText(qsTr("Burn of %1").arg(tokenName), duduve, url)
            tokensPage.burnFee = { text: "", error: -1 }
        }
    }

    VelkorBaseText {
        objectName: "tokensProgress"
        visible: tokensPage.progress !== ""
        width: parent.width
        wrapMode: Text.Wrap
        text: tokensPage.progress
        font.bold: true
    }
    VelkorBaseText {
        objectName: "tokensProgressLink"
        visible: tokensPage.progressUrl !== ""
        width: parent.width
        wrapMode: Text.WrapAnywhere
        // A chain without a block explorer gives only "/tx/<hash>": show the
        // transaction's hash then, not a link that leads nowhere.
        readonly property bool opensInBrowser: /^https?:\/\//.test(tokensPage.progressUrl)
        text: opensInBrowser ? tokensPage.progressUrl
                             : qsTr("Transaction %1").arg(tokensPage.progressUrl.replace(/^.*\/tx\//, ""))
        textFormat: Text.PlainText
        color: opensInBrowser ? Theme.palette.primaryColor1 : Theme.palette.directColor1
        MouseArea {
            anchors.fill: parent
            enabled: parent.opensInBrowser
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: Qt.openUrlExternally(tokensPage.progressUrl)
        }
    }

    // ---- the community's collectibles ----
    VelkorBaseText { text: qsTr("Collectibles"); font.bold: true }
    Repeater {
        objectName: "tokensList"
        model: tokensPage.tokens
        delegate: RowLayout {
            id: tokenRow
            width: tokensPage.width
            readonly property string key: model.contractUniqueKey
            VelkorBaseText {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: Utils.fillIn(qsTr("%1 (%2) on %3 — supply %4, left %5 — %6"), [
                          model.name, model.symbol, model.chainName || model.chainId,
                          model.infiniteSupply ? "∞" : model.supply, model.remainingSupply,
                          model.deployState === 2 ? qsTr("deployed") : model.deployState === 1
                          ? qsTr("deploying") : qsTr("failed")])
            }
            VelkorButton {
                objectName: "tokenChoose-" + model.symbol
                text: tokensPage.chosenKey === tokenRow.key ? qsTr("Chosen") : qsTr("Choose")
                size: VelkorBaseButton.Size.Small
                enabled: model.deployState === 2
                onClicked: {
                    tokensPage.chosenKey = tokenRow.key
                    tokensPage.chosenName = model.name
                    tokensPage.chosenSymbol = model.symbol
                    tokensPage.chosenChain = model.chainName || tokensPage.chainName(model.chainId)
                    tokensPage.chosenContract = model.tokenAddress
                    tokensPage.chosenAccount = model.accountName
                    tokensPage.airdropFee = { text: "", error: -1 }
                    tokensPage.burnFee = { text: "", error: -1 }
                    tokensPage.destructFee = { text: "", error: -1 }
                }
            }
            // Keeps the chosen row's holders and supply current.
            Binding {
                target: tokensPage
                property: "chosenOwners"
                value: model.tokenOwnersModel
                when: tokensPage.chosenKey === tokenRow.key
            }
            Binding {
                target: tokensPage
                property: "chosenRemaining"
                value: model.remainingSupply
                when: tokensPage.chosenKey === tokenRow.key
            }
        }
    }

    // ---- deploy ----
    VelkorBaseText { text: qsTr("Deploy a collectible"); font.bold: true }
    GridLayout {
        columns: 2
        width: parent.width
        VelkorBaseText { text: qsTr("Name") }
        VelkorInput { id: nameField; objectName: "deployName"; Layout.fillWidth: true }
        VelkorBaseText { text: qsTr("Symbol") }
        VelkorInput { id: symbolField; objectName: "deploySymbol"; Layout.fillWidth: true }
        VelkorBaseText { text: qsTr("Description") }
        VelkorInput { id: descriptionField; objectName: "deployDescription"; Layout.fillWidth: true }
        VelkorBaseText { text: qsTr("Supply") }
        RowLayout {
            VelkorInput {
                id: supplyField
                objectName: "deploySupply"
                enabled: !infiniteBox.checked
                validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
                validators: [ VelkorIntValidator { bottom: 1; top: 2147483647 } ]
                text: "10"
            }
            VelkorCheckBox { id: infiniteBox; objectName: "deployInfinite"; text: qsTr("Infinite") }
        }
        VelkorBaseText { text: qsTr("Options") }
        RowLayout {
            VelkorCheckBox { id: transferableBox; objectName: "deployTransferable"; text: qsTr("Transferable"); checked: true }
            VelkorCheckBox { id: destructBox; objectName: "deployRemoteDestruct"; text: qsTr("Remote destruct"); checked: true }
        }
        VelkorBaseText { text: qsTr("Chain") }
        VelkorInput {
            id: chainField
            objectName: "deployChain"
            validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
            validators: [ VelkorIntValidator { bottom: 1; top: 2147483647 } ]
            text: "10"
            onTextChanged: tokensPage.deployFee = { text: "", error: -1 }
        }
        VelkorBaseText { text: qsTr("Account") }
        VelkorComboBox {
            size: VelkorComboBox.Size.Small
            id: accountBox
            objectName: "deployAccount"
            Layout.fillWidth: true
            model: tokensPage.accounts
            textRole: "name"
            valueRole: "address"
            onActivated: tokensPage.deployFee = { text: "", error: -1 }
        }
        VelkorBaseText { text: qsTr("Image") }
        VelkorInput { id: imageField; objectName: "deployImage"; Layout.fillWidth: true; placeholderText: "file:///…" }
    }
    VelkorBaseText { objectName: "deployFee"; text: tokensPage.deployFee.text; visible: text !== "" }
    RowLayout {
        VelkorButton {
            objectName: "deployCheckFee"
            text: qsTr("Check fee")
            enabled: tokensPage.tokensModule !== null && accountBox.currentValue !== undefined
            onClicked: tokensPage.tokensModule.computeDeployFee(parseInt(chainField.text), accountBox.currentValue)
        }
        VelkorButton {
            objectName: "deployConfirm"
            text: qsTr("Deploy")
            enabled: tokensPage.deployFee.error === 0 && nameField.text !== "" && symbolField.text !== ""
            onClicked: {
                // What is signed is what the form holds now.
                var args = [tokensPage.communityId, accountBox.currentValue, nameField.text, symbolField.text,
                            descriptionField.text, infiniteBox.checked ? 0 : parseInt(supplyField.text),
                            infiniteBox.checked, transferableBox.checked, destructBox.checked,
                            parseInt(chainField.text), imageField.text]
                tokensPage.review(Utils.fillIn(qsTr("Deploy %1 (%2)"), [nameField.text, symbolField.text]), {
                    fromName: accountBox.currentText, fromAddress: accountBox.currentValue,
                    toName: qsTr("A new contract"),
                    amount: infiniteBox.checked ? qsTr("An unlimited supply of %1").arg(symbolField.text)
                                                : Utils.fillIn(qsTr("A supply of %1 %2"), [supplyField.text, symbolField.text]),
                    chain: tokensPage.chainName(parseInt(chainField.text))
                }, tokensPage.deployFee, function () {
                    tokensPage.startSigning()
                    tokensPage.tokensModule.deployCollectible(args[0], args[1], args[2], args[3], args[4], args[5],
                                                              args[6], args[7], args[8], args[9], args[10])
                })
            }
        }
    }

    // ---- the chosen collectible ----
    CommunityTokenActions { page: tokensPage }

    Connections {
        target: tokensPage.shellModule
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!tokensPage.awaitingAuthentication) return
            tokensAuthPopup.flow = tokensPage.shellModule.mondrelSharedModule
            tokensAuthPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (!tokensPage.awaitingAuthentication) return
            tokensPage.awaitingAuthentication = false
            tokensAuthPopup.close()
            tokensAuthPopup.flow = null
        }
    }
    MondrelPopup {
        id: tokensAuthPopup
        objectName: "tokensAuthPopup"
    }
    AddressNames { id: names; modules: tokensPage.modules }
    readonly property alias addressNames: names
    TransactionReviewDialog {
        id: reviewDialog
        objectName: "tokensReview"
        property var sign: null
        onConfirmed: sign()
    }
}
