import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1

// The actions on the collectible chosen on the community tokens page:
// airdrop it to wallet addresses, destroy a holder's token, burn unminted
// supply. Each checks its fee first and signs only after the page's review.
Column {
    // The CommunityTokensPage whose chosen collectible this acts on.
    property var page: null

    width: parent.width
    spacing: 8
    visible: page.chosenKey !== ""

    VelkorBaseText { text: qsTr("Airdrop %1").arg(page.chosenName); font.bold: true }
    VelkorTextArea {
        id: walletsField
        objectName: "airdropWallets"
        width: parent.width
        placeholderText: qsTr("Wallet addresses, one per line")
        onTextChanged: page.airdropFee = { text: "", error: -1 }
    }
    RowLayout {
        VelkorBaseText { text: qsTr("Tokens to each") }
        VelkorInput {
            id: airdropAmount
            objectName: "airdropAmount"
            validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
            validators: [ VelkorIntValidator { bottom: 1; top: 2147483647 } ]
            text: "1"
            onTextChanged: page.airdropFee = { text: "", error: -1 }
        }
    }
    VelkorBaseText { objectName: "airdropFee"; text: page.airdropFee.text; visible: text !== "" }
    RowLayout {
        VelkorButton {
            objectName: "airdropCheckFee"
            text: qsTr("Check fee")
            enabled: page.walletList(walletsField.text).length > 0
            onClicked: page.tokensModule.computeAirdropCollectiblesFee(page.communityId,
                JSON.stringify([{ contractUniqueKey: page.chosenKey, amount: parseInt(airdropAmount.text) }]),
                JSON.stringify(page.walletList(walletsField.text)))
        }
        VelkorButton {
            objectName: "airdropConfirm"
            text: qsTr("Airdrop")
            enabled: page.airdropFee.error === 0
            onClicked: {
                var wallets = page.walletList(walletsField.text)
                var each = parseInt(airdropAmount.text)
                var tokens = JSON.stringify([{ contractUniqueKey: page.chosenKey, amount: each }])
                page.review(qsTr("Airdrop %1").arg(page.chosenName), {
                    fromName: page.payer(),
                    toName: wallets.length === 1 ? qsTr("1 address") : qsTr("%1 addresses").arg(wallets.length),
                    toAddress: wallets.map(page.named).join(", "),
                    amount: Utils.fillIn(qsTr("%1 %2 to each"), [each, page.chosenSymbol]),
                    chain: page.chosenChain
                }, page.airdropFee, function () {
                    page.startSigning()
                    page.tokensModule.airdropCollectibles(page.communityId, tokens,
                                                                JSON.stringify(wallets))
                })
            }
        }
    }

    VelkorBaseText { text: qsTr("Holders"); font.bold: true }
    Repeater {
        objectName: "holdersList"
        model: page.chosenOwners
        delegate: RowLayout {
            width: page.width
            VelkorBaseText {
                Layout.fillWidth: true
                elide: Text.ElideMiddle
                text: Utils.fillIn(qsTr("%1 holds %2"), [model.walletAddress, model.amount])
            }
            VelkorButton {
                objectName: "holderDestruct-" + index
                text: qsTr("Destroy one")
                size: VelkorBaseButton.Size.Small
                onClicked: {
                    page.destructAddress = model.walletAddress
                    page.destructFee = { text: "", error: -1 }
                    page.tokensModule.computeSelfDestructFee(
                        JSON.stringify([{ walletAddress: model.walletAddress, amount: 1 }]), page.chosenKey)
                }
            }
        }
    }
    VelkorBaseText {
        objectName: "destructFee"
        visible: page.destructAddress !== "" && text !== ""
        text: page.destructFee.text
    }
    VelkorButton {
        objectName: "destructConfirm"
        visible: page.destructAddress !== ""
        text: qsTr("Destroy one token of %1").arg(page.destructAddress)
        enabled: page.destructFee.error === 0
        onClicked: {
            var holder = page.destructAddress
            var key = page.chosenKey
            page.review(qsTr("Destroy one %1").arg(page.chosenName), {
                fromName: page.payer(),
                toName: page.addressNames.nameOf(holder), toAddress: holder,
                amount: qsTr("1 %1, destroyed").arg(page.chosenSymbol),
                chain: page.chosenChain
            }, page.destructFee, function () {
                page.startSigning()
                page.tokensModule.selfDestructCollectibles(page.communityId,
                    JSON.stringify([{ walletAddress: holder, amount: 1 }]), key)
                page.destructAddress = ""
            })
        }
    }

    VelkorBaseText { text: qsTr("Burn unminted tokens (%1 left)").arg(page.chosenRemaining); font.bold: true }
    RowLayout {
        width: parent.width
        VelkorInput {
            id: burnAmount
            objectName: "burnAmount"
            Layout.fillWidth: true
            validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
            validators: [ VelkorIntValidator { bottom: 1; top: 2147483647 } ]
            text: "1"
            onTextChanged: page.burnFee = { text: "", error: -1 }
        }
        VelkorButton {
            objectName: "burnCheckFee"
            text: qsTr("Check fee")
            onClicked: page.tokensModule.computeBurnFee(page.chosenKey, parseInt(burnAmount.text))
        }
        VelkorButton {
            objectName: "burnConfirm"
            text: qsTr("Burn")
            enabled: page.burnFee.error === 0
            onClicked: {
                var key = page.chosenKey
                var count = parseInt(burnAmount.text)
                page.review(qsTr("Burn %1").arg(page.chosenName), {
                    fromName: page.payer(),
                    toName: qsTr("The %1 contract").arg(page.chosenName),
                    toAddress: page.chosenContract,
                    amount: Utils.fillIn(qsTr("%1 unminted %2"), [count, page.chosenSymbol]),
                    chain: page.chosenChain
                }, page.burnFee, function () {
                    page.startSigning()
                    page.tokensModule.burnCollectibles(page.communityId, key, count)
                })
            }
        }
    }
    VelkorBaseText { objectName: "burnFee"; text: page.burnFee.text; visible: text !== "" }
}
