import QtQuick 2.15

// The driver's part for the memory benchmark, with "memory" in the script:
// {"seededChat": a chat to open, "seededMessages": how many it holds,
// "settleMs": how long each stage is left alone}. Each stage is marked on
// standard error as "velkor-e2e-stage: <name>" once the program has been
// left alone for the settle time, and the program is left alone as long
// again while the benchmark reads its memory: "login screen" (marked by the
// test driver before the password goes in), "logged in" (the shell shown),
// "chat open" (the seeded chat's first page shown) and "scrolled back"
// (every row loaded).
Item {
    id: memoryDriver
    readonly property string topic: "memory"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property double pauseUntil: 0
    // The step whose stage is marked; its second pause then runs.
    property int marked: -1
    property bool loginMarked: false

    readonly property int settleMs: plan && plan.settleMs ? plan.settleMs : 1500

    function where() { return "memory step " + step }
    function view() { return driver.shownIn(shell, "chatView") }
    function ready(v, chatId) {
        return v && v.content && v.content.getMyChatId() === chatId && v.messages && !v.messages.loading
    }
    // True while a pause runs; the first call of a stage starts it.
    function pausing() {
        if (pauseUntil === 0) {
            pauseUntil = Date.now() + settleMs
            return true
        }
        return Date.now() < pauseUntil
    }
    // Settles, marks the stage, then leaves the program alone again.
    function settledAndMarked(name) {
        if (marked !== step) {
            if (pausing())
                return false
            console.log("velkor-e2e-stage: " + name)
            driver.record("memory", name, true)
            marked = step
            pauseUntil = 0
        }
        if (pausing())
            return false
        pauseUntil = 0
        return true
    }

    // The login screen's stage: true once it is marked and its pause is over.
    function loginScreen(driverItem, script) {
        driver = driverItem
        plan = script
        if (loginMarked)
            return true
        if (!settledAndMarked("login screen"))
            return false
        loginMarked = true
        marked = -1
        return true
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        switch (step) {
        case 0:
            if (!settledAndMarked("logged in"))
                return false
            step = 1
            return false
        case 1:
            var row = driver.shownIn(shell, "chat-" + plan.seededChat)
            if (!row)
                return false
            row.clicked(null)
            step = 2
            return false
        case 2:
            if (!ready(view(), plan.seededChat) || !settledAndMarked("chat open"))
                return false
            step = 3
            return false
        case 3:
            // The oldest end of a bottom-to-top list, where older pages load;
            // the model's rows also hold the chat's start and a fetch row.
            var v = view()
            if (v.messageModel.count < plan.seededMessages + 2) {
                driver.shownIn(v, "messageList").positionViewAtEnd()
                return false
            }
            step = 4
            return false
        case 4:
            return settledAndMarked("scrolled back")
        }
        return false
    }
}
