.pragma library
// The six reactions by number, 1 to 6: their icons and names.

var icons = ["reaction-heart", "reaction-thumbs-up", "reaction-thumbs-down",
             "reaction-laugh", "reaction-sad", "reaction-angry"]

// The names by number, "" at 0.
function names() {
    return ["", qsTr("Love"), qsTr("Thumbs up"), qsTr("Thumbs down"), qsTr("Laugh"), qsTr("Sad"), qsTr("Angry")]
}
