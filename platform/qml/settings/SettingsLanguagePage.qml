import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"
import "LanguageAtStart.js" as LanguageAtStart

// The language page: the installed interface languages (each shipped
// catalogue translates every text), the current one marked. Choosing
// another stores it; the screens take it at the next start, so the page
// says so and offers to restart now. Below, the text size of every screen,
// kept in the profile's settings.
ColumnLayout {
    id: page
    objectName: "settingsLanguagePage"
    spacing: 12

    required property QtObject language
    property string chosen: ""
    // The language the screens were started in: what they still show.
    property string startedIn: ""
    readonly property QtObject utils: AppGlobals.utils
    readonly property bool failed: chosen !== "" && language !== null && language.currentLanguage !== chosen
    readonly property bool pending: !failed && language !== null && startedIn !== ""
                                    && language.currentLanguage !== startedIn
    onLanguageChanged: if (language) startedIn = LanguageAtStart.remember(language.currentLanguage)
    Component.onCompleted: if (language) startedIn = LanguageAtStart.remember(language.currentLanguage)
    readonly property QtObject settings: AppGlobals.localAccountSensitiveSettings
    readonly property var textSizes: [qsTr("Smallest"), qsTr("Small"), qsTr("Medium"), qsTr("Large"), qsTr("Larger"),
                                      qsTr("Largest")]

    SettingsHeading { text: qsTr("Language"); large: true }
    VelkorNote { Layout.fillWidth: true; text: qsTr("The language of menus, buttons and messages of the app.") }

    // The kit's picture of a flag, or "" where it has none for the whole
    // sequence (it has the black flag but not England's).
    function flagPicture(flag) {
        if (flag === "")
            return ""
        return Emoji.iconId(flag) === Emoji.toCodePoint(flag) ? Emoji.iconSource(flag) : ""
    }

    ButtonGroup { id: languageGroup }
    Repeater {
        objectName: "languageRows"
        model: page.language ? page.language.model : null
        delegate: VelkorRadioButton {
            id: choice
            objectName: "language-" + model.locale
            ButtonGroup.group: languageGroup
            // The flag is drawn as a picture between the mark and the name:
            // as text it is a letter pair or a tag sequence, which a desktop
            // without a colour emoji font shows as boxes. Every row keeps its
            // place, so the names line up.
            spacing: 36
            // Each language by its own name, as a speaker of it looks for it.
            text: model.native
            checked: page.language !== null && page.language.currentLanguage === model.locale
            onClicked: {
                page.chosen = model.locale
                page.language.changeLanguage(model.locale)
            }
            Image {
                objectName: "languageFlag"
                x: choice.leftPadding + choice.indicator.width + 8
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize: Qt.size(40, 40)
                source: page.flagPicture(model.flag)
                visible: source != ""
            }
        }
    }
    VelkorNote {
        Layout.fillWidth: true
        visible: page.language !== null && page.language.model.rowCount() === 0
        text: qsTr("No other language is installed.")
    }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "languageError"
        kind: VelkorNote.Kind.Error
        text: page.failed ? qsTr("This language could not be switched on.") : ""
    }
    // Made anew after each switch, so that the note and its button read in
    // the language just chosen (its catalogue is the one installed now)
    // rather than one each.
    Repeater {
        model: page.pending ? [page.language.currentLanguage] : []
        delegate: ColumnLayout {
            Layout.fillWidth: true
            spacing: page.spacing
            VelkorNote {
                Layout.fillWidth: true
                objectName: "languageMessage"
                text: qsTr("The new language applies after a restart.")
            }
            VelkorButton {
                objectName: "languageRestart"
                visible: page.utils !== null
                text: qsTr("Restart now")
                type: VelkorBaseButton.Type.Primary
                onClicked: page.utils.restartApplication()
            }
        }
    }

    SettingsHeading { text: qsTr("Text size") }
    VelkorNote { Layout.fillWidth: true; text: qsTr("The size of the text on every screen.") }
    ButtonGroup { id: sizeGroup }
    Flow {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: page.textSizes
            delegate: VelkorRadioButton {
                objectName: "textSize-" + index
                ButtonGroup.group: sizeGroup
                text: modelData
                checked: page.settings !== null && page.settings.fontSize === index
                onClicked: if (page.settings) page.settings.fontSize = index
            }
        }
    }
}
