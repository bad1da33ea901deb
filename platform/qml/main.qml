import VelkorQ 0.1
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "common"
import "startup"

// The app's window: the startup screens of the startup view's current state
// until the main module is published, then the shell. While the stored
// profiles cannot be read it shows why, and nothing else.
VelkorWindow {
    id: rootWindow
    objectName: "mainWindow"
    width: 1024
    height: 768
    // The smallest window the screens are laid out for: 960 by 640 of the
    // screen's pixels. A scale below 1.25 only follows the screen's density
    // (100 dots per inch give 1.04) and asks for no more than that.
    readonly property real densityScale: Screen.devicePixelRatio < 1.25 ? Screen.devicePixelRatio : 1
    minimumWidth: Math.round(960 / densityScale)
    minimumHeight: Math.round(640 / densityScale)
    visible: true
    title: qsTr("Velkor")
    color: Theme.palette.velkorAppLayout.backgroundColor

    // The screens below still say mainWindow.
    property alias mainWindow: rootWindow
    readonly property ThemePalette lightTheme: VelkorLightTheme {}
    readonly property ThemePalette darkTheme: VelkorDarkTheme {}

    // The startup view while it exists; it goes once the main module took
    // over. The window is the one reader of the names the app publishes in
    // the QML context: it hands each screen the views it uses.
    readonly property QtObject startup: startupModule || null
    readonly property QtObject stateWrapper: startup ? startup.currentStartupState : null
    property int appState: startup ? startup.appState : (mainReached ? 2 : 0)
    property bool mainReached: false
    // Set when the stored profiles cannot be read: then no screen is offered,
    // since onboarding would write over the store they are in.
    readonly property string profilesError: startup && startup.profilesError ? startup.profilesError : ""
    property string themeName: "light"
    // The shared smart-card popup's view while the startup module holds one.
    property QtObject cardPopup: null

    // The profile's text size once its settings are published: every
    // screen's sizes follow it through the Theme.
    readonly property int fontSize: AppGlobals.localAccountSensitiveSettings
                                    ? AppGlobals.localAccountSensitiveSettings.fontSize : Theme.FontSizeM
    onFontSizeChanged: Theme.updateFontSize(fontSize)

    // The process-wide objects for every screen: two are published before
    // this file loads, two after login.
    Binding { target: AppGlobals; property: "utils"; value: globalUtils }
    Binding { target: AppGlobals; property: "localAccountSettings"; value: localAccountSettings }
    Binding {
        target: AppGlobals
        property: "userProfile"
        value: typeof userProfile !== "undefined" ? userProfile : null
    }
    Binding {
        target: AppGlobals
        property: "localAccountSensitiveSettings"
        value: typeof localAccountSensitiveSettings !== "undefined" ? localAccountSensitiveSettings : null
    }

    function changeThemeFromOutside() {
        themeName = themeName === "light" ? "dark" : "light"
        Theme.setTheme(themeName === "light" ? lightTheme : darkTheme)
    }

    Connections {
        target: mainWindow.startup
        ignoreUnknownSignals: true
        function onAppStateChanged(state) { if (state === 2) mainWindow.mainReached = true }
        function onDisplayMondrelSharedModuleFlow() {
            mainWindow.cardPopup = mainWindow.startup.mondrelSharedModule
            cardPopupLoader.active = true
            cardPopupLoader.item.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            mainWindow.cardPopup = null
            if (cardPopupLoader.item)
                cardPopupLoader.item.close()
        }
    }

    // The startup screens' smart-card popup (the factory reset), made at the
    // first card flow: the first screen has no use for it.
    Loader {
        id: cardPopupLoader
        active: false
        source: "mondrel/MondrelPopup.qml"
        onLoaded: item.flow = Qt.binding(function() { return mainWindow.cardPopup })
    }

    // Everything the window shows, under one item.
    Item {
        id: pageItem
        objectName: "windowPage"
        anchors.fill: parent

        ToolBar {
            id: headerBar
            width: parent.width
            height: 64
            z: 1
            background: Rectangle {
                color: Theme.palette.velkorAppNavBar.backgroundColor
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12
                VelkorBackButton {
                    objectName: "backButton"
                    visible: mainWindow.stateWrapper ? mainWindow.stateWrapper.displayBackButton : false
                    onClicked: startupPage.act("back")
                }
                VelkorIcon {
                    width: 28
                    height: 28
                    icon: "qrc:/assets/img/velkor-logo-icon.svg"
                }
                VelkorBaseText {
                    text: qsTr("Velkor")
                    font.pixelSize: Theme.headingFontSize
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                VelkorBaseText {
                    objectName: "stateLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                    text: mainWindow.profilesError !== "" ? qsTr("Your profiles could not be read") : ""
                    elide: Text.ElideRight
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.palette.velkorAppLayout.backgroundColor
        }

        // Loading and re-encryption replace the screens; the shell replaces
        // them once the main module is published.
        Column {
            anchors.centerIn: parent
            spacing: 16
            visible: mainWindow.appState !== 0 && !shellLoader.active
            VelkorLoadingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 32
                color: Theme.palette.primaryColor1
                visible: mainWindow.appState === 1 || mainWindow.appState === 3
            }
            VelkorBaseText {
                objectName: "stageLabel"
                font.pixelSize: Theme.largeTitleFontSize
                color: Theme.palette.directColor1
                textFormat: Text.PlainText
                // A login stays on its login state until the profile is
                // open; a new profile's setup does not.
                text: mainWindow.appState === 1
                      ? (mainWindow.stateWrapper && String(mainWindow.stateWrapper.stateType).indexOf("Login") === 0
                         ? qsTr("Logging in…") : qsTr("Loading your profile…"))
                    : mainWindow.appState === 3 ? qsTr("Re-encrypting the database…")
                    : qsTr("Opening Velkor…")
            }
        }

        // The main module is published after login, with every view it
        // loads: until then the name is not there.
        Loader {
            id: shellLoader
            objectName: "shellLoader"
            anchors.fill: parent
            anchors.topMargin: headerBar.height
            active: mainWindow.appState === 2 && typeof mainModule !== "undefined" && mainModule !== null
            function load() {
                if (active && source.toString() === "")
                    setSource("qrc:///shell/MainShell.qml", { modules: shellModules.createObject(shellLoader) })
            }
            onActiveChanged: load()
            Component.onCompleted: load()
        }
        Component {
            id: shellModules
            PublishedModules {}
        }

        // In place of every screen when the profiles cannot be read: the reason,
        // and nothing that could write to the data folder.
        // A plain column: the wrapped texts' heights follow its width, which
        // a layout would recompute in a loop.
        Column {
            objectName: "profilesErrorPanel"
            anchors.centerIn: parent
            width: Math.min(parent.width - 80, 640)
            spacing: 16
            visible: mainWindow.appState === 0 && mainWindow.profilesError !== ""
            VelkorBaseText {
                text: qsTr("Velkor cannot open your profiles")
                font.pixelSize: Theme.largeTitleFontSize
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                objectName: "profilesErrorText"
                text: mainWindow.profilesError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.dangerColor1
                width: parent.width
            }
            VelkorBaseText {
                text: qsTr("Velkor has changed nothing in your data folder. Quit, and restore the folder from a backup before you start Velkor again.")
                wrapMode: Text.Wrap
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
                width: parent.width
            }
            VelkorButton {
                objectName: "quitButton"
                text: qsTr("Quit")
                onClicked: Qt.quit()
            }
        }

        StartupPage {
            id: startupPage
            anchors.fill: parent
            anchors.topMargin: headerBar.height
            visible: mainWindow.appState === 0 && mainWindow.startup !== null && mainWindow.profilesError === ""
            startup: mainWindow.startup
        }
    }
}
