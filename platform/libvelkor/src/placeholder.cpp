/*
 * Frees strings that copyOut allocated with malloc; null does nothing.
 */
#include "libvelkor.h"
#include <cstdlib>
extern "C" __attribute__((visibility("default"))) void Free(void* text) { std::free(text); }
