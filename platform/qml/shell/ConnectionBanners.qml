import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// One banner per outside provider that cannot be reached, saying what that
// leaves out (the chains by name), with a retry, on the network connection
// view.
ColumnLayout {
    id: banners
    objectName: "connectionBanners"
    spacing: 0
    required property Modules modules

    ProviderState { id: providers; modules: banners.modules }

    Repeater {
        model: [
            { key: "blockchains", retry: "refreshBlockchainValues" },
            { key: "market", retry: "refreshMarketValues" },
            { key: "collectibles", retry: "refreshCollectiblesValues" }
        ]
        delegate: Rectangle {
            objectName: "connectionBanner-" + modelData.key
            readonly property string text: modelData.key === "blockchains" ? providers.chainsText
                                           : modelData.key === "market" ? providers.marketText
                                           : providers.collectiblesText
            readonly property var item: modelData.key === "blockchains" ? providers.chainsItem
                                        : modelData.key === "market" ? providers.marketItem
                                        : providers.collectiblesItem
            readonly property bool retrying: !!item && item.connectionState === 2
            visible: text !== ""
            Layout.fillWidth: true
            implicitHeight: visible ? Math.max(36, label.implicitHeight + 12) : 0
            color: Theme.palette.dangerColor3
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                VelkorBaseText {
                    id: label
                    objectName: "connectionBannerText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: parent.parent.text
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.dangerColor1
                }
                VelkorFlatButton {
                    objectName: "connectionBannerRetry"
                    text: qsTr("Retry")
                    enabled: !parent.parent.retrying
                    onClicked: providers.connection[modelData.retry]()
                }
            }
        }
    }
}
