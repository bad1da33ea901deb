import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The browser page on the dapp permissions view: each site connected to the
// wallet, named by its origin (scheme, host and port), with the accounts it
// may see; a site or one of its accounts can be disconnected.
ColumnLayout {
    id: page
    objectName: "settingsBrowserPage"
    spacing: 12

    required property QtObject dapps
    readonly property var sites: dapps ? dapps.dapps : null

    // Read again each time the page is shown: the browser grants meanwhile.
    onVisibleChanged: if (visible && dapps) dapps.fetchDapps()
    Component.onCompleted: if (visible && dapps) dapps.fetchDapps()

    SettingsHeading { text: qsTr("Connected sites"); large: true }
    VelkorNote {
        Layout.fillWidth: true
        text: qsTr("A site is its scheme, host and port: the same host on another port, or over http instead of https, is another site and asks again.")
    }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "noConnectedSitesNote"
        text: page.sites && page.sites.count === 0 ? qsTr("No site is connected.") : ""
    }

    Repeater {
        model: page.sites
        delegate: Rectangle {
            id: site
            objectName: "connectedSite-" + index
            readonly property string origin: model.name
            Layout.fillWidth: true
            implicitHeight: siteColumn.implicitHeight + 20
            radius: 8
            color: Theme.palette.baseColor4
            ColumnLayout {
                id: siteColumn
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    VelkorBaseText {
                        objectName: "connectedSiteOrigin"
                        Layout.fillWidth: true
                        text: site.origin
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        font.pixelSize: Theme.primaryTextFontSize
                        font.bold: true
                        color: Theme.palette.directColor1
                    }
                    VelkorButton {
                        objectName: "disconnectSiteButton"
                        text: qsTr("Disconnect")
                        type: VelkorBaseButton.Type.Danger
                        onClicked: page.dapps.disconnect(site.origin)
                    }
                }
                Repeater {
                    model: accounts
                    delegate: RowLayout {
                        objectName: "connectedSiteAccount-" + index
                        Layout.fillWidth: true
                        spacing: 10
                        VelkorNote {
                            Layout.fillWidth: true
                            text: model.name + "  " + model.address
                        }
                        VelkorFlatButton {
                            objectName: "disconnectAccountButton"
                            text: qsTr("Disconnect this account")
                            onClicked: page.dapps.disconnectAddress(site.origin, model.address)
                        }
                    }
                }
            }
        }
    }
}
