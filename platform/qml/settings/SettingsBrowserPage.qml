import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../browser"

// The browser page: the bookmarks, each renamed, moved or removed here as
// from its menu in the browser; and, on the dapp permissions view, each site
// connected to the wallet, named by its origin (scheme, host and port), with
// the accounts it may see; a site or one of its accounts can be disconnected.
ColumnLayout {
    id: page
    objectName: "settingsBrowserPage"
    spacing: 12

    required property QtObject dapps
    required property QtObject bookmarks
    // Says which addresses a bookmark may take.
    property QtObject provider: null
    readonly property var sites: dapps ? dapps.dapps : null
    readonly property var marks: bookmarks ? bookmarks.model : null

    // Read again each time the page is shown: the browser grants meanwhile.
    // The bookmarks are read once, also when the browser was not opened yet.
    function refresh() {
        if (dapps)
            dapps.fetchDapps()
        if (bookmarks)
            bookmarks.loadBookmarks()
    }
    onVisibleChanged: if (visible) refresh()
    Component.onCompleted: if (visible) refresh()

    SettingsHeading { text: qsTr("Bookmarks"); large: true }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "noBookmarksNote"
        text: page.marks && page.marks.count === 0
              ? qsTr("No bookmarks yet. The star beside the browser's address keeps a page here.") : ""
    }
    Repeater {
        model: page.marks
        delegate: VelkorListItem {
            objectName: "bookmarkRow-" + index
            Layout.fillWidth: true
            // Names are the pages' own titles: plain text.
            title: model.name !== "" ? model.name : model.url
            subTitle: model.url
            sensor.enabled: false
            components: [
                VelkorButton {
                    objectName: "editBookmarkButton"
                    text: qsTr("Edit")
                    size: VelkorBaseButton.Size.Small
                    onClicked: bookmarkEditor.edit(model.url, model.name)
                },
                VelkorButton {
                    objectName: "removeBookmarkButton"
                    text: qsTr("Remove")
                    size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Danger
                    onClicked: page.bookmarks.deleteBookmark(model.url)
                }
            ]
        }
    }
    BookmarkEditDialog {
        id: bookmarkEditor
        bookmarks: page.bookmarks
        provider: page.provider
    }

    SettingsHeading { text: qsTr("Connected sites"); large: true; Layout.topMargin: 12 }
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
