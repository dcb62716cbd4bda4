#pragma once

// The two texts of a value. The statement form reads back as a statement (queries and saves
// write it); the print form also names colours, puts ", " before a render colour and gives an
// array its dim (prints write it). A picture space keeps the form its last operation used.
enum class TextForm { statement, print };
