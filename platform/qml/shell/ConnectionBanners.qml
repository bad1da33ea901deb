import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// One banner per outside provider that cannot be reached, with a retry, on
// "networkConnectionModule".
ColumnLayout {
    id: banners
    objectName: "connectionBanners"
    spacing: 0
    readonly property var connection: typeof networkConnectionModule !== "undefined" ? networkConnectionModule : null

    Repeater {
        model: [
            { key: "blockchains", label: qsTr("The blockchain providers cannot be reached."), retry: "refreshBlockchainValues" },
            { key: "market", label: qsTr("Market prices cannot be fetched."), retry: "refreshMarketValues" },
            { key: "collectibles", label: qsTr("Collectibles cannot be fetched."), retry: "refreshCollectiblesValues" }
        ]
        delegate: Rectangle {
            objectName: "connectionBanner-" + modelData.key
            readonly property var item: !banners.connection ? null
                : modelData.key === "blockchains" ? banners.connection.blockchainNetworkConnection
                : modelData.key === "market" ? banners.connection.marketValuesNetworkConnection
                : banners.connection.collectiblesNetworkConnection
            visible: item !== null && item.connectionState !== 0
            Layout.fillWidth: true
            implicitHeight: visible ? 36 : 0
            color: Theme.palette.dangerColor3
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                VelkorBaseText {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: parent.parent.item && parent.parent.item.connectionState === 2
                          ? qsTr("Retrying…") : modelData.label
                    color: Theme.palette.dangerColor1
                }
                VelkorFlatButton {
                    text: qsTr("Retry")
                    onClicked: banners.connection[modelData.retry]()
                }
            }
        }
    }
}
