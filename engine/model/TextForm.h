#pragma once

// The texts of a value. The statement form follows the keyword in a statement (queries write
// it); the print form also names colours, puts ", " before a render colour and gives an array
// its dim (prints write it). The save form is the statement form as a save writes it, so that
// it reads back to the same value: state words last first, an image's name as a literal, each
// text between the quotes that keep it, runs of an array's empty cells in one string and a "/"
// for every row, numbers with the decimals that give them back, a drag without its default
// name. Where a text cannot be written so, the save form throws UnwritableText. A
// picture space keeps the form its last print, query or save used for its traces.
enum class TextForm { statement, print, save };

// Thrown by the save form of a text that no literal on one line gives back as it is.
struct UnwritableText {};
