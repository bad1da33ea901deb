import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.folderlistmodel 2.12
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// Makes a community of a Discord export, in four steps: the export's files
// (every .json file of a folder; a file the backend cannot use says why),
// the channels to take, the new community's name, and the import itself
// with each task's progress, a cancel, and the outcome in words.
VelkorModal {
    id: wizard
    objectName: "discordImportWizard"

    property var portalModule: null
    readonly property var files: portalModule ? portalModule.discordFileList : null
    readonly property var categories: portalModule ? portalModule.discordCategories : null
    readonly property var channels: portalModule ? portalModule.discordChannels : null
    readonly property var tasks: portalModule ? portalModule.discordImportTasks : null
    readonly property bool extracting: portalModule ? portalModule.discordDataExtractionInProgress : false
    readonly property bool importing: portalModule ? portalModule.discordImportInProgress : false
    readonly property int percent: portalModule ? portalModule.discordImportProgress : 0

    // 0 files, 1 channels, 2 the community, 3 the import.
    property int step: 0
    property string folderMessage: ""
    property bool listing: false
    property bool checked: false
    property bool started: false
    property string importedName: ""
    property string importedId: ""
    readonly property var colours: ["#4360df", "#887af9", "#d37ef4", "#51d0f0", "#26a69a", "#eab700"]
    property string colour: colours[0]
    readonly property string nameError: nameField.text.trim() === "" ? "Give the community a name."
                                      : nameField.text.trim().length > 30 ? "The name is longer than 30 characters."
                                      : ""
    readonly property string descriptionError: descriptionField.text.trim() === ""
                                             ? "Say in a line what the community is about." : ""
    property bool submitted: false
    readonly property string checkSummary: {
        var found = channels ? channels.count : 0
        var bad = portalModule ? portalModule.discordImportErrorsCount : 0
        return (found === 0 ? "No channel can be imported from these files."
                            : "Found " + (found === 1 ? "1 channel" : found + " channels") + ".")
               + (bad > 0 ? " " + (bad === 1 ? "1 file has" : bad + " files have") + " a problem, shown above." : "")
    }
    readonly property string outcome: {
        if (!started || importing)
            return ""
        if (portalModule && portalModule.discordImportCancelled)
            return "The import was cancelled."
        if (portalModule && portalModule.discordImportProgressStopped)
            return "The import stopped: " + (portalModule.discordImportErrorsCount === 1
                                             ? "1 error" : portalModule.discordImportErrorsCount + " errors")
                   + ". See the tasks below."
        var warnings = portalModule ? portalModule.discordImportWarningsCount : 0
        return "\u201c" + importedName + "\u201d was imported"
               + (warnings > 0 ? ", with " + (warnings === 1 ? "1 warning" : warnings + " warnings") : "") + "."
    }

    // The shown rows in words, for the test driver: "name: problem" or "name: ok".
    function fileLines() {
        var lines = []
        for (var i = 0; i < fileRows.count; ++i) {
            var row = fileRows.itemAt(i)
            if (row)
                lines.push(row.objectName.substring(12) + ": " + (row.errorText === "" ? "ok" : row.errorText))
        }
        return lines
    }
    function taskLines() {
        var lines = []
        for (var i = 0; i < taskRows.count; ++i) {
            var row = taskRows.itemAt(i)
            if (row)
                lines.push(row.objectName.substring(12) + " " + Math.floor(row.taskProgress * 100) + "% " + row.taskState)
        }
        return lines
    }
    function taskTitle(type) {
        switch (type) {
        case "init.community":
        case "communityCreation": return "Creating the community"
        case "channels.create": return "Creating the channels"
        case "import.messages": return "Importing the messages"
        }
        return type
    }
    function fileName(path) {
        var at = path.lastIndexOf("/")
        return at >= 0 ? path.substring(at + 1) : path
    }
    function folderPath(text) {
        var path = text.trim()
        if (path.indexOf("file://") === 0)
            path = path.substring(7)
        while (path.length > 1 && path.charAt(path.length - 1) === "/")
            path = path.substring(0, path.length - 1)
        return path
    }

    // Lists the folder's .json files as the export's files.
    function listFolder(text) {
        var path = folderPath(text)
        folderField.text = path
        checked = false
        folderMessage = ""
        if (path === "") {
            folderMessage = "Type the folder that holds the export's .json files."
            return
        }
        listing = true
        var url = "file://" + path
        if (folder.folder.toString() === url && folder.status === FolderListModel.Ready)
            takeListed()
        else
            folder.folder = url
        folderGiveUp.restart()
    }
    function takeListed() {
        if (!listing)
            return
        listing = false
        folderGiveUp.stop()
        var paths = []
        for (var i = 0; i < folder.count; ++i)
            paths.push(folder.get(i, "filePath"))
        // A JSON array: a path may hold a comma.
        portalModule.setFileListItems(JSON.stringify(paths))
        portalModule.clearDiscordCategoriesAndChannels()
        if (paths.length === 0)
            folderMessage = "The folder holds no .json files."
    }
    function checkFiles() {
        if (!files || files.count === 0 || extracting)
            return false
        checked = false
        portalModule.requestExtractDiscordChannelsAndCategories()
        return true
    }
    function removeFile(path) {
        portalModule.removeFileListItem(path)
    }
    function fill(name, description) {
        nameField.text = name
        descriptionField.text = description
    }
    function start() {
        submitted = true
        if (nameError !== "" || descriptionError !== "" || !channels || !channels.hasSelectedItems)
            return false
        importedName = nameField.text.trim()
        importedId = ""
        started = true
        step = 3
        portalModule.requestImportDiscordCommunity(nameField.text.trim(), descriptionField.text.trim(), "", "",
                                                   requestAccess.checked ? 3 : 1, colour, "[]", "",
                                                   0, 0, 0, 0, false, false,
                                                   portalModule.discordOldestMessageTimestamp)
        return true
    }
    function cancel() {
        if (!importing)
            return false
        portalModule.requestCancelDiscordCommunityImport(portalModule.discordImportCommunityId)
        return true
    }
    function restart() {
        started = false
        submitted = false
        checked = false
        folderMessage = ""
        step = 0
        portalModule.resetDiscordImport(false)
    }

    anchors.centerIn: Overlay.overlay
    width: 640
    headerSettings.title: ["Import from Discord: the export's files", "Import from Discord: channels",
                           "Import from Discord: the new community", "Import from Discord"][step]
    onOpened: {
        if (importing)
            step = 3
        else if (step === 3)
            restart()
    }

    FolderListModel {
        id: folder
        showDirs: false
        showDotAndDotDot: false
        nameFilters: ["*.json"]
        sortField: FolderListModel.Name
        onStatusChanged: if (status === FolderListModel.Ready) wizard.takeListed()
    }
    // A folder that does not exist is never ready.
    Timer {
        id: folderGiveUp
        interval: 3000
        onTriggered: {
            if (!wizard.listing)
                return
            wizard.listing = false
            wizard.folderMessage = "That folder cannot be read."
        }
    }
    Connections {
        target: wizard.portalModule
        ignoreUnknownSignals: true
        function onDiscordDataExtractionInProgressChanged() {
            if (!wizard.portalModule.discordDataExtractionInProgress)
                wizard.checked = true
        }
        function onDiscordImportCommunityIdChanged() {
            if (wizard.portalModule.discordImportCommunityId !== "")
                wizard.importedId = wizard.portalModule.discordImportCommunityId
        }
    }

    Item {
        implicitWidth: 640
        implicitHeight: 520
        Flickable {
            id: stepFlick
            anchors.fill: parent
            contentWidth: width
            contentHeight: stepColumn.implicitHeight + 32
            clip: true
            ScrollBar.vertical: VelkorScrollBar {}
            ColumnLayout {
                id: stepColumn
                // Sized from the view, not the content item, whose size
                // follows this column.
                x: 24
                width: stepFlick.width - 48
                y: 16
                spacing: 8

                // ---- 0: the export's files ---------------------------------
                VelkorBaseText {
                    visible: wizard.step === 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "A Discord export is a folder with one .json file per channel. Type that folder; "
                          + "its files are listed and checked before anything is imported."
                    font.pixelSize: 14
                    color: Theme.palette.directColor1
                }
                RowLayout {
                    visible: wizard.step === 0
                    Layout.fillWidth: true
                    VelkorInput {
                        id: folderField
                        objectName: "discordFolderField"
                        Layout.fillWidth: true
                        placeholderText: "/path/to/the/export"
                        input.clearable: true
                    }
                    VelkorButton {
                        objectName: "discordListFilesButton"
                        text: "List files"
                        enabled: !wizard.listing && !wizard.extracting
                        onClicked: wizard.listFolder(folderField.text)
                    }
                }
                VelkorBaseText {
                    objectName: "discordFolderMessage"
                    visible: wizard.step === 0 && wizard.folderMessage !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: wizard.folderMessage
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.palette.dangerColor1
                }
                Repeater {
                    id: fileRows
                    model: wizard.step === 0 ? wizard.files : null
                    delegate: Rectangle {
                        objectName: "discordFile-" + wizard.fileName(model.filePath)
                        readonly property string errorText: model.errorMessage
                        Layout.fillWidth: true
                        implicitHeight: fileColumn.implicitHeight + 16
                        radius: 8
                        color: Theme.palette.baseColor2
                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 8
                            VelkorCheckBox {
                                checked: model.selected
                                enabled: model.errorMessage === ""
                                onToggled: model.selected = checked
                            }
                            ColumnLayout {
                                id: fileColumn
                                Layout.fillWidth: true
                                spacing: 2
                                VelkorBaseText {
                                    Layout.fillWidth: true
                                    text: wizard.fileName(model.filePath)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideMiddle
                                    font.pixelSize: 14
                                    color: Theme.palette.directColor1
                                }
                                VelkorBaseText {
                                    visible: model.errorMessage !== ""
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    text: (model.errorCode >= 3 ? "Cannot be imported: " : "Warning: ") + model.errorMessage
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: model.errorCode >= 3 ? Theme.palette.dangerColor1 : Theme.palette.warningColor1
                                }
                                VelkorBaseText {
                                    visible: model.validated && model.errorMessage === ""
                                    text: "Checked"
                                    font.pixelSize: 12
                                    color: Theme.palette.successColor1
                                }
                            }
                            VelkorButton {
                                text: "Remove"
                                size: VelkorBaseButton.Size.Small
                                type: VelkorBaseButton.Type.Normal
                                enabled: !wizard.extracting
                                onClicked: wizard.removeFile(model.filePath)
                            }
                        }
                    }
                }
                RowLayout {
                    visible: wizard.step === 0 && wizard.extracting
                    spacing: 8
                    VelkorLoadingIndicator {}
                    VelkorBaseText {
                        text: "Reading the files…"
                        font.pixelSize: 13
                        color: Theme.palette.baseColor1
                    }
                }
                VelkorBaseText {
                    objectName: "discordCheckSummary"
                    visible: wizard.step === 0 && wizard.checked && !wizard.extracting
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: wizard.checkSummary
                    font.pixelSize: 13
                    color: Theme.palette.directColor1
                }

                // ---- 1: channels ------------------------------------------------
                VelkorBaseText {
                    visible: wizard.step === 1
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: "Choose the channels to import. A category brings all of its channels."
                    font.pixelSize: 14
                    color: Theme.palette.directColor1
                }
                Repeater {
                    model: wizard.step === 1 ? wizard.categories : null
                    delegate: ColumnLayout {
                        id: categoryBlock
                        readonly property string categoryId: model.id
                        Layout.fillWidth: true
                        spacing: 2
                        VelkorCheckBox {
                            objectName: "discordCategory-" + model.id
                            checked: model.selected
                            text: model.name
                            font.bold: true
                            onToggled: wizard.portalModule.toggleDiscordCategory(model.id, checked)
                        }
                        Repeater {
                            model: wizard.channels
                            delegate: VelkorCheckBox {
                                objectName: "discordChannel-" + model.id
                                visible: model.categoryId === categoryBlock.categoryId
                                Layout.leftMargin: 28
                                checked: model.selected
                                text: "#" + model.name
                                onToggled: wizard.portalModule.toggleDiscordChannel(model.id, checked)
                            }
                        }
                    }
                }
                VelkorBaseText {
                    visible: wizard.step === 1
                    text: "Without a category"
                    font.pixelSize: 13
                    font.bold: true
                    color: Theme.palette.baseColor1
                }
                Repeater {
                    model: wizard.step === 1 ? wizard.channels : null
                    delegate: VelkorCheckBox {
                        objectName: "discordChannel-" + model.id
                        visible: model.categoryId === ""
                        Layout.leftMargin: 28
                        checked: model.selected
                        text: "#" + model.name
                        onToggled: wizard.portalModule.toggleDiscordChannel(model.id, checked)
                    }
                }

                // ---- 2: the community ---------------------------------------
                VelkorBaseText { visible: wizard.step === 2; text: "Name"; font.pixelSize: 13; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: nameField
                    objectName: "discordNameField"
                    visible: wizard.step === 2
                    Layout.fillWidth: true
                    placeholderText: "A name for the new community"
                }
                VelkorBaseText {
                    visible: wizard.step === 2 && wizard.submitted && wizard.nameError !== ""
                    text: wizard.nameError
                    font.pixelSize: 12
                    color: Theme.palette.dangerColor1
                }
                VelkorBaseText { visible: wizard.step === 2; text: "Description"; font.pixelSize: 13; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: descriptionField
                    objectName: "discordDescriptionField"
                    visible: wizard.step === 2
                    Layout.fillWidth: true
                    placeholderText: "What the community is about"
                }
                VelkorBaseText {
                    visible: wizard.step === 2 && wizard.submitted && wizard.descriptionError !== ""
                    text: wizard.descriptionError
                    font.pixelSize: 12
                    color: Theme.palette.dangerColor1
                }
                VelkorBaseText { visible: wizard.step === 2; text: "Colour"; font.pixelSize: 13; color: Theme.palette.directColor1 }
                Row {
                    visible: wizard.step === 2
                    spacing: 8
                    Repeater {
                        model: wizard.colours
                        delegate: Rectangle {
                            width: 28
                            height: 28
                            radius: 14
                            color: modelData
                            border.width: wizard.colour === modelData ? 3 : 0
                            border.color: Theme.palette.directColor1
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: wizard.colour = modelData
                            }
                        }
                    }
                }
                VelkorCheckBox {
                    id: requestAccess
                    visible: wizard.step === 2
                    checked: true
                    text: "People ask to join and an admin accepts them"
                }
                VelkorBaseText {
                    visible: wizard.step === 2
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: {
                        var n = wizard.channels ? wizard.channels.count : 0
                        var oldest = wizard.portalModule ? wizard.portalModule.discordOldestMessageTimestamp : 0
                        return "The chosen channels are imported with their messages"
                               + (oldest > 0 ? ", the oldest from " + new Date(oldest * 1000).toLocaleDateString(Qt.locale(), Locale.ShortFormat) : "")
                               + "."
                    }
                    font.pixelSize: 13
                    color: Theme.palette.baseColor1
                }

                // ---- 3: the import ----------------------------------------------
                VelkorBaseText {
                    objectName: "discordProgressText"
                    visible: wizard.step === 3 && wizard.importing
                    Layout.fillWidth: true
                    text: "Importing \u201c" + wizard.importedName + "\u201d: " + wizard.percent + "%"
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    color: Theme.palette.directColor1
                }
                VelkorProgressBar {
                    visible: wizard.step === 3 && wizard.importing
                    Layout.fillWidth: true
                    from: 0
                    to: 100
                    value: wizard.percent
                    fillColor: Theme.palette.primaryColor1
                }
                VelkorBaseText {
                    objectName: "discordOutcome"
                    visible: wizard.step === 3 && wizard.outcome !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: wizard.outcome
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    color: wizard.portalModule && (wizard.portalModule.discordImportProgressStopped)
                           ? Theme.palette.dangerColor1 : Theme.palette.directColor1
                }
                VelkorBaseText {
                    visible: wizard.step === 3 && wizard.portalModule
                             && (wizard.portalModule.discordImportErrorsCount > 0 || wizard.portalModule.discordImportWarningsCount > 0)
                    text: wizard.portalModule ? wizard.portalModule.discordImportErrorsCount + " errors, "
                                                + wizard.portalModule.discordImportWarningsCount + " warnings" : ""
                    font.pixelSize: 12
                    color: Theme.palette.baseColor1
                }
                Repeater {
                    id: taskRows
                    model: wizard.step === 3 ? wizard.tasks : null
                    delegate: Rectangle {
                        objectName: "discordTask-" + model.type
                        readonly property real taskProgress: model.progress
                        readonly property string taskState: model.state
                        Layout.fillWidth: true
                        implicitHeight: taskColumn.implicitHeight + 16
                        radius: 8
                        color: Theme.palette.baseColor2
                        ColumnLayout {
                            id: taskColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.margins: 8
                            y: 8
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                VelkorBaseText {
                                    Layout.fillWidth: true
                                    text: wizard.taskTitle(model.type)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 14
                                    color: Theme.palette.directColor1
                                }
                                VelkorBaseText {
                                    text: model.stopped && model.progress < 1 ? "stopped"
                                          : Math.floor(model.progress * 100) + "%"
                                    font.pixelSize: 13
                                    color: model.stopped && model.progress < 1 ? Theme.palette.dangerColor1
                                                                               : Theme.palette.baseColor1
                                }
                            }
                            Repeater {
                                model: errors
                                delegate: VelkorBaseText {
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    text: (model.code >= 3 ? "Error: " : "Warning: ") + model.message
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: model.code >= 3 ? Theme.palette.dangerColor1 : Theme.palette.warningColor1
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    rightButtons: [
        VelkorButton {
            text: wizard.step === 3 && !wizard.importing ? "Close" : "Cancel"
            type: VelkorBaseButton.Type.Normal
            visible: !(wizard.step === 3 && wizard.importing)
            onClicked: wizard.close()
        },
        VelkorButton {
            objectName: "discordBackButton"
            text: "Back"
            type: VelkorBaseButton.Type.Normal
            visible: wizard.step === 1 || wizard.step === 2
            onClicked: wizard.step -= 1
        },
        VelkorButton {
            objectName: "discordCheckFilesButton"
            text: "Check files"
            visible: wizard.step === 0
            enabled: wizard.files && wizard.files.count > 0 && !wizard.extracting
            onClicked: wizard.checkFiles()
        },
        VelkorButton {
            objectName: "discordNextButton"
            text: "Next"
            visible: wizard.step === 0 || wizard.step === 1
            enabled: wizard.step === 0 ? wizard.checked && !wizard.extracting && wizard.channels && wizard.channels.count > 0
                                       : wizard.channels && wizard.channels.hasSelectedItems
            onClicked: wizard.step += 1
        },
        VelkorButton {
            objectName: "discordStartButton"
            text: "Start the import"
            visible: wizard.step === 2
            onClicked: wizard.start()
        },
        VelkorButton {
            objectName: "discordCancelImportButton"
            text: "Cancel the import"
            type: VelkorBaseButton.Type.Danger
            visible: wizard.step === 3 && wizard.importing
            onClicked: wizard.cancel()
        },
        VelkorButton {
            objectName: "discordOpenCommunityButton"
            text: "Open the community"
            visible: wizard.step === 3 && wizard.outcome !== "" && wizard.importedId !== ""
                     && !(wizard.portalModule && wizard.portalModule.discordImportCancelled)
            onClicked: {
                wizard.portalModule.navigateToCommunity(wizard.importedId)
                wizard.close()
            }
        },
        VelkorButton {
            objectName: "discordAgainButton"
            text: "Import another"
            visible: wizard.step === 3 && wizard.outcome !== ""
            onClicked: wizard.restart()
        }
    ]
}
