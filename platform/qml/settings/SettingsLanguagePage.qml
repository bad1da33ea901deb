import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The language page: the installed interface languages, the current one
// marked; choosing another switches the interface at once.
ColumnLayout {
    id: page
    objectName: "settingsLanguagePage"
    spacing: 12

    property var language: null
    property string chosen: ""

    SettingsHeading { text: qsTr("Language"); large: true }
    SettingsNote { text: qsTr("The language of menus, buttons and messages of the app.") }

    ButtonGroup { id: languageGroup }
    Repeater {
        objectName: "languageRows"
        model: page.language ? page.language.model : null
        delegate: VelkorRadioButton {
            objectName: "language-" + model.locale
            ButtonGroup.group: languageGroup
            text: (model.flag !== "" ? model.flag + "  " : "") + model.native
                  + (model.native !== model.name ? " — " + model.name : "")
                  + (model.state === 2 ? "" : "  (" + qsTr("in progress") + ")")
            checked: page.language !== null && page.language.currentLanguage === model.locale
            onClicked: {
                page.chosen = model.locale
                page.language.changeLanguage(model.locale)
            }
        }
    }
    SettingsNote {
        visible: page.language !== null && page.language.model.rowCount() === 0
        text: qsTr("No other language is installed.")
    }
    SettingsNote {
        objectName: "languageMessage"
        error: page.chosen !== "" && page.language !== null && page.language.currentLanguage !== page.chosen
        text: error ? qsTr("This language could not be switched on.") : ""
    }
}
