/*
 * Passes the arguments to runProgram; its result becomes the exit status.
 */
#include "entry/entry.h"

int main(int argc, char** argv) { return velkor::entry::runProgram(argc, argv); }
