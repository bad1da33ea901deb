import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Internal 0.1 as Internal
import VelkorQ.Core.Utils 0.1
import VelkorQ.Core.Backpressure 1.0

TestCase {
    name: "ModelsAndStates"
    when: windowShown

    ListModel {
        id: modelA
        ListElement { key: "x"; value: 1 }
        ListElement { key: "x"; value: 1 }
    }

    ListModel {
        id: modelB
        ListElement { key: "x"; value: 1 }
        ListElement { key: "y"; value: 2 }
    }

    ListModel { id: empty }

    function test_nativeAndQmlModelUtilsAreDifferent() {
        verify(Internal.ModelUtils !== ModelUtils)
        compare(Internal.ModelUtils.roleByName(modelB, "nope"), -1)
        compare(Internal.ModelUtils.get(modelB, 0, "nope"), undefined)
    }

    function test_reads() {
        compare(ModelUtils.get(modelB, 1, "key"), "y")
        compare(ModelUtils.get(modelB, 1).value, 2)
        compare(ModelUtils.indexOf(modelB, "key", "y"), 1)
        compare(ModelUtils.indexOf(modelB, "value", "2"), -1)
        compare(ModelUtils.indexOf(null, "key", "y"), -1)
        verify(ModelUtils.contains(modelB, "key", "x"))
        compare(ModelUtils.getByKey(modelB, "key", "y", "value"), 2)
        compare(ModelUtils.getByKey(modelB, "key", "z", "value"), null)
        compare(ModelUtils.modelToArray(modelB, ["key", "missing"]), [{ key: "x" }, { key: "y" }])
        compare(ModelUtils.modelToArray(null, ["key"]), [])
        compare(ModelUtils.roleNames(modelB).sort(), ["key", "value"])
    }

    function test_equality() {
        verify(ModelUtils.checkEqualitySet(modelA, modelB, ["key"]))
        verify(!ModelUtils.checkEqualityStrict(modelA, modelB, ["key"]))
        verify(!ModelUtils.checkEqualitySet(modelB, modelA, ["key"]))
        verify(ModelUtils.checkEqualityStrict(modelA, modelA, ["key"]))
        verify(ModelUtils.checkEqualityStrict(null, empty, ["key"]))
        verify(!ModelUtils.checkEqualityStrict(null, modelA, ["key"]))
        verify(ModelUtils.checkEqualityStrict(modelA, modelB, []))
    }

    ListModel { id: left }
    ListModel { id: right }
    ModelsComparator { id: comparator; modelA: left; modelB: right; roles: ["n"] }

    function test_comparatorFollowsChanges() {
        verify(comparator.equal)
        left.append({ n: 1 })
        verify(!comparator.equal)
        right.append({ n: 1 })
        verify(comparator.equal)
        right.setProperty(0, "n", 2)
        verify(!comparator.equal)
        left.append({ n: 2 })
        right.append({ n: 1 })
        verify(!comparator.equal)
        comparator.mode = ModelsComparator.CompareMode.Set
        verify(comparator.equal)
    }

    ListModel { id: tracked }
    ModelChangeTracker { id: tracker; model: tracked }

    function test_tracker() {
        tracker.reset()
        tracked.append({ a: 1 })
        tracked.setProperty(0, "a", 2)
        tracked.move(0, 0, 1)
        tracked.remove(0)
        compare(tracker.revision, 3)
        tracker.enabled = false
        tracked.append({ a: 1 })
        compare(tracker.revision, 3)
        tracker.reset()
        compare(tracker.revision, 0)
    }

    StatesStack { id: stack }

    function test_statesStack() {
        stack.pop()
        compare(stack.currentState, "")
        compare(stack.size, 0)
        stack.push("a")
        stack.push("b")
        compare(stack.currentState, "b")
        compare(stack.size, 2)
        stack.pop()
        compare(stack.currentState, "a")
        stack.clear()
        compare(stack.size, 0)
        compare(stack.states, [])
    }

    StackView { id: stackView; width: 100; height: 100 }
    Component { id: page; Item {} }
    StackViewStates { id: viewStates; stackView: stackView }

    function test_stackViewStates() {
        viewStates.pushInitialState("start")
        viewStates.push("next", page, {}, StackView.Immediate)
        compare(viewStates.currentState, "next")
        compare(stackView.depth, 1)
        viewStates.push("last", page, {}, StackView.Immediate)
        compare(stackView.depth, 2)
        viewStates.pop(StackView.Immediate)
        compare(viewStates.currentState, "next")
        compare(stackView.depth, 1)
        ignoreWarning("Pushing initial state but the stack already contains elements:  2")
        viewStates.pushInitialState("again")
        viewStates.clear("start", StackView.Immediate)
        compare(viewStates.size, 1)
        compare(viewStates.currentState, "start")
    }

    JSONListModel { id: jsonModel }

    function test_jsonListModel() {
        jsonModel.json = "[{\"a\": 1}, {\"a\": 2}]"
        compare(jsonModel.model.count, 2)
        compare(jsonModel.model.get(1).a, 2)
        jsonModel.json = "[]"
        compare(jsonModel.model.count, 0)
        ignoreWarning(/JSONListModel: SyntaxError/)
        jsonModel.json = "not json"
        compare(jsonModel.model.count, 0)
        jsonModel.json = ""
        compare(jsonModel.model.count, 0)
    }

    ClippingWrapper {
        id: wrapper
        x: 10; y: 10; width: 50; height: 40
        clipTopMargin: 5; clipLeftMargin: 6; clipRightMargin: 7; clipBottomMargin: 8
        Rectangle { id: child; width: 20; height: 20 }
    }

    function test_clippingWrapper() {
        var origin = child.mapToItem(wrapper, 0, 0)
        compare(origin.x, 0)
        compare(origin.y, 0)
        var clipper = child.parent.parent
        verify(clipper.clip)
        compare(Qt.rect(clipper.x, clipper.y, clipper.width, clipper.height), Qt.rect(-6, -5, 63, 53))
    }

    QtObject {
        id: debounced
        property int calls: 0
        property var lastArgs: []
        property var run: Backpressure.debounce(debounced, 30, function(a, b) { calls++; lastArgs = [a, b] })
    }

    function test_debounceRunsOnceWithTheLastArguments() {
        debounced.run(1, 2)
        debounced.run(3, 4)
        debounced.run(5, 6)
        compare(debounced.calls, 0)
        tryCompare(debounced, "calls", 1)
        compare(debounced.lastArgs, [5, 6])
        wait(60)
        compare(debounced.calls, 1)
    }

    function test_operators() {
        compare(OperatorsUtils.setOperatorTextFormat(OperatorsUtils.Operators.And), "and")
        compare(OperatorsUtils.setOperatorTextFormat(OperatorsUtils.Operators.Or), "or")
        compare(OperatorsUtils.setOperatorTextFormat(OperatorsUtils.Operators.None), "")
    }
}
