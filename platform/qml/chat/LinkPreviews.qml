import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

import "../common/LinkPreviewSites.js" as Sites

// The previews of a message's links to the sites previews may come from: the
// page's picture, title, description and site, under the message. The
// lookup is asked once per message and its answer told apart by its id;
// links to any other site are not looked up. The words are the page's own:
// plain text. The picture comes inline (a data: address) or not at all.
ColumnLayout {
    id: previews
    objectName: "linkPreviews"

    // The chat's messages view, the message's links (space-separated), its
    // id, and the sites previews may come from ({host: true}).
    property QtObject messages: null
    property string links: ""
    property string messageId: ""
    property var sites: ({})
    // The answer's previews that have something to show.
    property var shown: []
    property string asked: ""
    property int requests: 0

    signal linkClicked(string link)

    readonly property var wanted: Sites.previewable(links, sites)

    // What was asked for last: the same links of the same sites are not
    // asked for again.
    property string askedFor: ""

    function ask() {
        if (!messages)
            return
        var what = wanted.join(" ") + " " + JSON.stringify(sites)
        if (what === askedFor)
            return
        askedFor = what
        shown = []
        if (wanted.length === 0)
            return
        requests += 1
        asked = "preview-" + messageId + "-" + requests
        // No image endings and no images of other sites: only the listed
        // sites are read.
        messages.getLinkPreviewData(wanted.join(" "), asked, JSON.stringify(sites), "", false)
    }
    function take(previewData) {
        var answer = {}
        try { answer = JSON.parse(previewData) } catch (e) { answer = {} }
        var records = answer && Array.isArray(answer.links) ? answer.links : []
        var out = []
        records.forEach(function (record) {
            var r = record && record.success === true && record.unfurl === true && record.result ? record.result : null
            if (!r)
                return
            var picture = typeof r.thumbnailUrl === "string" && r.thumbnailUrl.indexOf("data:image/") === 0 ? r.thumbnailUrl : ""
            var title = typeof r.title === "string" ? r.title : ""
            var description = typeof r.description === "string" ? r.description : ""
            if (title === "" && description === "" && picture === "")
                return
            out.push({ link: String(record.link), title: title, description: description, picture: picture,
                       site: typeof r.site === "string" ? r.site : "" })
        })
        shown = out
    }

    Component.onCompleted: ask()
    onWantedChanged: ask()
    onMessagesChanged: ask()

    Connections {
        target: previews.messages
        ignoreUnknownSignals: true
        function onLinkPreviewDataWasReceived(previewData, uuid) {
            if (uuid === previews.asked)
                previews.take(previewData)
        }
    }

    // As wide as the message's column leaves, at most a card's width: the
    // message's part holder sizes itself to this.
    readonly property real cardWidth: Math.min(420, parent && parent.parent ? parent.parent.width : 420)

    spacing: 6
    visible: shown.length > 0

    Repeater {
        model: previews.shown
        delegate: Rectangle {
            objectName: "linkPreview-" + index
            Layout.preferredWidth: previews.cardWidth
            implicitHeight: card.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor4
            border.color: Theme.palette.baseColor2
            RowLayout {
                id: card
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                spacing: 10
                Image {
                    objectName: "linkPreviewPicture"
                    visible: modelData.picture !== ""
                    source: modelData.picture
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    Layout.alignment: Qt.AlignTop
                    sourceSize.width: 144
                    sourceSize.height: 144
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    VelkorBaseText {
                        objectName: "linkPreviewTitle"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: Theme.primaryTextFontSize
                        font.bold: true
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        objectName: "linkPreviewDescription"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: modelData.description
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        objectName: "linkPreviewSite"
                        Layout.fillWidth: true
                        text: modelData.site
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: previews.linkClicked(modelData.link)
            }
        }
    }
}
