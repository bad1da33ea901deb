import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// The form that creates a community: name, description, colour, tags, how
// people join, and a logo and banner from image files. What is missing is
// said in words beside the field; the form waits, with a spinner, until the
// new community is listed.
VelkorModal {
    id: form
    objectName: "createCommunityForm"

    property QtObject portalModule: null
    readonly property var colours: ["#4360df", "#887af9", "#d37ef4", "#51d0f0", "#26a69a",
                                    "#7cda00", "#eab700", "#fa6565"]
    // The tags as the community carries them; each is shown in the user's language.
    readonly property var tagChoices: [QT_TR_NOOP("Art"), QT_TR_NOOP("Chat"), QT_TR_NOOP("Gaming"),
                                       QT_TR_NOOP("Music"), QT_TR_NOOP("News"), QT_TR_NOOP("Tech")]
    property string colour: colours[0]
    property var tags: []
    property bool submitted: false
    property bool waiting: false
    property string waitingFor: ""
    property string failure: ""
    readonly property string nameError: nameField.text.trim() === "" ? qsTr("Give the community a name.")
                                      : nameField.text.trim().length > 30 ? qsTr("The name is longer than 30 characters.")
                                      : ""
    readonly property string descriptionError: descriptionField.text.trim() === ""
                                             ? qsTr("Say in a line what the community is about.") : ""
    readonly property bool valid: nameError === "" && descriptionError === ""

    function toggleTag(tag) {
        var next = tags.slice()
        var at = next.indexOf(tag)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(tag)
        tags = next
    }
    function localPath(text) {
        var path = text.trim()
        return path === "" || path.indexOf("file://") === 0 ? path : "file://" + path
    }
    // The fields scroll: what a press tells is brought into view, the
    // errors at the top, the progress and the failure at the bottom.
    function showTop() { fields.contentY = 0 }
    function showBottom() { fields.contentY = Math.max(0, fields.contentHeight - fields.height) }
    onWaitingChanged: if (waiting) Qt.callLater(showBottom)
    onFailureChanged: if (failure !== "") Qt.callLater(showBottom)
    function submit() {
        submitted = true
        if (!valid)
            showTop()
        if (!valid || !portalModule)
            return false
        var banner = JSON.stringify({"imagePath": localPath(bannerField.text),
                                     "cropRect": {"x": 0, "y": 0, "width": 0, "height": 0}})
        waitingFor = nameField.text.trim()
        waiting = true
        failure = ""
        giveUp.restart()
        portalModule.createCommunity(nameField.text.trim(), descriptionField.text.trim(),
                                     introField.text.trim(), outroField.text.trim(),
                                     requestAccess.checked ? 3 : 1, colour, JSON.stringify(tags),
                                     localPath(logoField.text), 0, 0, 0, 0, false, false, banner)
        return true
    }

    anchors.centerIn: Overlay.overlay
    width: 560
    headerSettings.title: qsTr("Create a community")
    onOpened: {
        submitted = false
        waiting = false
        showTop()
    }

    // The service answers a failed creation with nothing: stop waiting.
    Timer {
        id: giveUp
        interval: 20000
        onTriggered: {
            if (!form.waiting)
                return
            form.waiting = false
            form.failure = qsTr("The community could not be created. Check the image files and try again.")
        }
    }

    Connections {
        target: form.portalModule
        ignoreUnknownSignals: true
        // The new community is listed: the form is done.
        function onCommunityAdded(communityId) {
            if (!form.waiting)
                return
            var details = form.portalModule.getCommunityDetails(communityId)
            if (details !== "" && JSON.parse(details).name === form.waitingFor) {
                form.waiting = false
                form.close()
                nameField.text = ""
                descriptionField.text = ""
                introField.text = ""
                outroField.text = ""
                logoField.text = ""
                bannerField.text = ""
                form.tags = []
            }
        }
    }

    Item {
        // What the window leaves for the fields: its height less the dialog's
        // margins, header and buttons. The popup itself shrinks to fit, but
        // not its content: the fields scroll inside this height instead of
        // running under the buttons.
        readonly property real room: Overlay.overlay
                                      ? Overlay.overlay.height - form.topMargin - form.bottomMargin
                                        - form.topPadding - form.bottomPadding
                                      : 600
        implicitWidth: 560
        // The column's height, not its implicit height: a layout works that
        // out anew when it is read after a change, and announces it then,
        // so this binding would see its own reading change it.
        implicitHeight: Math.max(120, Math.min(createColumn.height + 32, 600, room))
        height: implicitHeight
        Flickable {
            id: fields
            objectName: "createFormFields"
            anchors.fill: parent
            contentHeight: createColumn.height + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: VelkorScrollBar {
                policy: fields.contentHeight > fields.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            ColumnLayout {
                id: createColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                y: 16
                spacing: 6

                VelkorBaseText { text: qsTr("Name"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: nameField
                    objectName: "communityNameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("A name for your community")
                }
                VelkorBaseText {
                    objectName: "nameError"
                    visible: form.submitted && form.nameError !== ""
                    text: form.nameError
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.dangerColor1
                }
                VelkorBaseText { text: qsTr("Description"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: descriptionField
                    objectName: "communityDescriptionField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("What your community is about")
                }
                VelkorBaseText {
                    objectName: "descriptionError"
                    visible: form.submitted && form.descriptionError !== ""
                    text: form.descriptionError
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.dangerColor1
                }
                VelkorBaseText { text: qsTr("Welcome message (optional)"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: introField
                    objectName: "communityIntroField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Shown to people who join")
                }
                VelkorBaseText { text: qsTr("Goodbye message (optional)"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: outroField
                    Layout.fillWidth: true
                    placeholderText: qsTr("Shown to people who leave")
                }

                VelkorBaseText { text: qsTr("Colour"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorColorSelectorGrid {
                    objectName: "communityColours"
                    model: form.colours
                    columns: form.colours.length
                    diameter: 28
                    selectorDiameter: 12
                    selectedColorIndex: form.colours.indexOf(form.colour)
                    onColorSelected: form.colour = form.colours[selectedColorIndex]
                }

                VelkorBaseText { text: qsTr("Tags"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        model: form.tagChoices
                        delegate: VelkorButton {
                            text: qsTr(modelData)
                            size: VelkorBaseButton.Size.Small
                            type: form.tags.indexOf(modelData) >= 0 ? VelkorBaseButton.Type.Primary
                                                                     : VelkorBaseButton.Type.Normal
                            onClicked: form.toggleTag(modelData)
                        }
                    }
                }

                VelkorCheckBox {
                    id: requestAccess
                    objectName: "requestAccessCheck"
                    checked: true
                    text: qsTr("People ask to join and an admin accepts them")
                }

                VelkorBaseText { text: qsTr("Logo (an image file, optional)"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: logoField
                    objectName: "logoField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("/path/to/logo.png")
                }
                VelkorBaseText { text: qsTr("Banner (an image file, optional)"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: bannerField
                    objectName: "bannerField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("/path/to/banner.png")
                }

                VelkorBaseText {
                    objectName: "createFailure"
                    visible: form.failure !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: form.failure
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.dangerColor1
                }
                RowLayout {
                    visible: form.waiting
                    spacing: 8
                    VelkorLoadingIndicator {}
                    VelkorBaseText {
                        objectName: "creatingLabel"
                        text: qsTr("Creating the community…")
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                }
            }
        }
    }

    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: form.close()
        },
        VelkorButton {
            objectName: "createConfirmButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Create")
            enabled: !form.waiting
            onClicked: form.submit()
        }
    ]
}
