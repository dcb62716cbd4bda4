/*
 * Makes libFuzzer's entry points hand each input to runLifPattern.
 */
#include "fuzz/FuzzTarget.h"

KORVI_FUZZ_TARGET(runLifPattern)
