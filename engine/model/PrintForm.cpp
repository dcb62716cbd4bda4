/*
 * Defines the one program-wide switch for print form, initially on.
 */
#include "engine/model/PrintForm.h"

bool printForm = true;
