#pragma once
#include <string>
#include <string_view>

// Joins a folder and a tail (a name, or a relative path under the folder) with exactly one "/":
// separators where they meet are merged, so "a", "a/" and "a//" all give "a/name", "/" gives
// "/name" and "." gives "./name". Every other character is an ordinary one (a folder ending
// in ":" is a folder like any other). An empty folder yields the tail alone, as
// std::filesystem::path does. Every folder and name of the program are joined with it.
std::string JoinPath(std::string_view folder, std::string_view tail);

// Texts of the string tables write relative paths with Windows separators (for example "doc\\ZODIKEON.PDF");
// this turns them into native ones.
std::string nativeSeparators(std::string_view path);
