#pragma once
// Puts the C library under the Hungarian locale, whose decimal separator is a comma, for the
// life of the object, as Qt does for the program in a Hungarian environment; the old locale
// comes back afterwards. `active()` is false when the machine lacks the locale
// (scripts/setup generates hu_HU.UTF-8); tests then skip with that message rather than pass.
#include <clocale>
#include <cstring>
#include <string>

class ScopedDecimalComma {
public:
    static constexpr const char* MissingMessage =
        "the locale hu_HU.UTF-8 is not installed: scripts/setup test generates it";

    ScopedDecimalComma() {
        if (const char* old = std::setlocale(LC_ALL, nullptr))
            m_old = old;
        m_active = std::setlocale(LC_ALL, "hu_HU.UTF-8") != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~ScopedDecimalComma() { std::setlocale(LC_ALL, m_old.c_str()); }
    ScopedDecimalComma(const ScopedDecimalComma&) = delete;
    ScopedDecimalComma& operator=(const ScopedDecimalComma&) = delete;

    bool active() const { return m_active; }

private:
    std::string m_old = "C";
    bool m_active = false;
};
