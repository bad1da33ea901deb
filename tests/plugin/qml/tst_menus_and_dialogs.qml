import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import QtQml.Models 2.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import VelkorQ.Popups.Dialog 0.1

TestCase {
    id: testCase
    name: "MenusAndDialogs"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    Component {
        id: disabledMenu
        VelkorMenu {
            VelkorAction { text: "One"; enabled: false }
            VelkorAction { text: "Two"; enabled: false }
            VelkorMenuSeparator {}
        }
    }
    Component {
        id: successMenu
        VelkorMenu {
            property alias item: success
            VelkorSuccessAction { id: success; text: "Copy"; successText: "Copied"; timeout: 600 }
            VelkorAction { text: "Other" }
        }
    }
    Component { id: dialog; VelkorDialog { title: "Title"; width: 400 } }
    Component { id: modal; VelkorModal { headerSettings.title: "Title"; width: 400 } }
    Component { id: chatRow; VelkorChatListItem { name: "Book club"; width: 1000 } }
    // Taller than the window: a panel, then rows under it.
    Component {
        id: tallMenu
        VelkorMenu {
            width: 300
            Control { width: 300; implicitHeight: 700; objectName: "tallPanel" }
            VelkorAction { text: "First" }
            VelkorAction { text: "Last"; objectName: "lastAction" }
        }
    }
    Item { id: menuAnchor; x: 20; y: testCase.height - 60; width: 40; height: 40 }
    Component {
        id: stackModal
        VelkorStackModal {
            stackItems: [Item {}, Item {}, Item {}]
        }
    }
    Component { id: searchPopup; VelkorSearchPopup {} }
    Component { id: colorDialog; VelkorColorDialog {} }
    Component { id: titleSubtitle; VelkorTitleSubtitle { width: 120 } }
    Component {
        id: select
        VelkorSelect {
            zeroItemsView: Text { objectName: "zeroView"; height: 40; text: "Nothing" }
            menuDelegate: VelkorMenuItem { text: model.name }
        }
    }
    ListModel { id: rows }
    ListModel { id: results }
    Component { id: locationMenu; VelkorSearchLocationMenu {} }

    function cleanup() {
        Theme.updateFontSize(Theme.FontSizeM)
    }

    function findByText(item, text) {
        if (!item) return null
        if (item.text === text && item.visible) return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findByText(item.children[i], text)
            if (found) return found
        }
        return null
    }

    function test_menuOfDisabledItemsIsEmptyAndShowsNoRows() {
        var m = createTemporaryObject(disabledMenu, testCase)
        verify(m.checkIfEmpty())
        m.popup(testCase, 0, 0)
        tryCompare(m, "opened", true)
        for (var i = 0; i < 2; ++i) {
            compare(m.itemAt(i).height, 0)
            verify(!m.itemAt(i).visible)
        }
        m.itemAt(1).enabled = true
        verify(!m.checkIfEmpty())
        compare(m.itemAt(1).height, 38)
        m.close()
    }

    function test_successActionClickedTwiceStaysSuccessfulAndOpen() {
        var m = createTemporaryObject(successMenu, testCase)
        var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"triggered\" }", testCase)
        spy.target = m.item
        m.popup(testCase, 0, 0)
        tryCompare(m, "opened", true)
        mouseClick(m.item)
        compare(m.item.success, true)
        compare(m.item.shownText, "Copied")
        compare(m.item.shownType, VelkorAction.Type.Success)
        wait(500)
        mouseClick(m.item)
        compare(spy.count, 2)
        wait(300)
        // Past the first click's time: the second click restarted it.
        compare(m.item.success, true)
        verify(m.opened)
        tryCompare(m.item, "success", false, 3000)
        verify(m.opened)
        compare(m.item.shownText, "Copy")
        m.close()
    }

    function test_dialogOrdersStandardButtons_data() {
        return [
            { tag: "save and cancel", buttons: Dialog.Save | Dialog.Cancel, expected: [["Cancel", true], ["Save", false]] },
            { tag: "default", buttons: undefined, expected: [["Cancel", true], ["OK", false]] },
            { tag: "all kinds", buttons: Dialog.Apply | Dialog.Yes | Dialog.No | Dialog.Close | Dialog.Abort | Dialog.Ok | Dialog.Retry,
              expected: [["Close", true], ["No", true], ["Retry", false], ["Yes", true], ["Apply", false]] },
        ]
    }

    function test_dialogOrdersStandardButtons(data) {
        var props = data.buttons === undefined ? {} : { standardButtons: data.buttons }
        var dlg = createTemporaryObject(dialog, testCase, props)
        var shown = dlg.d.buttons.map(function (b) { return [b[0], b[1]] })
        compare(JSON.stringify(shown), JSON.stringify(data.expected))
    }

    function test_dialogSaveAcceptsAndCancelRejects() {
        var dlg = createTemporaryObject(dialog, testCase, { standardButtons: Dialog.Save | Dialog.Cancel })
        var accepted = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"accepted\" }", testCase)
        var rejected = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"rejected\" }", testCase)
        accepted.target = dlg
        rejected.target = dlg
        dlg.open()
        tryCompare(dlg, "opened", true)
        var cancel = findByText(dlg.footer, "Cancel")
        verify(cancel)
        compare(cancel.type, VelkorBaseButton.Type.Danger)
        mouseClick(findByText(dlg.footer, "Save"))
        compare(accepted.count, 1)
        dlg.open()
        tryCompare(dlg, "opened", true)
        mouseClick(findByText(dlg.footer, "Cancel"))
        compare(rejected.count, 1)
    }

    function test_stackModalShowsNextNextFinish() {
        var m = createTemporaryObject(stackModal, testCase)
        m.open()
        tryCompare(m, "opened", true)
        compare(m.itemsCount, 3)
        var seen = []
        for (var i = 0; i < 3; ++i) {
            compare(m.rightButtons.length, 1)
            seen.push(m.rightButtons[0].text)
            verify(m.backButton.visible === (i > 0))
            if (i < 2) mouseClick(m.rightButtons[0])
        }
        compare(seen, ["Next", "Next", "Finish"])
        mouseClick(m.backButton)
        compare(m.currentIndex, 1)
        compare(m.rightButtons[0].text, "Next")
        m.currentIndex = 2
        mouseClick(m.rightButtons[0])
        tryCompare(m, "visible", false)
    }

    function test_stackModalReplacementTakesTitleAndButtons() {
        var m = createTemporaryObject(stackModal, testCase, { stackTitle: "Steps" })
        m.open()
        tryCompare(m, "opened", true)
        compare(m.headerSettings.title, "Steps")
        var replacement = Qt.createComponent("data/Replacement.qml")
        m.replace(replacement)
        compare(m.headerSettings.title, "Replaced")
        compare(m.rightButtons.length, 0)
        verify(m.backButton.visible)
        m.replace(null)
        compare(m.headerSettings.title, "Steps")
        compare(m.rightButtons[0].text, "Next")
    }

    function test_searchPopupIsShortUntilTextIsTyped() {
        var p = createTemporaryObject(searchPopup, testCase)
        p.open()
        tryCompare(p, "opened", true)
        compare(p.height, 122)
        var edit = findChild(p.contentItem, "searchPopupSearchInput")
        verify(edit)
        tryVerify(function () { return edit.activeFocus })
        keyClick(Qt.Key_A)
        compare(p.searchText, "a")
        compare(p.height, 560)
        verify(findByText(p.contentItem, "No results"))
        p.close()
        tryCompare(p, "opened", false)
        compare(p.searchText, "")
        compare(p.height, 122)
    }

    function test_searchPopupSelection() {
        var p = createTemporaryObject(searchPopup, testCase)
        p.open()
        tryCompare(p, "opened", true)
        compare(p.d.text, "Anywhere")
        compare(findChild(p.contentItem, "searchModalResetSearchButton").visible, false)
        p.setSearchSelection("Community", "general", "", false, "", "red", false, 0, "")
        verify(findChild(p.contentItem, "searchModalResetSearchButton").visible)
        compare(p.d.secondaryText, "general")
        p.resetSearchSelection()
        compare(p.d.text, "Anywhere")
        compare(p.d.iconColor, Qt.rgba(0, 0, 0, 0))
    }

    // A found message reads as its words, with what was searched for marked.
    function test_searchRowsShowTextNotMarkup_data() {
        return [
            { tag: "styles", content: "<p>Hi Bob, <strong>bold</strong> and <code>code</code></p>", term: "bold",
              words: "Hi Bob, bold and code" },
            { tag: "signs", content: "<p>2 &gt; 1 and a-&gt;b, 3 &lt; 4 &amp; done; &quot;quoted&quot;</p>", term: "done",
              words: "2 > 1 and a->b, 3 < 4 & done; \"quoted\"" }
        ]
    }
    function test_searchRowsShowTextNotMarkup(data) {
        results.clear()
        results.append({ itemId: "m1", titleId: "k1", title: "Alice", content: data.content, time: "0",
                         image: "", isUserIcon: true, colorId: 1, color: "red", colorHash: "",
                         badgePrimaryText: "Chat", badgeSecondaryText: "", badgeImage: "",
                         badgeIsLetterIdenticon: false, badgeIconColor: "red", sectionName: "Messages" })
        var p = createTemporaryObject(searchPopup, testCase, { searchResults: results })
        p.open()
        tryCompare(p, "opened", true)
        p.searchText = data.term
        var list = findChild(p.contentItem, "searchResultListView")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        var subtitle = list.itemAtIndex(0).velkorListItemSubTitle
        compare(subtitle.textFormat, Text.StyledText)
        compare(subtitle.text.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                .replace(/&quot;/g, "\"").replace(/&amp;/g, "&"), data.words)
        verify(subtitle.text.indexOf("<b>") >= 0)
        verify(subtitle.text.indexOf("strong") < 0 && subtitle.text.indexOf("<p>") < 0)
        p.close()
    }

    // The place searched in names a personal chat by itself and a channel
    // after its community, as the menu and the popup's first choice both do.
    function test_searchLocationNamesThePlace_data() {
        return [
            { tag: "one-to-one chat", location: { title: "Chat", value: "me" },
              item: { text: "Bob", value: "c1", isUserIcon: true, colorId: 2, colorHash: "[[1,2]]" },
              text: "Bob", secondary: "" },
            { tag: "channel", location: { title: "Book club", value: "cc", iconColor: "red" },
              item: { text: "general", value: "cc-general" },
              text: "Book club", secondary: "general" }
        ]
    }
    function test_searchLocationNamesThePlace(data) {
        var p = createTemporaryObject(searchPopup, testCase)
        var menu = createTemporaryObject(locationMenu, testCase)
        menu.setSearchSelection.connect(p.setSearchSelection)
        menu.selectSubItem(data.location, data.item)
        compare(p.d.text, data.text)
        compare(p.d.secondaryText, data.secondary)
    }

    function test_colorDialogRefusesAShortHex() {
        var dlg = createTemporaryObject(colorDialog, testCase, { color: "#4360df" })
        dlg.open()
        tryCompare(dlg, "opened", true)
        var hex = findChild(dlg.contentItem, "colorDialogHexInput")
        compare(hex.text, "#4360df")
        hex.text = "#12"
        verify(!hex.valid)
        verify(Qt.colorEqual(dlg.color, "#4360df"))
        verify(findByText(dlg.contentItem, "This is not a valid colour"))
        hex.text = "#123"
        verify(hex.valid)
        verify(Qt.colorEqual(dlg.color, "#112233"))
        dlg.close()
    }

    function test_colorDialogHeadsItsPreviewAndWritesTheCallersTextOnTheBar() {
        var dlg = createTemporaryObject(colorDialog, testCase, { previewText: "Bob's channel" })
        dlg.open()
        tryCompare(dlg, "opened", true)
        var bar = findByText(dlg.contentItem, "Bob's channel")
        verify(bar)
        compare(bar.color, Theme.palette.white)
        verify(findByText(dlg.contentItem, "Preview"))
        dlg.close()
    }

    Component {
        id: headerActions
        VelkorHeaderActions {
            customButtons: ObjectModel {
                VelkorFlatRoundButton { objectName: "customAction"; icon.name: "edit" }
            }
        }
    }
    function test_headerActionsGiveACallersButtonTheirOwnSize() {
        var actions = createTemporaryObject(headerActions, testCase)
        var custom = findChild(actions, "customAction")
        verify(custom)
        compare(custom.width, 32)
        compare(custom.height, 32)
        compare(custom.icon.width, 20)
        compare(actions.closeButton.width, 32)
    }

    function test_selectShowsZeroViewOnlyForAnEmptyModel() {
        rows.clear()
        var s = createTemporaryObject(select, testCase, { model: rows })
        mouseClick(s.select)
        tryCompare(s.selectMenu, "opened", true)
        var zero = s.selectMenu.itemAt(0)
        compare(zero.height, 40)
        verify(zero.visible)
        rows.append({ name: "First" })
        compare(s.selectMenu.count, 2)
        compare(zero.height, 0)
        verify(!zero.visible)
        compare(s.selectMenu.itemAt(1).text, "First")
        mouseClick(s.select)
        tryCompare(s.selectMenu, "opened", false)
    }

    // A row behind an open modal neither lights up nor shows its tooltip:
    // the dialog takes the mouse, hover too, and gives it back once closed.
    function test_aModalTakesTheMouseFromTheRowsBehind_data() {
        return [
            { tag: "dialog", component: dialog },
            { tag: "modal", component: modal }
        ]
    }
    function test_aModalTakesTheMouseFromTheRowsBehind(data) {
        var row = createTemporaryObject(chatRow, testCase)
        var popup = createTemporaryObject(data.component, testCase)
        mouseMove(testCase, 500, 790)
        popup.open()
        tryCompare(popup, "opened", true)
        mouseMove(row, 20, row.height / 2)
        mouseMove(row, 30, row.height / 2)
        verify(!row.sensor.containsMouse, "the row behind the modal lights up")
        var inside = popup.contentItem.mapToItem(testCase, popup.contentItem.width / 2, 1)
        mouseMove(testCase, inside.x, inside.y)
        verify(!row.sensor.containsMouse)

        popup.close()
        tryCompare(popup, "visible", false)
        mouseMove(row, 40, row.height / 2)
        mouseMove(row, 50, row.height / 2)
        verify(row.sensor.containsMouse, "the row has the mouse again once the modal is closed")
    }

    // A menu taller than the window is held inside it and scrolls to its
    // last row with a bar that says so, also where it opens upwards from a
    // button at the bottom and at the largest text size.
    function test_aTallMenuFitsTheWindow() {
        Theme.updateFontSize(Theme.FontSizeXXL)
        var m = createTemporaryObject(tallMenu, testCase)
        m.popup(menuAnchor, menuAnchor.width + 4, -m.height + menuAnchor.height)
        tryCompare(m, "opened", true)
        var top = m.background.mapToItem(testCase, 0, 0).y
        verify(top >= 0, "the menu starts above the window: " + top)
        verify(top + m.background.height <= testCase.height,
               "the menu ends below the window: " + (top + m.background.height) + " of " + testCase.height)
        var list = m.contentItem
        verify(list.interactive, "a cut menu scrolls")
        var bar = list.ScrollBar.vertical
        tryVerify(function() { return bar.visible && bar.contentItem.opacity === 1 }, 1000,
                  "a cut menu shows that it scrolls")
        list.positionViewAtEnd()
        var last = findByText(list.contentItem, "Last")
        verify(last)
        var lastBottom = last.mapToItem(testCase, 0, last.height).y
        verify(lastBottom <= top + m.background.height, "the last row cannot be reached: " + lastBottom)
        m.close()
    }

    // A dialog's heading: the title cut in the middle, the subtitle shown
    // only when there is one.
    function test_titleSubtitleShowsASubtitleOnlyWhenThereIsOne_data() {
        return [
            { tag: "no subtitle", subtitle: "", shown: false },
            { tag: "a subtitle", subtitle: "Choose an account", shown: true }
        ]
    }
    function test_titleSubtitleShowsASubtitleOnlyWhenThereIsOne(data) {
        var heading = createTemporaryObject(titleSubtitle, testCase,
                                            { title: "A title far too long for its room", subtitle: data.subtitle })
        var texts = heading.children
        compare(texts[0].elide, Text.ElideMiddle)
        compare(texts[1].visible, data.shown)
    }
}
