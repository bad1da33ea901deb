import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"
import "../mondrel"
import "../wallet"

// The ENS usernames page on "ensUsernamesModule": search a name (with the
// six availability answers in words), register it with its fee, the list of
// names with their pending marks, the preferred name, release and set key.
// Each transaction is reviewed first; signing asks for the password or card
// PIN in the shared smart-card popup.
ColumnLayout {
    id: page
    CurrencyText { id: money; section: page.modules.wallet }
    objectName: "settingsEnsPage"
    spacing: 12

    required property QtObject ens
    required property QtObject main
    // The wallet's views a registration pays with.
    required property Modules modules
    property string searched: ""
    property string availability: ""
    property bool checking: false
    property string outcome: ""
    property bool outcomeFailed: false
    property bool awaitingAuthentication: false
    // What the last signing was for, and its transaction once sent.
    property string awaitingKind: ""
    property string sentHash: ""
    property string registerFee: ""

    readonly property string ownAddress: ens ? ens.getWalletDefaultAddress() : ""

    function availabilityText(answer) {
        switch (answer) {
        case "available": return qsTr("This name is available.")
        case "taken": return qsTr("This name is taken by someone else.")
        case "owned": return qsTr("You own this name. You can connect it to your chat key.")
        case "connected": return qsTr("This name is already connected to your chat key.")
        case "connected-different-key": return qsTr("You own this name, but it points to another key.")
        case "already-connected": return qsTr("This name is already in your list.")
        case "": return ""
        default: return qsTr("The name could not be checked.")
        }
    }
    // The gas price the page signs with, in gwei.
    readonly property string gasPrice: "1"
    function gasOf(kind, chainId, name) {
        return kind === "register" ? ens.registerEnsGasEstimate(chainId, name, ownAddress)
             : kind === "release" ? ens.releaseEnsEstimate(chainId, name, ownAddress)
             : ens.setPubKeyGasEstimate(chainId, name, ownAddress)
    }
    function chainName(chainId) {
        var networks = page.modules.networks ? page.modules.networks.all : null
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }
    // Only the network fee moves: it is the total.
    function review(kind, chainId, name) {
        var eth = ens.getGasEthValue(gasPrice, String(gasOf(kind, chainId, name)))
        var fee = LocaleUtils.currencyAmountToLocaleString(
                    { amount: Number(eth), amountText: eth, symbol: "ETH", displayDecimals: 4,
                      stripTrailingZeroes: false }, { rounding: LocaleUtils.roundUp, fullPrecision: true })
        var currency = ens.getCurrentCurrency()
        var fiat = ens.getFiatValue(eth, "ETH", currency)
        var domain = name.indexOf(".") < 0 ? name + ".velkor.eth" : name
        reviewDialog.kind = kind
        reviewDialog.chainId = chainId
        reviewDialog.name = name
        reviewDialog.headerSettings.title = kind === "register" ? qsTr("Register %1").arg(domain)
                                          : kind === "release" ? qsTr("Release %1").arg(domain)
                                          : qsTr("Connect %1 to your chat key").arg(domain)
        reviewDialog.fromName = names.nameOf(ownAddress)
        reviewDialog.fromAddress = ownAddress
        reviewDialog.toName = kind === "setKey" ? qsTr("The resolver of %1").arg(domain) : qsTr("ENS registrar")
        reviewDialog.toAddress = kind === "setKey" ? "" : ens.getEnsRegisteredAddress()
        reviewDialog.chains = chainName(chainId)
        reviewDialog.fee = fee
        money.currency = currency
        reviewDialog.feeFiat = money.fee(fiat)
        reviewDialog.total = fee
        reviewDialog.ask()
    }
    function sign(kind, chainId, name) {
        var gas = gasOf(kind, chainId, name)
        page.sentHash = ""
        page.awaitingKind = kind
        page.outcome = qsTr("Confirm it is you to send the transaction…")
        page.outcomeFailed = false
        page.awaitingAuthentication = true
        var price = gasPrice
        if (kind === "register")
            ens.authenticateAndRegisterEns(chainId, name, ownAddress, String(gas), price, "", "", false)
        else if (kind === "release")
            ens.authenticateAndReleaseEns(chainId, name, ownAddress, String(gas), price, "", "", false)
        else
            ens.authenticateAndSetPubKey(chainId, name, ownAddress, String(gas), price, "", "", false)
    }

    Connections {
        target: page.ens
        ignoreUnknownSignals: true
        function onUsernameAvailabilityChecked(availabilityDuduve) {
            page.checking = false
            // No availability is a check that failed: say so.
            page.availability = availabilityDuduve !== "" ? availabilityDuduve : "unchecked"
            if (availabilityDuduve === "available" && page.ens) {
                var gas = page.ens.registerEnsGasEstimate(page.ens.chainId, page.searched, page.ownAddress)
                page.registerFee = page.ens.getGasEthValue(page.gasPrice, String(gas))
            }
        }
        function onTransactionWasSent(txResult) {
            page.awaitingAuthentication = false
            var reply = {}
            try { reply = JSON.parse(txResult) } catch (e) { reply = { success: false, result: txResult } }
            page.outcomeFailed = !reply.success
            page.sentHash = reply.success ? String(reply.result) : ""
            page.outcome = reply.success ? qsTr("Sent, waiting for the chain.")
                         : reply.result === "cancelled" ? qsTr("Nothing was sent: it was not confirmed.")
                         : qsTr("The transaction failed: %1").arg(reply.result)
            // A sent registration is not offered again.
            if (reply.success && page.awaitingKind === "register")
                page.availability = ""
        }
        function onTransactionCompleted(success, txHash, username, trxType) {
            page.outcomeFailed = !success
            page.outcome = success ? qsTr("%1 is confirmed.").arg(username)
                                   : qsTr("The transaction for %1 was reverted.").arg(username)
        }
    }
    Connections {
        target: page.main
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!page.awaitingAuthentication) return
            authPopup.flow = page.main.mondrelSharedModule
            authPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (!page.awaitingAuthentication) return
            authPopup.close()
            authPopup.flow = null
            page.outcome = qsTr("Sending…")
        }
    }

    SettingsHeading { text: qsTr("ENS usernames"); large: true }

    // ---- search and register ----
    SettingsHeading { text: qsTr("Find a name") }
    RowLayout {
        spacing: 8
        VelkorInput {
            id: searchField
            objectName: "ensSearchInput"
            Layout.preferredWidth: 280
            placeholderText: qsTr("name")
            onAccepted: checkButton.clicked()
            onTextChanged: { page.availability = ""; page.registerFee = "" }
        }
        VelkorNote { text: ".velkor.eth"; color: Theme.palette.directColor1 }
        VelkorButton {
            id: checkButton
            objectName: "ensCheckButton"
            text: qsTr("Check")
            enabled: page.ens !== null && searchField.text.trim() !== "" && !page.checking
            loading: page.checking
            onClicked: {
                page.searched = searchField.text.trim()
                page.availability = ""
                page.checking = true
                page.ens.checkEnsUsernameAvailability(page.searched, true)
            }
        }
    }
    VelkorNote { Layout.fillWidth: true; visible: page.checking; text: qsTr("Checking…") }
    VelkorNote {
        Layout.fillWidth: true
        kind: (page.availability === "taken" || page.availability === "connected-different-key") ? VelkorNote.Kind.Error : (page.availability === "available") ? VelkorNote.Kind.Success : VelkorNote.Kind.Hint
        objectName: "ensAvailability"
        text: page.availabilityText(page.availability)
    }
    RowLayout {
        visible: page.availability === "available"
        spacing: 8
        // The gas is paid in ETH, never shown as less than is paid.
        VelkorNote {
            objectName: "ensRegisterFee"
            text: page.registerFee === "" ? ""
                  : qsTr("Network fee about %1").arg(LocaleUtils.currencyAmountToLocaleString(
                        { amount: Number(page.registerFee), amountText: page.registerFee, symbol: "ETH",
                          displayDecimals: 4, stripTrailingZeroes: false }, { rounding: LocaleUtils.roundUp }))
        }
        VelkorButton {
            objectName: "ensRegisterButton"
            text: qsTr("Register %1.velkor.eth").arg(page.searched)
            type: VelkorBaseButton.Type.Primary
            onClicked: page.review("register", page.ens.chainId, page.searched)
        }
    }
    VelkorButton {
        objectName: "ensConnectButton"
        visible: page.availability === "owned"
        text: qsTr("Connect %1 to my chat key").arg(page.searched)
        onClicked: page.ens.connectOwnedUsername(page.searched, true)
    }
    TransactionOutcome {
        objectName: "ensOutcome"
        Layout.fillWidth: true
        text: page.outcome
        failed: page.outcomeFailed
        address: page.ownAddress
        txHash: page.sentHash
    }

    // ---- my names ----
    SettingsHeading { text: qsTr("My names") }
    VelkorNote {
        Layout.fillWidth: true
        text: page.ens && page.ens.model.count === 0 ? qsTr("You have no ENS names yet.") : ""
    }
    Repeater {
        model: page.ens ? page.ens.model : null
        delegate: VelkorListItem {
            objectName: "ensName-" + model.ensUsername
            Layout.fillWidth: true
            readonly property bool preferred: !model.isPending && AppGlobals.userProfile !== null
                                              && AppGlobals.userProfile.preferredName === model.ensUsername
            title: model.ensUsername
            subTitle: model.isPending ? qsTr("Pending…") : preferred ? qsTr("Shown as my name") : ""
            velkorListItemSubTitle.color: preferred ? Theme.palette.successColor1 : Theme.palette.baseColor1
            sensor.enabled: false
            // Small buttons, so the name keeps room beside four of them.
            components: [
                VelkorButton {
                    objectName: "ensPreferButton"
                    visible: !model.isPending
                    size: VelkorBaseButton.Size.Small
                    text: qsTr("Show as my name")
                    onClicked: page.ens.setPrefferedEnsUsername(model.ensUsername)
                },
                VelkorButton {
                    objectName: "ensSetKeyButton"
                    visible: !model.isPending
                    size: VelkorBaseButton.Size.Small
                    text: qsTr("Set key")
                    onClicked: page.review("setKey", model.chainId, model.ensUsername)
                },
                VelkorButton {
                    objectName: "ensReleaseButton"
                    visible: !model.isPending
                    size: VelkorBaseButton.Size.Small
                    text: qsTr("Release")
                    type: VelkorBaseButton.Type.Danger
                    onClicked: page.review("release", model.chainId, model.ensUsername)
                },
                VelkorButton {
                    objectName: "ensRemoveButton"
                    visible: !model.isPending
                    size: VelkorBaseButton.Size.Small
                    text: qsTr("Remove")
                    onClicked: {
                        if (!page.ens.removeEnsUsername(model.chainId, model.ensUsername)) {
                            page.outcomeFailed = true
                            page.outcome = qsTr("The name could not be removed.")
                        }
                    }
                }
            ]
        }
    }

    // The shell's authentication: the password, or the card's PIN for a
    // smart-card profile.
    MondrelPopup {
        id: authPopup
        objectName: "ensAuthPopup"
    }

    AddressNames { id: names; modules: page.modules }
    TransactionReviewDialog {
        id: reviewDialog
        objectName: "ensReview"
        property string kind: ""
        property int chainId: 0
        property string name: ""
        onConfirmed: page.sign(kind, chainId, name)
    }
}
