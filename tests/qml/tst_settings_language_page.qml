import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/settings"
import "qrc:/common"

// A language's flag is drawn as the kit's picture, and only where the kit
// has the whole flag; the names line up either way.
TestCase {
    id: testCase
    name: "SettingsLanguagePage"
    when: windowShown
    visible: true
    width: 800
    height: 600

    // Filled by append: "native" cannot be a ListElement role's name.
    ListModel {
        id: languages
        Component.onCompleted: {
            append({ "locale": "de", "name": "German", "native": "Deutsch", "flag": "\u{1F1E9}\u{1F1EA}", "state": 1 })
            append({ "locale": "en", "name": "English", "native": "English",
                     "flag": "\u{1F3F4}\u{E0067}\u{E0062}\u{E0065}\u{E006E}\u{E0067}\u{E007F}", "state": 2 })
            append({ "locale": "xx", "name": "None", "native": "None", "flag": "", "state": 2 })
        }
    }
    FakeView {
        id: fakeLanguage
        of: "main/profile_section/language"
        property var model: languages
        property string currentLanguage: "en"
        function changeLanguage(locale) { currentLanguage = locale }
    }
    FakeView {
        id: fakeUtils
        of: "global/utils"
        property int restarts: 0
        notOnView: ["restarts"]
        function restartApplication() { ++restarts }
    }
    Component {
        id: pageComponent
        SettingsLanguagePage { width: 700; language: fakeLanguage }
    }
    function init() {
        fakeLanguage.currentLanguage = "en"
        fakeUtils.restarts = 0
        AppGlobals.utils = fakeUtils
    }
    function cleanup() { AppGlobals.utils = null }

    function test_flagsArePicturesWhereTheKitHasThem() {
        var page = createTemporaryObject(pageComponent, testCase)
        var rows = ["de", "en", "xx"].map(function (l) { return findChild(page, "language-" + l) })
        var flag = findChild(rows[0], "languageFlag")
        verify(flag.visible)
        tryCompare(flag, "status", Image.Ready)
        verify(String(flag.source).indexOf("1f1e9-1f1ea") >= 0, flag.source)
        verify(!findChild(rows[1], "languageFlag").visible)
        verify(!findChild(rows[2], "languageFlag").visible)
        compare(rows[0].text, "Deutsch")
        compare(rows[1].text, "English")
        compare(rows[0].contentItem.leftPadding, rows[1].contentItem.leftPadding)
        verify(flag.x + flag.width <= rows[0].contentItem.leftPadding + rows[0].contentItem.x)
    }

    // A new language is taken at the next start: the page says so at once
    // and restarts on the press; choosing the started one again says nothing.
    // The note and its button are made anew after each switch, so both come
    // from the catalogue of the language just chosen.
    function test_aChangeIsToldAndRestartsOnThePress() {
        var page = createTemporaryObject(pageComponent, testCase)
        verify(!findChild(page, "languageMessage"))
        verify(!findChild(page, "languageRestart"))
        mouseClick(findChild(page, "language-de"))
        compare(fakeLanguage.currentLanguage, "de")
        var message = findChild(page, "languageMessage")
        compare(message.text, "The new language applies after a restart.")
        var restart = findChild(page, "languageRestart")
        verify(restart.visible)
        mouseClick(restart)
        compare(fakeUtils.restarts, 1)
        mouseClick(findChild(page, "language-xx"))
        var again = findChild(page, "languageMessage")
        verify(again !== null && again !== message)
        compare(findChild(page, "languageError").text, "")
        mouseClick(findChild(page, "language-en"))
        verify(!findChild(page, "languageMessage"))
        verify(!findChild(page, "languageRestart"))
    }
}
