import QtQml 2.15

// Whether two models hold equal rows for `roles`: row by row in order
// (Strict) or each row of A somewhere in B (Set). Follows both models.
QtObject {
    id: root

    enum CompareMode {
        Strict,
        Set
    }

    property var modelA: null
    property var modelB: null
    property var roles: []
    property int mode: ModelsComparator.CompareMode.Strict

    readonly property bool equal: {
        trackerA.revision + trackerB.revision
        return mode === ModelsComparator.CompareMode.Strict
                ? ModelUtils.checkEqualityStrict(modelA, modelB, roles)
                : ModelUtils.checkEqualitySet(modelA, modelB, roles)
    }

    readonly property ModelChangeTracker trackerA: ModelChangeTracker { model: root.modelA }
    readonly property ModelChangeTracker trackerB: ModelChangeTracker { model: root.modelB }
}
