import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../mondrel"
import "../common/Counts.js" as Counts

// The smart-card page on "mondrelModule": the key pairs kept on cards with
// their lock state, the cards of the chosen key pair, and a button per card
// operation (per card for those that work on its key pair). Each operation
// runs in the shared smart-card popup, one at a time.
ColumnLayout {
    id: page
    objectName: "settingsMondrelPage"
    spacing: 12

    required property QtObject cards
    readonly property var mainList: cards ? cards.mondrelModel : null
    readonly property var detailsList: cards ? cards.mondrelDetailsModel : null
    property string chosenKeyUid: ""
    property string chosenName: ""
    property bool busy: false

    readonly property string unknownAccountPrefix: "MONDREL-ACCOUNT-NAME-OF-UNKNOWN-WALLET-ACCOUNT"

    // An account the wallet does not know is named by its place on the card.
    function accountName(name) {
        if (name.indexOf(unknownAccountPrefix) === 0)
            return qsTr("Account not in this wallet %1").arg(name.substring(unknownAccountPrefix.length))
        return name
    }
    function showCards(keyUid, name) {
        chosenKeyUid = keyUid
        chosenName = name
        cards.prepareMondrelDetailsModel(keyUid)
    }
    function run(name) {
        busy = false
        cards[name]()
    }
    // An operation on the key pair of a card, each through its own flow of
    // the card popup.
    function runOnKeyPair(operation, keyUid) {
        busy = false
        switch (operation) {
        case "unlock": cards.runUnlockMondrelPopupForMondrelWithUid(keyUid); break
        case "rename": cards.runRenameMondrelPopup(keyUid); break
        case "changePin": cards.runChangePinPopup(keyUid); break
        case "changePuk": cards.runCreatePukPopup(keyUid); break
        case "pairingCode": cards.runCreateNewPairingCodePopup(keyUid); break
        case "backup": cards.runCreateBackupCopyOfAMondrelPopup(keyUid); break
        }
    }

    Connections {
        target: page.cards
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            cardPopup.flow = page.cards.mondrelSharedModule
            cardPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            cardPopup.close()
            cardPopup.flow = null
            page.busy = false
        }
        function onSharedModuleBusy() { page.busy = true }
        function onMondrelModelChanged() {
            if (page.chosenKeyUid !== "")
                page.cards.prepareMondrelDetailsModel(page.chosenKeyUid)
        }
    }

    SettingsHeading { text: qsTr("Smart cards"); large: true }
    VelkorNote {
        Layout.fillWidth: true
        text: qsTr("Keep the keys of a key pair on a smart card: signing then needs the card and its PIN.")
    }
    VelkorNote {
        kind: VelkorNote.Kind.Error
        objectName: "mondrelBusyNote"
        Layout.fillWidth: true
        text: page.busy ? qsTr("A smart-card operation is still open. Finish or cancel it first.") : ""
    }

    // ---- operations on any card ----
    SettingsHeading { text: qsTr("Set up or import") }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: [
                { slot: "runSetupMondrelPopup", text: qsTr("Move a key pair onto a card") },
                { slot: "runCreateNewMondrelWithNewSeedPhrasePopup", text: qsTr("New key pair on a card") },
                { slot: "runImportOrRestoreViaSeedPhrasePopup", text: qsTr("Seed phrase onto a card") },
                { slot: "runImportFromMondrelToAppPopup", text: qsTr("Import a card's key pair") },
                { slot: "runDisplayMondrelContentPopup", text: qsTr("Show a card's content") },
                { slot: "runFactoryResetPopup", text: qsTr("Factory reset a card"), danger: true }
            ]
            delegate: VelkorButton {
                objectName: "mondrelRun-" + modelData.slot
                text: modelData.text
                size: VelkorBaseButton.Size.Small
                type: modelData.danger ? VelkorBaseButton.Type.Danger : VelkorBaseButton.Type.Normal
                enabled: page.cards !== null
                onClicked: page.run(modelData.slot)
            }
        }
    }

    // ---- the key pairs on cards ----
    SettingsHeading { text: qsTr("Key pairs on smart cards") }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "mondrelLockedSummary"
        text: !page.mainList || page.mainList.count === 0
              ? qsTr("No key pair of this profile is kept on a smart card yet.")
              : page.mainList.lockedItemsCount === 0
              ? qsTr("%1, none locked.").arg(Counts.of(page.mainList.count, qsTr("%1 key pair"), qsTr("%1 key pairs")))
              : qsTr("%1, %2 locked.").arg(Counts.of(page.mainList.count, qsTr("%1 key pair"), qsTr("%1 key pairs")))
                                        .arg(page.mainList.lockedItemsCount)
    }
    Repeater {
        id: mainRows
        objectName: "mondrelMainList"
        model: page.mainList
        delegate: VelkorListItem {
            readonly property var card: model.mondrel
            objectName: "mondrelMainRow-" + (card ? card.keyUid : "")
            Layout.fillWidth: true
            highlighted: page.chosenKeyUid !== "" && !!card && card.keyUid === page.chosenKeyUid
            title: card ? card.name : ""
            subTitle: !card ? "" : (card.locked ? qsTr("Locked") : qsTr("Ready")) + " · "
                      + Counts.of(card.accounts ? card.accounts.count : 0, qsTr("%1 account"), qsTr("%1 accounts"))
            velkorListItemSubTitle.objectName: "mondrelMainRowState"
            velkorListItemSubTitle.color: card && card.locked ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
            sensor.enabled: false
            components: [
                VelkorButton {
                    objectName: "mondrelShowCards"
                    text: qsTr("Cards")
                    size: VelkorBaseButton.Size.Small
                    onClicked: page.showCards(card.keyUid, card.name)
                }
            ]
        }
    }

    // ---- the cards of the chosen key pair ----
    SettingsHeading {
        visible: page.chosenKeyUid !== ""
        text: qsTr("Cards of %1").arg(page.chosenName)
    }
    VelkorNote {
        Layout.fillWidth: true
        visible: page.chosenKeyUid !== "" && (!page.detailsList || page.detailsList.count === 0)
        text: qsTr("No card of this key pair is known any more.")
    }
    Repeater {
        id: detailRows
        objectName: "mondrelDetailsList"
        model: page.chosenKeyUid !== "" ? page.detailsList : null
        delegate: Rectangle {
            readonly property var card: model.mondrel
            objectName: "mondrelCardRow-" + (card ? card.mondrelUid : "")
            Layout.fillWidth: true
            implicitHeight: cardColumn.implicitHeight + 20
            radius: 8
            color: Theme.palette.baseColor4
            border.color: card && card.locked ? Theme.palette.dangerColor1 : "transparent"
            ColumnLayout {
                id: cardColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10
                spacing: 6
                RowLayout {
                    spacing: 8
                    VelkorBaseText {
                        text: card ? card.name : ""
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.primaryTextFontSize
                        font.bold: true
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        objectName: "mondrelCardState"
                        text: card && card.locked ? qsTr("Locked") : qsTr("Unlocked")
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: card && card.locked ? Theme.palette.dangerColor1 : Theme.palette.successColor1
                    }
                }
                VelkorBaseText {
                    text: card ? qsTr("Card %1").arg(card.mondrelUid) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }
                Repeater {
                    model: card ? card.accounts : null
                    delegate: VelkorBaseText {
                        objectName: "mondrelCardAccount"
                        text: model.account ? page.accountName(model.account.name) + "  " + model.account.address : ""
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: Theme.palette.directColor1
                        elide: Text.ElideMiddle
                        Layout.fillWidth: true
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        model: [
                            { operation: "unlock", text: qsTr("Unlock") },
                            { operation: "rename", text: qsTr("Rename") },
                            { operation: "changePin", text: qsTr("Change PIN") },
                            { operation: "changePuk", text: qsTr("Change PUK") },
                            { operation: "pairingCode", text: qsTr("New pairing code") },
                            { operation: "backup", text: qsTr("Make a backup copy") }
                        ]
                        delegate: VelkorButton {
                            objectName: "mondrelCardRun-" + modelData.operation
                            text: modelData.text
                            size: VelkorBaseButton.Size.Small
                            type: modelData.operation === "unlock" && card && card.locked
                                  ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                            onClicked: page.runOnKeyPair(modelData.operation, card.keyUid)
                        }
                    }
                }
            }
        }
    }

    MondrelPopup {
        id: cardPopup
        objectName: "mondrelCardPopup"
    }
}
