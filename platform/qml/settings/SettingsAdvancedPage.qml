import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"
import "../common/Counts.js" as Counts

// The advanced page on "advancedModule": the messaging fleet, the bloom
// level and the light client (each closes the app once stored, after a
// confirmation), telemetry, automatic messages, debug logging, the message
// store, the kept log files and where the logs lie, the browser and node
// console sections, and the developer features. The view announces only
// changes that were stored, so a request that leaves a value as it was is
// told in words.
ColumnLayout {
    id: page
    objectName: "settingsAdvancedPage"
    spacing: 12

    required property QtObject advanced
    property string outcome: ""
    property bool failed: false
    // The change waiting for the person's confirmation: its title, its text
    // and what to call once confirmed.
    property string confirmTitle: ""
    property string confirmText: ""
    property var confirmAction: null

    // The fleets the fleets file offers.
    readonly property var fleets: ["velkor.prod", "velkor.test", "zuvov2.prod", "eth.prod"]
    readonly property var bloomLevels: ["light", "normal", "full"]
    // Each level in words of the app's language; the module takes the key.
    readonly property var bloomNames: ({ "light": qsTr("light"), "normal": qsTr("normal"), "full": qsTr("full") })
    readonly property QtObject sectionSettings: AppGlobals.localAccountSensitiveSettings

    function tell(text, isError) {
        outcome = text
        failed = isError
    }
    // Runs a request that ends the app when it is stored; coming back means
    // it was not.
    function confirmThenClose(title, text, action) {
        confirmTitle = title
        confirmText = text
        confirmAction = action
        confirmModal.open()
    }
    function pickFleet(fleet) {
        if (!advanced || fleet === advanced.fleet)
            return false
        confirmThenClose(qsTr("Switch to %1?").arg(fleet),
                         qsTr("The app will close to switch the fleet. Start it again to use %1.").arg(fleet),
                         function() {
                             advanced.setFleet(fleet)
                             tell(qsTr("The fleet could not be switched. You are still on %1.").arg(advanced.fleet), true)
                         })
        return true
    }
    function confirm() {
        var action = confirmAction
        confirmAction = null
        confirmModal.close()
        if (action)
            action()
    }
    function switchTelemetry() {
        var wasOn = advanced.isTelemetryEnabled
        advanced.toggleTelemetry()
        if (advanced.isTelemetryEnabled === wasOn)
            tell(wasOn ? qsTr("Telemetry could not be turned off. Try again.")
                       : qsTr("Telemetry could not be turned on. A telemetry server must be set for this installation."), true)
        else
            tell("", false)
    }
    // Calls a toggle and tells the person when the stored value stayed.
    function toggle(read, call, what) {
        var before = read()
        call()
        if (read() === before)
            tell(qsTr("%1 could not be changed. Try again.").arg(what), true)
        else
            tell("", false)
    }

    SettingsHeading { text: qsTr("Advanced"); large: true }
    VelkorNote {
        Layout.fillWidth: true
        kind: page.failed ? VelkorNote.Kind.Error : VelkorNote.Kind.Hint
        objectName: "advancedOutcome"
        text: page.outcome
    }

    SettingsHeading { text: qsTr("Messaging network") }
    RowLayout {
        spacing: 12
        VelkorBaseText {
            Layout.preferredWidth: 160
            // A long label (German, the largest text) wraps beside its field.
            wrapMode: Text.Wrap
            text: qsTr("Fleet")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorComboBox {
            size: VelkorComboBox.Size.Small
            id: fleetPicker
            objectName: "advancedFleetPicker"
            Layout.preferredWidth: 240
            model: page.fleets
            currentIndex: page.advanced ? page.fleets.indexOf(page.advanced.fleet) : -1
            displayText: currentIndex >= 0 ? currentText : (page.advanced ? page.advanced.fleet : "")
            // The picker keeps showing the fleet in use; the confirmation
            // names the one picked.
            onActivated: {
                var fleet = page.fleets[index]
                currentIndex = Qt.binding(function() {
                    return page.advanced ? page.fleets.indexOf(page.advanced.fleet) : -1 })
                page.pickFleet(fleet)
            }
        }
    }
    RowLayout {
        spacing: 12
        visible: page.advanced !== null && page.advanced.bloomLevel !== ""
        VelkorBaseText {
            Layout.preferredWidth: 160
            wrapMode: Text.Wrap
            text: qsTr("Bloom filter level")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        Repeater {
            model: page.bloomLevels
            delegate: VelkorRadioButton {
                objectName: "advancedBloom-" + modelData
                text: page.bloomNames[modelData]
                checked: page.advanced !== null && page.advanced.bloomLevel === modelData
                onClicked: {
                    var level = modelData
                    checked = Qt.binding(function() { return page.advanced !== null && page.advanced.bloomLevel === level })
                    if (page.advanced.bloomLevel === level)
                        return
                    page.confirmThenClose(qsTr("Use the %1 bloom level?").arg(page.bloomNames[level]),
                                          qsTr("The app will close to change the bloom level. Start it again to use it."),
                                          function() {
                                              page.advanced.setBloomLevel(level)
                                              page.tell(qsTr("The bloom level could not be changed. Only fleets of the first messaging version use it."), true)
                                          })
                }
            }
        }
    }
    VelkorSwitch {
        objectName: "advancedLightClient"
        text: qsTr("Light client (version 2)")
        checked: page.advanced ? page.advanced.zuvoV2LightClientEnabled : false
        onToggled: {
            var wanted = checked
            checked = Qt.binding(function() { return page.advanced ? page.advanced.zuvoV2LightClientEnabled : false })
            page.confirmThenClose(wanted ? qsTr("Turn the light client on?") : qsTr("Turn the light client off?"),
                                  qsTr("The app will close to change the light client. Start it again to use it."),
                                  function() {
                                      page.advanced.setZuvoV2LightClientEnabled(wanted)
                                      page.tell(qsTr("The light client could not be changed."), true)
                                  })
        }
    }
    VelkorSwitch {
        objectName: "advancedStore"
        text: qsTr("Keep a message store (version 2)")
        checked: page.advanced ? page.advanced.isZuvoV2StoreEnabled : false
        onToggled: {
            checked = Qt.binding(function() { return page.advanced ? page.advanced.isZuvoV2StoreEnabled : false })
            page.toggle(function() { return page.advanced.isZuvoV2StoreEnabled },
                        function() { page.advanced.toggleZuvoV2Store() }, qsTr("The message store"))
        }
    }

    SettingsHeading { text: qsTr("Diagnostics") }
    VelkorSwitch {
        objectName: "advancedTelemetry"
        text: qsTr("Send telemetry")
        checked: page.advanced ? page.advanced.isTelemetryEnabled : false
        onToggled: {
            checked = Qt.binding(function() { return page.advanced ? page.advanced.isTelemetryEnabled : false })
            page.switchTelemetry()
        }
    }
    VelkorSwitch {
        objectName: "advancedAutoMessage"
        text: qsTr("Send automatic messages")
        checked: page.advanced ? page.advanced.isAutoMessageEnabled : false
        onToggled: {
            checked = Qt.binding(function() { return page.advanced ? page.advanced.isAutoMessageEnabled : false })
            page.toggle(function() { return page.advanced.isAutoMessageEnabled },
                        function() { page.advanced.toggleAutoMessage() }, qsTr("Automatic messages"))
        }
    }
    VelkorSwitch {
        objectName: "advancedDebug"
        text: qsTr("Debug logging")
        checked: page.advanced ? page.advanced.isDebugEnabled : false
        onToggled: {
            checked = Qt.binding(function() { return page.advanced ? page.advanced.isDebugEnabled : false })
            page.toggle(function() { return page.advanced.isDebugEnabled },
                        function() { page.advanced.toggleDebug() }, qsTr("Debug logging"))
        }
    }
    RowLayout {
        spacing: 12
        VelkorBaseText {
            Layout.preferredWidth: 160
            wrapMode: Text.Wrap
            text: qsTr("Kept log files")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorInput {
            id: backupsField
            objectName: "advancedLogBackups"
            Layout.preferredWidth: 80
            text: page.advanced ? String(page.advanced.logMaxBackups) : ""
            validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
            validators: [ VelkorIntValidator { bottom: 0; top: 1000 } ]
            onAccepted: backupsButton.clicked()
        }
        VelkorButton {
            id: backupsButton
            objectName: "advancedLogBackupsSave"
            text: qsTr("Save")
            size: VelkorBaseButton.Size.Small
            // A whole number the field's validator takes (0 to 1000), not the one kept.
            enabled: page.advanced !== null && /^[0-9]+$/.test(backupsField.text)
                     && parseInt(backupsField.text, 10) <= 1000
                     && parseInt(backupsField.text, 10) !== page.advanced.logMaxBackups
            onClicked: {
                var wanted = parseInt(backupsField.text, 10)
                page.advanced.setMaxLogBackups(wanted)
                if (page.advanced.logMaxBackups === wanted)
                    page.tell(qsTr("%1 will be kept.").arg(Counts.of(wanted, qsTr("%1 log file"), qsTr("%1 log files"))), false)
                else
                    page.tell(qsTr("The number of kept log files could not be changed."), true)
                backupsField.text = String(page.advanced.logMaxBackups)
            }
        }
    }
    RowLayout {
        spacing: 12
        VelkorBaseText {
            Layout.preferredWidth: 160
            wrapMode: Text.Wrap
            text: qsTr("Log files")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorLinkText {
            id: logLink
            objectName: "advancedLogFolder"
            Layout.fillWidth: true
            readonly property string url: page.advanced ? page.advanced.logDir() : ""
            text: url.indexOf("file://") === 0 ? decodeURIComponent(url.substring(7)) : url
            onClicked: {
                if (!Qt.openUrlExternally(url))
                    page.tell(qsTr("The log folder could not be opened. It is %1").arg(text), true)
            }
        }
    }

    SettingsHeading { text: qsTr("Sections") }
    VelkorSwitch {
        objectName: "advancedBrowserSection"
        text: qsTr("Browser")
        checked: page.sectionSettings ? page.sectionSettings.isBrowserEnabled : false
        onToggled: {
            checked = Qt.binding(function() { return page.sectionSettings ? page.sectionSettings.isBrowserEnabled : false })
            page.advanced.toggleBrowserSection()
        }
    }
    VelkorSwitch {
        objectName: "advancedNodeSection"
        text: qsTr("Node management")
        checked: page.sectionSettings ? page.sectionSettings.nodeManagementEnabled : false
        onToggled: {
            checked = Qt.binding(function() { return page.sectionSettings ? page.sectionSettings.nodeManagementEnabled : false })
            page.advanced.toggleNodeManagementSection()
        }
    }

    SettingsHeading { text: qsTr("Developer features") }
    VelkorNote { Layout.fillWidth: true; text: qsTr("Turns on telemetry, automatic messages and debug logging at once.") }
    VelkorButton {
        objectName: "advancedDeveloperFeatures"
        text: qsTr("Enable developer features")
        enabled: page.advanced !== null
        onClicked: page.confirmThenClose(qsTr("Enable developer features?"),
                                         qsTr("The app will close once they are stored. Start it again to use them."),
                                         function() {
                                             page.advanced.enableDeveloperFeatures()
                                             page.tell(qsTr("Developer features could not all be stored; the switches above show what changed."), true)
                                         })
    }

    VelkorModal {
        id: confirmModal
        objectName: "advancedConfirm"
        anchors.centerIn: Overlay.overlay
        width: 440
        headerSettings.title: page.confirmTitle
        Item {
            implicitWidth: 440
            implicitHeight: confirmTextItem.implicitHeight + 40
            VelkorBaseText {
                id: confirmTextItem
                x: 24
                y: 20
                width: 392
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: page.confirmText
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.directColor1
            }
        }
        rightButtons: [
            VelkorButton {
                objectName: "advancedConfirmCancel"
                text: qsTr("Cancel")
                type: VelkorBaseButton.Type.Normal
                onClicked: {
                    page.confirmAction = null
                    confirmModal.close()
                }
            },
            VelkorButton {
                objectName: "advancedConfirmButton"
                text: qsTr("Close the app")
                type: VelkorBaseButton.Type.Danger
                onClicked: page.confirm()
            }
        ]
    }
}
