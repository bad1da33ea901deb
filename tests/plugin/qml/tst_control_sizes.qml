import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// Every control's text takes its size from the Theme's tokens: the largest
// setting grows each of them by the three pixels it adds to every token.
TestCase {
    id: testCase
    name: "ControlSizes"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component { id: button; VelkorButton { text: "Send" } }
    Component { id: largeButton; VelkorButton { text: "Send"; size: VelkorBaseButton.Size.Large } }
    Component { id: flatButton; VelkorFlatButton { text: "Cancel" } }
    Component { id: input; VelkorInput { label: "Amount"; placeholderText: "0.0" } }
    Component { id: passwordInput; VelkorPasswordInput { placeholderText: "Password" } }
    Component { id: combo; VelkorComboBox { label: "Token"; model: ["ETH", "DAI"] } }
    Component { id: checkBox; VelkorCheckBox { text: "Keep" } }
    Component { id: smallCheckBox; VelkorCheckBox { text: "Keep"; size: VelkorCheckBox.Size.Small } }
    Component { id: radio; VelkorRadioButton { text: "English" } }
    Component { id: tab; VelkorTabButton { text: "Assets" } }
    Component { id: switchTab; VelkorSwitchTabButton { text: "Assets" } }
    Component { id: listItem; VelkorListItem { title: "Account"; subTitle: "0x12" } }
    Component { id: delegate; VelkorItemDelegate { text: "Row" } }
    Component { id: menuItem; VelkorMenuItem { text: "Copy" } }
    Component { id: action; VelkorAction { text: "Copy" } }
    Component { id: progress; VelkorPasswordStrengthIndicator { strength: VelkorPasswordStrengthIndicator.Strength.Good } }

    function textItem(root, wanted) {
        var stack = [root]
        while (stack.length > 0) {
            var item = stack.shift()
            if (item !== root && item.text === wanted && item.font !== undefined)
                return item
            var children = item.contentItem && item.contentItem !== item ? [item.contentItem] : []
            for (var i = 0; i < item.children.length; ++i)
                children.push(item.children[i])
            if (item.background) children.push(item.background)
            stack = stack.concat(children)
        }
        return null
    }

    function cleanup() {
        Theme.updateFontSize(Theme.FontSizeM)
    }

    function test_textGrowsWithTheSetting_data() {
        return [
            { tag: "button", component: button, shown: "Send" },
            { tag: "large button", component: largeButton, shown: "Send" },
            { tag: "flat button", component: flatButton, shown: "Cancel" },
            { tag: "input label", component: input, shown: "Amount" },
            { tag: "input placeholder", component: input, shown: "0.0" },
            { tag: "password placeholder", component: passwordInput, shown: "Password" },
            { tag: "combo box label", component: combo, shown: "Token" },
            { tag: "combo box choice", component: combo, shown: "ETH" },
            { tag: "check label", component: checkBox, shown: "Keep" },
            { tag: "small check label", component: smallCheckBox, shown: "Keep" },
            { tag: "radio label", component: radio, shown: "English" },
            { tag: "tab", component: tab, shown: "Assets" },
            { tag: "switch tab", component: switchTab, shown: "Assets" },
            { tag: "list row title", component: listItem, shown: "Account" },
            { tag: "list row subtitle", component: listItem, shown: "0x12" },
            { tag: "item delegate", component: delegate, shown: "Row" },
            { tag: "menu item", component: menuItem, shown: "Copy" },
            { tag: "strength label", component: progress, shown: "Good" }
        ]
    }

    function test_textGrowsWithTheSetting(data) {
        var control = createTemporaryObject(data.component, testCase)
        verify(control)
        var text = textItem(control, data.shown)
        verify(text, "no text \"" + data.shown + "\" in the control")
        var medium = text.font.pixelSize
        Theme.updateFontSize(Theme.FontSizeXXL)
        compare(text.font.pixelSize, medium + 3)
        Theme.updateFontSize(Theme.FontSizeXS)
        compare(text.font.pixelSize, medium - 2)
    }

    // A menu's actions carry their font in settings of their own.
    function test_actionFontFollowsTheSetting() {
        var a = createTemporaryObject(action, testCase)
        var medium = a.fontSettings.pixelSize
        Theme.updateFontSize(Theme.FontSizeXXL)
        compare(a.fontSettings.pixelSize, medium + 3)
    }

    // A control grows with its text, so the largest size cuts none of it.
    function test_controlHeightHoldsItsText_data() {
        return [
            { tag: "button", component: button, shown: "Send" },
            { tag: "input", component: input, shown: "Amount" },
            { tag: "tab", component: tab, shown: "Assets" },
            { tag: "menu item", component: menuItem, shown: "Copy" },
            { tag: "combo box", component: combo, shown: "ETH" },
            { tag: "check box", component: checkBox, shown: "Keep" }
        ]
    }

    function test_controlHeightHoldsItsText(data) {
        Theme.updateFontSize(Theme.FontSizeXXL)
        var control = createTemporaryObject(data.component, testCase)
        var text = textItem(control, data.shown)
        verify(text)
        // Within half a pixel: heights in fractions of one sum unevenly.
        tryVerify(function() { return text.height + 0.5 >= Math.min(text.implicitHeight, text.contentHeight) },
                  1000, "the text is " + text.height + " high of " + text.implicitHeight)
        var top = text.mapToItem(control, 0, 0).y
        verify(top >= 0, "text starts above the control: " + top)
        verify(top + text.contentHeight <= control.height + 0.5,
               "text ends at " + (top + text.contentHeight) + " of " + control.height)
    }
}
