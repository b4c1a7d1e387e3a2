// The lenient reading of a number from text, as the command line's window
// handle and the registry's password setting are read.
// Portable: no windows.h.
#pragma once

#include <string_view>

namespace tilvera {

// Reads the number at the start of `text`; never fails, never throws.
// - Blanks, tabs, line feeds and carriage returns are skipped wherever they
//   stand, also between digits: "12 34" reads 1234, "1 . 5" reads 1.5.
// - A decimal number: an optional sign, digits with at most one decimal point,
//   and an optional exponent of E or e with its own optional sign ("1.5E3").
//   An exponent letter without digits counts as no exponent ("7e" reads 7).
// - "&H" (hexadecimal) or "&O" (octal), letters in either case, followed by
//   digits: a non-negative whole number. No sign stands before the ampersand
//   ("-&H10" reads 0).
// - Reading stops at the first character that cannot continue the number;
//   the rest is ignored. Text that begins with no number reads 0.
// A value too large for a double reads as plus or minus infinity; one too
// small to represent reads 0. The result is never NaN and never -0.
double ReadNumberLeniently(std::string_view text);

}  // namespace tilvera
