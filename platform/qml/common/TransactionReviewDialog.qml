import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// The one look at what is about to be signed, before the password or PIN:
// who pays, who receives, what moves on which chain, the fee and the total.
// Nothing is signed here: Confirm hands on to the flow's own authentication,
// once per review; closing it any other way is a cancel.
VelkorModal {
    id: review
    objectName: "transactionReview"
    anchors.centerIn: Overlay.overlay
    width: 540
    closePolicy: Popup.CloseOnEscape

    property string fromName: ""
    property string fromAddress: ""
    // The saved or ENS name of the recipient, when it has one.
    property string toName: ""
    // An address, or words where there is no one recipient ("a new contract").
    property string toAddress: ""
    // The exact amount with its token; empty when only the fee is paid.
    property string amount: ""
    property string chains: ""
    property string fee: ""
    property string feeFiat: ""
    property string total: ""
    property string confirmText: qsTr("Confirm and sign")

    // Set by the first answer: a second press or the close that follows a
    // confirm answers nothing.
    property bool answered: false

    signal confirmed()
    signal cancelled()

    function ask() {
        answered = false
        open()
    }
    // Enter confirms, as a press on the button that holds the keyboard.
    onOpened: confirmButton.forceActiveFocus()
    function confirm() {
        if (answered)
            return
        answered = true
        close()
        confirmed()
    }
    onClosed: {
        if (answered)
            return
        answered = true
        cancelled()
    }

    headerSettings.title: qsTr("Review before signing")

    // The lines scroll when the window is too short for them all.
    DialogBody {
        dialog: review

        ReviewField {
            objectName: "reviewFrom"
            label: qsTr("From")
            value: review.fromName !== "" ? review.fromName : review.fromAddress
            detail: review.fromName !== "" ? review.fromAddress : ""
        }
        ReviewField {
            objectName: "reviewTo"
            label: qsTr("To")
            value: review.toName !== "" ? review.toName : review.toAddress
            detail: review.toName !== "" ? review.toAddress : ""
        }
        ReviewField {
            objectName: "reviewAmount"
            visible: review.amount !== ""
            label: qsTr("Amount")
            value: review.amount
            strong: true
        }
        ReviewField {
            objectName: "reviewChains"
            label: qsTr("Network")
            value: review.chains
        }
        ReviewField {
            objectName: "reviewFee"
            label: qsTr("Network fee")
            value: review.fee === "" ? qsTr("unknown") : review.feeFiat === "" ? review.fee
                   : qsTr("%1 (%2)").arg(review.fee).arg(review.feeFiat)
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.palette.baseColor2
        }
        ReviewField {
            objectName: "reviewTotal"
            label: qsTr("Total")
            value: review.total
            strong: true
        }
    }

    rightButtons: [
        VelkorButton {
            objectName: "reviewCancel"
            text: qsTr("Back")
            type: VelkorBaseButton.Type.Normal
            onClicked: review.close()
            Keys.onReturnPressed: review.close()
            Keys.onEnterPressed: review.close()
        },
        VelkorButton {
            id: confirmButton
            objectName: "reviewConfirm"
            text: review.confirmText
            type: VelkorBaseButton.Type.Primary
            enabled: !review.answered
            onClicked: review.confirm()
            Keys.onReturnPressed: review.confirm()
            Keys.onEnterPressed: review.confirm()
        }
    ]
}
