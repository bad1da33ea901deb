import QtQml 2.15

// Marks a model that must not change: once enabled, any change throws.
ModelChangeTracker {
    enabled: false

    onRevisionChanged: {
        if (revision > 0)
            throw new Error("The model is assumed to be immutable.")
    }
}
