import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common/Counts.js" as Counts

// The wizard's last step: the import's progress, each task with its errors
// and warnings, and the outcome in words.
ColumnLayout {
    // The wizard this step belongs to.
    property var wizard: null
    spacing: 8

    VelkorBaseText {
        objectName: "discordProgressText"
        visible: wizard.importing
        Layout.fillWidth: true
        text: Utils.fillIn(qsTr("Importing \u201c%2\u201d: %1%"), [wizard.percent, wizard.importedName])
        textFormat: Text.PlainText
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.directColor1
    }
    VelkorProgressBar {
        visible: wizard.importing
        Layout.fillWidth: true
        from: 0
        to: 100
        value: wizard.percent
        fillColor: Theme.palette.primaryColor1
    }
    VelkorBaseText {
        objectName: "discordOutcome"
        visible: wizard.outcome !== ""
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: wizard.outcome
        textFormat: Text.PlainText
        font.pixelSize: Theme.primaryTextFontSize
        color: wizard.portalModule && (wizard.portalModule.discordImportProgressStopped)
               ? Theme.palette.dangerColor1 : Theme.palette.directColor1
    }
    VelkorBaseText {
        visible: wizard.portalModule
                 && (wizard.portalModule.discordImportErrorsCount > 0 || wizard.portalModule.discordImportWarningsCount > 0)
        text: wizard.portalModule
              ? Counts.of(wizard.portalModule.discordImportErrorsCount, qsTr("%1 error"), qsTr("%1 errors")) + ", "
                + Counts.of(wizard.portalModule.discordImportWarningsCount, qsTr("%1 warning"), qsTr("%1 warnings"))
              : ""
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: wizard.step === 3 ? wizard.tasks : null
        delegate: Rectangle {
            objectName: "discordTask-" + model.type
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
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        text: model.stopped && model.progress < 1 ? qsTr("Stopped")
                              : qsTr("%1%").arg(Math.floor(model.progress * 100))
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: model.stopped && model.progress < 1 ? Theme.palette.dangerColor1
                                                                   : Theme.palette.baseColor1
                    }
                }
                Repeater {
                    model: errors
                    delegate: VelkorBaseText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: (model.code >= 3 ? qsTr("Error: %1") : qsTr("Warning: %1")).arg(model.message)
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: model.code >= 3 ? Theme.palette.dangerColor1 : Theme.palette.warningColor1
                    }
                }
            }
        }
    }
}
