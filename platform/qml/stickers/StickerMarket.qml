import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups.Dialog 0.1
import VelkorQ.Core.Utils 0.1
import "StickerAmounts.js" as Amounts
import "../common"

// The sticker market: every pack with its thumbnail, name, author and VLK
// price (loading, and a failed load with a retry); a pack's stickers with
// its one action (Install, Uninstall, Buy, Pending); and the buy panel.
Popup {
    id: market
    objectName: "stickerMarket"
    width: Math.min(parent ? parent.width - 40 : 720, 720)
    height: Math.min(parent ? parent.height - 40 : 600, 600)
    anchors.centerIn: Overlay.overlay
    modal: true
    Overlay.modal: VelkorModalBackdrop {}
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape

    // The stickers view, and the wallet's views a purchase pays with.
    required property Modules modules
    readonly property QtObject stickers: modules.stickers
    // The pack shown, by id ("" for the list); its row is looked up anew
    // because the rows move as packs arrive.
    property string openPackId: ""
    property bool buying: false
    property string notice: ""
    property bool noticeFailed: false
    // The purchase the notice is about, for its link to the history.
    property string noticeHash: ""
    property string noticeFrom: ""
    property int revision: 0

    readonly property var packs: stickers ? stickers.stickerPacks : null

    // A field of the open pack's row, as text ("" when the pack is gone).
    function field(key) {
        revision
        if (!packs || openPackId === "")
            return ""
        var row = packs.findIndexById(openPackId, false)
        return row < 0 ? "" : packs.rowData(row, key)
    }
    function openPack(packId) {
        openPackId = packId
        buying = false
        notice = ""
        noticeHash = ""
        packs.findStickersById(packId)
        packStickers.model = packs.getFoundStickers()
    }
    function actionOf(installed, bought, pending, price) {
        if (pending) return "pending"
        if (installed) return "uninstall"
        if (bought || Amounts.compareDecimal(price, "0") === 0) return "install"
        return "buy"
    }

    onOpened: {
        openPackId = ""
        buying = false
        notice = ""
        noticeHash = ""
        if (stickers) stickers.loadStickers()
    }

    Connections {
        target: market.stickers
        ignoreUnknownSignals: true
        function onInstalledStickerPacksUpdated() { market.revision++ }
        function onStickerPackInstalled(packId) {
            market.revision++
            if (packId === market.openPackId) {
                market.noticeFailed = false
                market.notice = qsTr("The pack is installed.")
            }
        }
        function onTransactionCompleted(success, txHash, packID, trxType) {
            market.revision++
            if (!success) market.stickers.resetBuyAttempt(packID)
            if (packID !== market.openPackId) return
            market.noticeFailed = !success
            market.notice = success ? qsTr("Purchase confirmed. The pack is installed.")
                                    : qsTr("Purchase failed: the transaction was reverted.")
        }
    }

    background: Rectangle {
        color: Theme.palette.velkorModal.backgroundColor
        radius: 8
        border.color: Theme.palette.baseColor2
    }

    contentItem: ColumnLayout {
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            VelkorButton {
                objectName: "stickerMarketBack"
                visible: market.openPackId !== ""
                text: qsTr("Back")
                size: VelkorBaseButton.Size.Small
                onClicked: { market.openPackId = ""; market.buying = false; market.notice = "" }
            }
            VelkorBaseText {
                Layout.fillWidth: true
                text: market.openPackId === "" ? qsTr("Sticker market") : market.field("name")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.headingFontSize
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorButton {
                objectName: "stickerMarketClose"
                text: qsTr("Close")
                size: VelkorBaseButton.Size.Small
                onClicked: market.close()
            }
        }

        // ---- the list of packs ----
        ColumnLayout {
            visible: market.openPackId === ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8
            VelkorBaseText {
                objectName: "stickerMarketUnavailable"
                visible: !market.stickers
                text: qsTr("Stickers are unavailable.")
                color: Theme.palette.dangerColor1
            }
            RowLayout {
                visible: market.stickers !== null && !market.stickers.packsLoaded && !market.stickers.packsLoadFailed
                BusyIndicator { running: parent.visible; implicitWidth: 24; implicitHeight: 24 }
                VelkorBaseText {
                    objectName: "stickerMarketLoading"
                    text: qsTr("Loading sticker packs…")
                    color: Theme.palette.baseColor1
                }
            }
            RowLayout {
                visible: market.stickers !== null && market.stickers.packsLoadFailed
                VelkorBaseText {
                    objectName: "stickerMarketFailed"
                    text: qsTr("The sticker packs could not be loaded.")
                    color: Theme.palette.dangerColor1
                }
                VelkorButton {
                    objectName: "stickerMarketRetry"
                    text: qsTr("Retry")
                    size: VelkorBaseButton.Size.Small
                    onClicked: market.stickers.loadStickers()
                }
            }
            ListView {
                id: packList
                objectName: "stickerPackList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 6
                model: market.packs
                delegate: Rectangle {
                    objectName: "stickerPack-" + model.packId
                    width: ListView.view.width
                    height: 64
                    radius: 8
                    color: packMouse.containsMouse ? Theme.palette.baseColor2 : Theme.palette.baseColor4
                    readonly property string packAction: market.actionOf(model.installed, model.bought, model.pending, model.price)
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 10
                        Image {
                            Layout.preferredWidth: 48
                            Layout.preferredHeight: 48
                            source: model.thumbnail
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            VelkorBaseText {
                                text: model.name
                                textFormat: Text.PlainText
                                font.bold: true
                                color: Theme.palette.directColor1
                            }
                            VelkorBaseText {
                                text: model.author
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.tertiaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                        }
                        VelkorBaseText {
                            objectName: "stickerPackPrice"
                            textFormat: Text.PlainText
                            text: Amounts.compareDecimal(model.price, "0") === 0 ? qsTr("Free")
                                  : qsTr("%1 VLK").arg(Amounts.shortAmount(model.price))
                            color: Theme.palette.directColor1
                        }
                        VelkorBaseText {
                            objectName: "stickerPackState"
                            textFormat: Text.PlainText
                            text: parent.parent.packAction === "pending" ? qsTr("Pending")
                                : parent.parent.packAction === "uninstall" ? qsTr("Installed") : ""
                            font.pixelSize: Theme.tertiaryTextFontSize
                            color: Theme.palette.baseColor1
                        }
                    }
                    MouseArea {
                        id: packMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: market.openPack(model.packId)
                    }
                }
            }
        }

        // ---- one pack ----
        ColumnLayout {
            visible: market.openPackId !== "" && !market.buying
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8
            readonly property string packAction: market.actionOf(market.field("installed") === "true",
                                                             market.field("bought") === "true",
                                                             market.field("pending") === "true",
                                                             market.field("price"))
            VelkorBaseText {
                objectName: "stickerPackDetails"
                text: Utils.fillIn(qsTr("by %1 · %2"), [market.field("author"),
                      Amounts.compareDecimal(market.field("price"), "0") === 0 ? qsTr("free")
                      : qsTr("%1 VLK").arg(Amounts.shortAmount(market.field("price")))])
                textFormat: Text.PlainText
                color: Theme.palette.baseColor1
            }
            GridView {
                id: packStickers
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                cellWidth: 90
                cellHeight: 90
                delegate: Image {
                    width: 84
                    height: 84
                    source: model.url
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }
            RowLayout {
                VelkorButton {
                    objectName: "stickerPackAction"
                    readonly property string packAction: parent.parent.packAction
                    text: packAction === "pending" ? qsTr("Pending…")
                        : packAction === "uninstall" ? qsTr("Uninstall")
                        : packAction === "install" ? qsTr("Install") : qsTr("Buy")
                    enabled: packAction !== "pending" && market.stickers !== null
                    type: packAction === "uninstall" ? VelkorBaseButton.Type.Danger : VelkorBaseButton.Type.Primary
                    onClicked: {
                        market.notice = ""
                        market.noticeHash = ""
                        if (packAction === "uninstall") {
                            market.stickers.uninstall(market.openPackId)
                            market.noticeFailed = false
                            market.notice = qsTr("The pack is uninstalled.")
                        } else if (packAction === "install") {
                            market.stickers.install(market.openPackId)
                            market.notice = qsTr("Installing…")
                        } else if (packAction === "buy") {
                            market.buying = true
                            buyPanel.start()
                        }
                        market.revision++
                    }
                }
                TransactionOutcome {
                    objectName: "stickerMarketNotice"
                    Layout.fillWidth: true
                    text: market.notice
                    failed: market.noticeFailed
                    address: market.noticeFrom
                    txHash: market.noticeHash
                }
            }
        }

        StickerBuyPanel {
            id: buyPanel
            visible: market.openPackId !== "" && market.buying
            Layout.fillWidth: true
            Layout.fillHeight: true
            stickers: market.stickers
            modules: market.modules
            packId: market.openPackId
            packName: market.field("name")
            price: market.field("price")
            onDone: function(text, failed, txHash) {
                market.buying = false
                market.noticeFailed = failed
                market.noticeHash = txHash
                market.noticeFrom = buyPanel.address
                market.notice = text
                market.revision++
            }
            onCancelled: market.buying = false
        }
    }
}
