import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The about page on the about view: the app's and the node's versions and
// the update check, with its progress and outcome in words.
ColumnLayout {
    id: page
    objectName: "settingsAboutPage"
    spacing: 12

    required property QtObject about
    property string outcome: ""
    property bool failed: false

    Connections {
        target: page.about
        ignoreUnknownSignals: true
        function onAppVersionFetched(available, version, url) {
            page.failed = false
            page.outcome = available ? Utils.fillIn(qsTr("Version %1 is available: %2"), [version, url])
                                     : qsTr("You have the latest version.")
        }
        function onUpdateCheckFailed() {
            page.failed = true
            page.outcome = qsTr("The check could not be made. Try again later.")
        }
    }

    SettingsHeading { text: qsTr("About"); large: true }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "appVersionLabel"
        color: Theme.palette.directColor1
        text: page.about ? qsTr("App version: %1").arg(page.about.getCurrentVersion()) : ""
    }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "nodeVersionLabel"
        color: Theme.palette.directColor1
        text: page.about ? qsTr("Node version: %1").arg(page.about.nodeVersion() || qsTr("unknown")) : ""
    }
    RowLayout {
        spacing: 12
        VelkorButton {
            objectName: "checkForUpdatesButton"
            text: qsTr("Check for updates")
            enabled: page.about !== null && !page.about.fetching
            loading: page.about !== null && page.about.fetching
            onClicked: { page.outcome = ""; page.about.checkForUpdates() }
        }
        VelkorNote {
            visible: page.about !== null && page.about.fetching
            text: qsTr("Checking…")
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.failed ? VelkorNote.Kind.Error : VelkorNote.Kind.Hint; objectName: "updateOutcome"; text: page.outcome }
}
