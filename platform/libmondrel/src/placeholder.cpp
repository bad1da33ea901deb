/*
 * Defines the signal callback setter as a function that ignores its argument.
 */
#include "libmondrel.h"
extern "C" __attribute__((visibility("default"))) void MondrelSetSignalEventCallback(MondrelSignalCallback) {}
