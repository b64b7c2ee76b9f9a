#include "JoinPath.h"

#include <algorithm>

std::string JoinPath(std::string_view folder, std::string_view tail) {
    if (folder.empty())
        return std::string(tail);
    // The separators where the two meet become exactly one; a root folder keeps its own.
    const std::size_t keep = folder.find_last_not_of('/');
    folder = keep == std::string_view::npos ? folder.substr(0, 1) : folder.substr(0, keep + 1);
    const std::size_t start = tail.find_first_not_of('/');
    tail = start == std::string_view::npos ? std::string_view() : tail.substr(start);
    std::string out(folder);
    if (out != "/")
        out += '/';
    out += tail;
    return out;
}

std::string nativeSeparators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}
