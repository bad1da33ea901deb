// The target that makes the test programs' shared precompiled headers; it
// needs a source of its own and has nothing else to build.
