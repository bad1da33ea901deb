import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

TestCase {
    id: testCase
    name: "Pickers"
    when: windowShown
    visible: true
    width: 900
    height: 800

    Component { id: tagSelector; VelkorTagSelector { width: 448; warningText: "USER LIMIT REACHED" } }
    Component { id: listPicker; VelkorListPicker {} }
    Component { id: itemSelector; VelkorItemSelector { width: 500; placeholderText: "Example: Token" } }
    Component { id: datePicker; VelkorDatePicker { width: 300 } }
    Component { id: cropPanel; VelkorImageCropPanel { width: 300; height: 300; source: "qrc:/assets/img/icons/MANA.png" } }
    Component { id: colorSpace; VelkorColorSpace { width: 340; height: 340 } }
    Component { id: emojiCombo; VelkorEmojiAndColorComboBox { width: 300 } }

    ListModel {
        id: tokens
        ListElement { key: "VLK"; name: "Velkor"; shortName: "VLK"; symbol: ""; imageSource: ""; category: "Tokens"; selected: true }
        ListElement { key: "ETH"; name: "Ether"; shortName: "ETH"; symbol: ""; imageSource: ""; category: "Tokens"; selected: false }
        ListElement { key: "DAI"; name: "Dai"; shortName: "DAI"; symbol: ""; imageSource: ""; category: "Stable"; selected: false }
    }
    ListModel {
        id: criteria
        ListElement { text: "VLK"; imageSource: ""; isIcon: false; emoji: ""; color: ""; operator: 0 }
        ListElement { text: "ETH"; imageSource: ""; isIcon: false; emoji: ""; color: ""; operator: 1 }
    }
    ListModel {
        id: accounts
        ListElement { name: "Main"; emoji: "🚀"; color: "#4360df" }
        ListElement { name: "Savings"; emoji: ""; color: "" }
    }

    function test_tagSelectorLimitAndWarning() {
        var t = createTemporaryObject(tagSelector, testCase)
        var added = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"addMember\" }", testCase)
        added.target = t
        for (var i = 0; i < 6; ++i)
            t.insertTag("user" + i, "0x0" + i, false, "")
        compare(t.namesModel.count, 5)
        compare(added.count, 5)
        var warning = findChild(t, "tagSelectorWarning")
        verify(warning.visible)
        compare(warning.text, "5 USER LIMIT REACHED")
        // The same key twice is refused too.
        t.namesModel.remove(4)
        t.insertTag("again", "0x00", false, "")
        compare(t.namesModel.count, 4)
    }

    function test_tagSelectorReadOnlyTagsGoFirstAndStay() {
        var t = createTemporaryObject(tagSelector, testCase)
        var removed = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"removeMember\" }", testCase)
        removed.target = t
        t.insertTag("me", "0xme", true, "crown")
        t.insertTag("bob", "0xbob", false, "")
        t.insertTag("admin", "0xadmin", true, "crown")
        compare(t.namesModel.get(0).name, "admin")
        compare(t.namesModel.get(2).name, "bob")
        var edit = findChild(t, "tagSelectorInput")
        edit.forceActiveFocus()
        keyClick(Qt.Key_Backspace)
        compare(removed.count, 1)
        compare(removed.signalArguments[0][0], "0xbob")
        // Backspace in the empty field does not remove a read-only tag.
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Escape)
        compare(t.namesModel.count, 2)
        compare(removed.count, 1)
    }

    function test_tagSelectorSuggestions() {
        var contacts = createTemporaryQmlObject("import QtQuick 2.15; ListModel {}", testCase)
        contacts.append({ pubKey: "0xa", displayName: "Alice", isContact: true })
        contacts.append({ pubKey: "0xb", displayName: "Albert", isContact: true })
        contacts.append({ pubKey: "0xc", displayName: "Carol", isContact: true })
        var t = createTemporaryObject(tagSelector, testCase)
        t.insertTag("Albert", "0xb", false, "")
        t.text = "AL"
        t.sortModel(contacts)
        var list = findChild(t, "tagSelectorUserList")
        compare(list.count, 1)
        compare(list.model.get(0).displayName, "Alice")
        findChild(t, "tagSelectorInput").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(t.namesModel.count, 2)
        compare(t.text, "")
    }

    function test_listPickerSingleSelection() {
        tokens.setProperty(0, "selected", true)
        tokens.setProperty(1, "selected", false)
        var p = createTemporaryObject(listPicker, testCase, { inputList: tokens })
        var changed = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"itemPickerChanged\" }", testCase)
        changed.target = p
        compare(findChild(p, "listPickerButton").text, "VLK")
        mouseClick(findChild(p, "listPickerButton"))
        var eth = findChild(p, "listPickerItem_ETH")
        verify(eth)
        mouseClick(eth, 40, 20)
        compare(changed.count, 1)
        compare(changed.signalArguments[0][0], "ETH")
        compare(changed.signalArguments[0][1], true)
        compare(tokens.get(0).selected, false)
        compare(tokens.get(1).selected, true)
        compare(findChild(p, "listPickerButton").text, "ETH")
    }

    function test_listPickerMultiSelectionAndSearch() {
        tokens.setProperty(0, "selected", true)
        tokens.setProperty(1, "selected", false)
        var p = createTemporaryObject(listPicker, testCase, { inputList: tokens, multiSelection: true })
        mouseClick(findChild(p, "listPickerButton"))
        mouseClick(findChild(p, "listPickerItem_ETH"), 40, 20)
        compare(tokens.get(0).selected, true)
        compare(tokens.get(1).selected, true)
        compare(findChild(p, "listPickerButton").text, "VLK, ETH")
        p.searchText = "da"
        var list = findChild(p, "listPickerList")
        compare(list.count, 3)
        tryCompare(list, "count", 1)
        p.close()
        compare(p.searchText, "")
    }

    function test_itemSelectorFlipsTheOperator() {
        criteria.setProperty(1, "operator", OperatorsUtils.Operators.And)
        var s = createTemporaryObject(itemSelector, testCase, { model: criteria })
        compare(s.count, 2)
        verify(!s.placeholderItem.visible)
        var op = null
        tryVerify(function () {
            var found = []
            function walk(i) { if (i.objectName === "itemSelectorOperator" && i.visible) found.push(i); for (var k = 0; k < i.children.length; ++k) walk(i.children[k]) }
            walk(s)
            op = found[0]
            return found.length === 1
        })
        compare(op.text, "and")
        mouseClick(op)
        compare(criteria.get(1).operator, OperatorsUtils.Operators.Or)
        compare(op.text, "or")
        mouseClick(op)
        compare(criteria.get(1).operator, OperatorsUtils.Operators.And)
    }

    function test_datePickerTodayAndShortDate() {
        var p = createTemporaryObject(datePicker, testCase)
        verify(p.isTodaySelected)
        var text = findChild(p, "datePickerText")
        compare(text.text, "Today")
        // The box's paddings: 12, and 16 on the left before the text.
        compare(p.control.height, 44)
        compare(text.mapToItem(p.control, 0, 0).x + text.leftPadding, 16)
        p.selectedDate = new Date(2024, 2, 5)
        verify(!p.isTodaySelected)
        verify(/2024/.test(text.text), text.text)
        compare(text.text, LocaleUtils.formatDate(new Date(2024, 2, 5), Locale.ShortFormat))
    }

    function test_datePickerChoosesADay() {
        var p = createTemporaryObject(datePicker, testCase, { selectedDate: new Date(2024, 2, 5) })
        p.control.popup.open()
        tryCompare(p.control.popup, "opened", true)
        var day = findChild(p.control.popup.contentItem, "datePickerDay_2024_3_20")
        verify(day)
        mouseClick(day)
        compare(p.selectedDate.getDate(), 20)
        tryCompare(p.control.popup, "visible", false)
        // The month view: a title click opens it, a month shows that month.
        p.control.popup.open()
        tryCompare(p.control.popup, "opened", true)
        p.d.titleClicked()
        verify(p.d.monthSelection)
        mouseClick(findChild(p.control.popup.contentItem, "datePickerMonth_6"))
        compare(p.d.month, 6)
        verify(!p.d.monthSelection)
        p.d.step(6)
        compare(p.d.month, 0)
        compare(p.d.year, 2025)
        p.control.popup.close()
    }

    function test_colorSpacePicksHueAndSaturation() {
        var c = createTemporaryObject(colorSpace, testCase, { color: "#ff0000" })
        // A quarter turn from the top, clockwise, is the hue 0.75.
        c.pickColorFromHueGauge(340 - c.thickness / 2, 170)
        fuzzyCompare(c.color.hsvHue, 0.75, 0.01)
        c.minSaturate = 0.4
        c.pickColorFromSatValRect(0, 0)
        fuzzyCompare(c.color.hsvSaturation, 0.4, 0.01)
        fuzzyCompare(c.color.hsvValue, 1, 0.01)
        fuzzyCompare(c.mapFromRange(c.mapToRange(0.7, 0.4, 1, 100), 0.4, 1, 100), 0.7, 0.0001)
    }

    function test_cropPanelFillsTheAspect() {
        var p = createTemporaryObject(cropPanel, testCase)
        tryVerify(function () { return p.cropRect.width > 0 })
        fuzzyCompare(p.cropRect.width / p.cropRect.height, 1, 0.001)
        p.aspectRatio = 2
        fuzzyCompare(p.cropRect.width / p.cropRect.height, 2, 0.001)
    }

    function test_emojiComboShowsTheCurrentRow() {
        var c = createTemporaryObject(emojiCombo, testCase, { model: accounts })
        var current = findChild(c, "emojiColorCurrent")
        compare(current.name, "Main")
        compare(current.emoji, "🚀")
        c.currentIndex = 1
        compare(current.name, "Savings")
        compare(current.emoji, "")
    }
}
