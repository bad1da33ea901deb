import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

import "../common/LinkPreviewSites.js" as Sites

// Link previews on the privacy page: the sites previews may come from, as the
// backend lists them, each on or off, and one switch for all of them. The
// choice is the account's (its settings' allowed unfurling sites); a site
// turned off is never read for a preview.
ColumnLayout {
    id: block
    objectName: "linkPreviewSettings"
    spacing: 8

    required property QtObject privacy
    // The account's settings, where the choice is kept.
    property QtObject settings: null
    readonly property string whitelist: privacy ? privacy.getLinkPreviewWhitelist() : ""
    readonly property var sites: Sites.sitesOf(whitelist)
    readonly property string choice: settings && typeof settings.whitelistedUnfurlingSites === "string"
                                     ? settings.whitelistedUnfurlingSites : ""
    readonly property var on: Sites.allowed(whitelist, choice)
    readonly property bool anyOn: Object.keys(on).length > 0

    function setAll(value) {
        settings.whitelistedUnfurlingSites = Sites.withAll(whitelist, choice, value)
    }
    function setSite(address, value) {
        settings.whitelistedUnfurlingSites = Sites.withChoice(choice, address, value)
    }

    SettingsHeading { text: qsTr("Link previews") }
    VelkorNote {
        Layout.fillWidth: true
        text: qsTr("A message with a link to one of these sites shows the page's title, description and picture. Previews come only from pages on this computer; a link to anywhere else shows none and nothing is fetched for it.")
    }
    VelkorNote {
        objectName: "noPreviewSitesNote"
        Layout.fillWidth: true
        kind: VelkorNote.Kind.Error
        text: block.privacy && block.sites.length === 0 ? qsTr("The list of sites could not be read: no previews are shown.") : ""
    }
    VelkorSwitch {
        objectName: "linkPreviewsSwitch"
        Layout.fillWidth: true
        visible: block.sites.length > 0
        enabled: block.settings !== null
        text: qsTr("Show link previews")
        checked: block.anyOn
        onToggled: {
            block.setAll(checked)
            checked = Qt.binding(function() { return block.anyOn })
        }
    }
    Repeater {
        model: block.sites
        delegate: VelkorSwitch {
            objectName: "linkPreviewSite-" + modelData.address
            Layout.fillWidth: true
            Layout.leftMargin: 24
            enabled: block.settings !== null
            // The backend's own names: plain text.
            text: modelData.title + " (" + modelData.address + ")"
            checked: block.on[modelData.address] === true
            onToggled: {
                block.setSite(modelData.address, checked)
                checked = Qt.binding(function() { return block.on[modelData.address] === true })
            }
        }
    }
}
