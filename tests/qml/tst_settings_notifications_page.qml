import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "../../platform/qml/settings"

// Each exception's rules stay within the page at the narrow widths and the
// largest text, and a level chosen is saved with the row's other rules.
TestCase {
    id: testCase
    name: "SettingsNotificationsPage"
    when: windowShown
    visible: true
    width: 1000
    height: 600

    ListModel {
        id: exemptions
        ListElement {
            itemId: "0x04ben"; name: "Ben Stone"; type: 1; customized: false; muteAllMessages: false
            personalMentions: "SendAlerts"; globalMentions: "DeliverQuietly"; otherMessages: "TurnOff"
        }
    }
    FakeView {
        id: fakeNotifications
        of: "main/profile_section/notifications"
        notOnView: ["saved"]
        property var exemptionsModel: exemptions
        property var saved: []
        function saveExemptions(itemId, mute, personal, global, other) { saved.push([itemId, mute, personal, global, other]) }
        function sendTestNotification(title, message) {}
    }
    Component {
        id: pageComponent
        SettingsNotificationsPage { notifications: fakeNotifications }
    }
    function cleanup() { Theme.updateFontSize(Theme.FontSizeM) }

    function test_eachRuleStaysWithinThePage_data() {
        return [{ tag: "the settings page at 1024x768", width: 690, size: Theme.FontSizeM },
                { tag: "960x640, largest text", width: 626, size: Theme.FontSizeXXL }]
    }
    function test_eachRuleStaysWithinThePage(data) {
        Theme.updateFontSize(data.size)
        var page = createTemporaryObject(pageComponent, testCase, { width: data.width })
        var row = findChild(page, "exemption-0x04ben")
        verify(row)
        tryVerify(function () { return row.width > 0 && row.width <= data.width })
        for (var name of ["muteAllSwitch", "personalMentionsLevel", "globalMentionsLevel", "otherMessagesLevel"]) {
            var item = findChild(row, name)
            verify(item && item.visible, name)
            var right = item.mapToItem(row, item.width, 0).x
            verify(right <= row.width, name + " ends at " + right + " in a row " + row.width + " wide")
        }
    }

    function test_aChosenLevelIsSavedWithTheOtherRules() {
        fakeNotifications.saved = []
        var page = createTemporaryObject(pageComponent, testCase, { width: 690 })
        var global = findChild(page, "globalMentionsLevel")
        compare(global.currentText, "Quietly")
        global.activated(2)
        compare(fakeNotifications.saved, [["0x04ben", false, "SendAlerts", "TurnOff", "TurnOff"]])
    }
}
