import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

import "qrc:/common"

// Choosing another length of phrase keeps the words typed so far in their
// boxes; a shorter choice keeps those that still have a box.
TestCase {
    id: testCase
    name: "SeedPhraseGrid"
    when: windowShown
    visible: true
    width: 800
    height: 700

    Component {
        id: gridComponent
        SeedPhraseGrid {}
    }

    function findNamed(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function countTab(grid, count) {
        var bar = findNamed(grid, "seedWordCount")
        verify(bar !== null)
        for (var i = 0; i < bar.count; ++i) {
            var button = bar.itemAt(i)
            if (button.text === count + " words")
                return button
        }
        return null
    }

    function test_anotherLengthKeepsTheWordsTyped_data() {
        return [
            { tag: "12 to 24", typed: "abandon ability able", to: 24, kept: "abandon ability able" },
            { tag: "12 to 18 with a gap", typed: "abandon  able", to: 18, kept: "abandon  able" },
            { tag: "24 to 12", from: 24,
              typed: "abandon ability able about above absent absorb abstract absurd abuse access accident account",
              to: 12, kept: "abandon ability able about above absent absorb abstract absurd abuse access accident" },
        ]
    }

    function test_anotherLengthKeepsTheWordsTyped(data) {
        var grid = createTemporaryObject(gridComponent, testCase)
        verify(grid !== null)
        if (data.from !== undefined)
            mouseClick(countTab(grid, data.from))
        var words = data.typed.split(" ")
        for (var i = 0; i < words.length; ++i)
            findNamed(grid, "seedWord" + (i + 1)).text = words[i]
        compare(grid.text, data.typed)

        mouseClick(countTab(grid, data.to))
        compare(grid.wordCount, data.to)
        compare(grid.text, data.kept)
        compare(findNamed(grid, "seedWord1").text, "abandon")
    }
}
