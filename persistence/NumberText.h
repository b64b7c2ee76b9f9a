#pragma once
// Numbers in files and on the command line, read and written the same in every locale: the
// C library's conversions follow the locale that Qt sets from the environment, and under a
// decimal-comma language (Hungarian) would write "47,5" and read "47.5" as 47.
#include <optional>
#include <string>
#include <string_view>

// A finite number, the whole text: an optional sign, digits with an optional point, an
// optional exponent ("0.25", "+1", "-1e-3"); nullopt for anything else ("1,5", "inf", "").
std::optional<double> parseNumber(std::string_view text);

// `value` with `decimals` places after the point, right-aligned in `width` characters, with a
// "+" before a positive value when `plus` is set: "%+*.*f" in the "C" locale.
std::string fixedDecimals(double value, int decimals, int width = 0, bool plus = false);

// The shortest text that reads back as `value` ("0.2", "10", "1e+20").
std::string shortestNumber(double value);
