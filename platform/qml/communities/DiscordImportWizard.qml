import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.folderlistmodel 2.12
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common/Counts.js" as Counts

// Makes a community of a Discord export, in four steps: the export's files
// (every .json file of a folder; a file the backend cannot use says why),
// the channels to take, the new community's name, and the import itself
// with each task's progress, a cancel, and the outcome in words.
VelkorModal {
    id: wizard
    objectName: "discordImportWizard"

    property QtObject portalModule: null
    readonly property var files: portalModule ? portalModule.discordFileList : null
    readonly property var categories: portalModule ? portalModule.discordCategories : null
    readonly property var channels: portalModule ? portalModule.discordChannels : null
    readonly property var tasks: portalModule ? portalModule.discordImportTasks : null
    readonly property bool extracting: portalModule ? portalModule.discordDataExtractionInProgress : false
    readonly property bool importing: portalModule ? portalModule.discordImportInProgress : false
    readonly property int percent: portalModule ? portalModule.discordImportProgress : 0
    // A community made of this server before: an import cannot add to it, so
    // another is made only when the person says so.
    readonly property bool importedBefore: portalModule ? portalModule.discordGuildCommunityId !== "" : false
    readonly property string importedBeforeName: portalModule ? portalModule.discordGuildCommunityName : ""
    readonly property string importedBeforeText: importedBefore
        ? qsTr("A community was made from this server before: \u201c%1\u201d.").arg(importedBeforeName) : ""

    // 0 files, 1 channels, 2 the community, 3 the import.
    property int step: 0
    property string folderMessage: ""
    property bool listing: false
    property bool checked: false
    property bool started: false
    property string importedName: ""
    property string importedId: ""
    // The server's name last put in the name field.
    property string offeredName: ""
    readonly property var colours: ["#4360df", "#887af9", "#d37ef4", "#51d0f0", "#26a69a", "#eab700"]
    property string colour: colours[0]
    readonly property string nameError: communityStep.nameField.text.trim() === "" ? qsTr("Give the community a name.")
                                      : communityStep.nameField.text.trim().length > 30 ? qsTr("The name is longer than 30 characters.")
                                      : ""
    readonly property string descriptionError: communityStep.descriptionField.text.trim() === ""
                                             ? qsTr("Say in a line what the community is about.") : ""
    property bool submitted: false
    readonly property string checkSummary: {
        var found = channels ? channels.count : 0
        var bad = portalModule ? portalModule.discordImportErrorsCount : 0
        return (found === 0 ? qsTr("No channel can be imported from these files.")
                            : Counts.of(found, qsTr("Found %1 channel."), qsTr("Found %1 channels.")))
               + (bad > 0 ? " " + Counts.of(bad, qsTr("%1 file has a problem, shown above."),
                                            qsTr("%1 files have a problem, shown above.")) : "")
               + (importedBefore ? " " + importedBeforeText : "")
    }
    readonly property string outcome: {
        if (!started || importing)
            return ""
        if (portalModule && portalModule.discordImportCancelled)
            return qsTr("The import was cancelled.")
        if (portalModule && portalModule.discordImportProgressStopped)
            return Counts.of(portalModule.discordImportErrorsCount, qsTr("The import stopped: %1 error. See the tasks below."),
                             qsTr("The import stopped: %1 errors. See the tasks below."))
        var warnings = portalModule ? portalModule.discordImportWarningsCount : 0
        // The name last: a "%1" in it stays as typed.
        return (warnings === 0 ? qsTr("\u201c%1\u201d was imported.")
                : Counts.of(warnings, qsTr("\u201c%2\u201d was imported, with %1 warning."),
                            qsTr("\u201c%2\u201d was imported, with %1 warnings."))).arg(importedName)
    }

    function taskTitle(type) {
        switch (type) {
        case "init.community":
        case "communityCreation": return qsTr("Creating the community")
        case "channels.create": return qsTr("Creating the channels")
        case "import.messages": return qsTr("Importing the messages")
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
        filesStep.folderField.text = path
        checked = false
        folderMessage = ""
        if (path === "") {
            folderMessage = qsTr("Type the folder that holds the export's .json files.")
            return
        }
        listing = true
        var url = "file://" + path
        if (folderModel && folderModel.folder.toString() === url && folderModel.status === FolderListModel.Ready) {
            takeListed()
        } else {
            // A model made for the folder lists that folder first: one
            // made earlier would first finish its own (the working folder)
            // and answer Ready with none of the files.
            if (folderModel)
                folderModel.destroy()
            folderModel = folderModelComponent.createObject(wizard, { folder: url })
        }
        folderGiveUp.restart()
    }
    function takeListed() {
        if (!listing || !folderModel)
            return
        listing = false
        folderGiveUp.stop()
        var paths = []
        for (var i = 0; i < folderModel.count; ++i)
            paths.push(folderModel.get(i, "filePath"))
        // A JSON array: a path may hold a comma.
        portalModule.setFileListItems(JSON.stringify(paths))
        portalModule.clearDiscordCategoriesAndChannels()
        if (paths.length === 0)
            folderMessage = qsTr("The folder holds no .json files.")
    }
    function checkFiles() {
        if (!files || files.count === 0 || extracting)
            return false
        checked = false
        portalModule.requestExtractDiscordChannelsAndCategories()
        return true
    }
    // The files' check goes on in the backend; its answer is not waited for.
    function stopChecking() {
        portalModule.cancelExtractDiscordChannelsAndCategories()
    }
    function removeFile(path) {
        portalModule.removeFileListItem(path)
    }
    function start() {
        submitted = true
        if (nameError !== "" || descriptionError !== "" || !channels || !channels.hasSelectedItems
                || (importedBefore && !communityStep.importAgain.checked))
            return false
        importedName = communityStep.nameField.text.trim()
        importedId = ""
        started = true
        step = 3
        portalModule.requestImportDiscordCommunity(communityStep.nameField.text.trim(), communityStep.descriptionField.text.trim(), "", "",
                                                   communityStep.requestAccess.checked ? 3 : 1, colour, "[]", communityStep.image,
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
    headerSettings.title: [qsTr("Import from Discord: the export's files"), qsTr("Import from Discord: channels"),
                           qsTr("Import from Discord: the new community"), qsTr("Import from Discord")][step]
    onOpened: {
        if (importing)
            step = 3
        else if (step === 3)
            restart()
    }

    // The folder's listing, made when a folder is asked for.
    property FolderListModel folderModel: null
    Component {
        id: folderModelComponent
        FolderListModel {
            showDirs: false
            showDotAndDotDot: false
            nameFilters: ["*.json"]
            sortField: FolderListModel.Name
            onStatusChanged: if (status === FolderListModel.Ready && this === wizard.folderModel) wizard.takeListed()
        }
    }
    // A folder that does not exist is never ready.
    Timer {
        id: folderGiveUp
        interval: 3000
        onTriggered: {
            if (!wizard.listing)
                return
            wizard.listing = false
            wizard.folderMessage = qsTr("That folder cannot be read.")
        }
    }
    Connections {
        target: wizard.portalModule
        ignoreUnknownSignals: true
        function onDiscordDataExtractionInProgressChanged() {
            if (!wizard.portalModule.discordDataExtractionInProgress)
                wizard.checked = true
        }
        // The server's name is offered where the name is not one typed.
        function onDiscordGuildChanged() {
            // Asked anew for each export.
            communityStep.importAgain.checked = false
            var offer = wizard.portalModule.discordGuildName
            if (offer === "")
                return
            var typed = communityStep.nameField.text.trim()
            if (typed === "" || typed === wizard.offeredName)
                communityStep.nameField.text = offer
            wizard.offeredName = offer
        }
        function onDiscordImportCommunityIdChanged() {
            if (wizard.portalModule.discordImportCommunityId !== "")
                wizard.importedId = wizard.portalModule.discordImportCommunityId
        }
    }

    Item {
        implicitWidth: 640
        implicitHeight: 520
        // What the window leaves the wizard: a smaller window scrolls the
        // step rather than letting it run out of the wizard.
        width: wizard.availableWidth
        height: wizard.availableHeight
        Flickable {
            id: stepFlick
            anchors.fill: parent
            contentWidth: width
            contentHeight: stepColumn.height + 32
            clip: true
            ScrollBar.vertical: VelkorScrollBar {}
            // A positioner of the steps, each as wide as the view: a layout
            // would chase their wrapped texts' heights in a loop. Sized from
            // the view, not the content item, whose size follows this column.
            Column {
                id: stepColumn
                x: 24
                width: stepFlick.width - 48
                y: 16
                spacing: 8

                DiscordFilesStep {
                    id: filesStep
                    wizard: wizard
                    visible: wizard.step === 0
                    width: stepColumn.width
                }
                DiscordChannelsStep {
                    wizard: wizard
                    visible: wizard.step === 1
                    width: stepColumn.width
                }
                DiscordCommunityStep {
                    id: communityStep
                    wizard: wizard
                    visible: wizard.step === 2
                    width: stepColumn.width
                }
                DiscordImportStep {
                    id: importStep
                    wizard: wizard
                    visible: wizard.step === 3
                    width: stepColumn.width
                }
            }
        }
    }

    rightButtons: [
        VelkorButton {
            text: wizard.step === 3 && !wizard.importing ? qsTr("Close") : qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            visible: !(wizard.step === 3 && wizard.importing)
            onClicked: wizard.close()
        },
        VelkorButton {
            objectName: "discordBackButton"
            text: qsTr("Back")
            type: VelkorBaseButton.Type.Normal
            visible: wizard.step === 1 || wizard.step === 2
            onClicked: wizard.step -= 1
        },
        VelkorButton {
            objectName: "discordCheckFilesButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Check files")
            visible: wizard.step === 0
            enabled: wizard.files && wizard.files.count > 0 && !wizard.extracting
            onClicked: wizard.checkFiles()
        },
        VelkorButton {
            objectName: "discordNextButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Next")
            visible: wizard.step === 0 || wizard.step === 1
            enabled: wizard.step === 0 ? wizard.checked && !wizard.extracting && wizard.channels && wizard.channels.count > 0
                                       : wizard.channels && wizard.channels.hasSelectedItems
            onClicked: wizard.step += 1
        },
        VelkorButton {
            objectName: "discordStartButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Start the import")
            visible: wizard.step === 2
            onClicked: wizard.start()
        },
        VelkorButton {
            objectName: "discordCancelImportButton"
            text: qsTr("Cancel the import")
            type: VelkorBaseButton.Type.Danger
            visible: wizard.step === 3 && wizard.importing
            onClicked: wizard.cancel()
        },
        VelkorButton {
            objectName: "discordOpenCommunityButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Open the community")
            // An import refused before its channels leaves no community to open.
            visible: wizard.step === 3 && wizard.outcome !== "" && wizard.importedId !== ""
                     && !(wizard.portalModule && wizard.portalModule.discordImportCancelled)
                     && !(wizard.portalModule && wizard.portalModule.discordImportProgressStopped
                          && !wizard.portalModule.isUserMemberOfCommunity(wizard.importedId))
            onClicked: {
                wizard.portalModule.navigateToCommunity(wizard.importedId)
                wizard.close()
            }
        },
        VelkorButton {
            objectName: "discordAgainButton"
            text: qsTr("Import another")
            visible: wizard.step === 3 && wizard.outcome !== ""
            onClicked: wizard.restart()
        }
    ]
}
