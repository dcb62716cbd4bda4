#pragma once

// When on, value texts take their print form: a render colour after ", ", an array with its
// dim, a colour with its name. Prints turn it on, queries and saves turn it off; it keeps its
// last value between operations.
extern bool printForm;
