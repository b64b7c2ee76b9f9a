#pragma once
// The command line's names of the points of a chart, in one table that every subcommand writes
// and reads them through (so that `batch`, `transits`, `directions` and `returns` cannot call
// one point two ways), and the lists of bodies, natal points and aspects the searching
// subcommands take.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChartIndex.h"
#include "CliArgs.h"
#include "CliCommands.h"
#include "TransitSearch.h"

class StringTable;

// Entries of the table: the chart's bodies and points in the chart's order (0 Sun .. 18 Vesta,
// 19 Vertex .. 23 Fortune, so a chart point's entry is its index), then the four angles.
enum PointNameEntry : int {
    NameAscendant = ChartPointCount,
    NameMC,
    NameDescendant,
    NameIC,
    PointNameCount
};

// One entry: the name written, and the name an older release wrote for it, still read (or null).
struct PointName {
    const char* name;
    const char* former;
};
extern const std::array<PointName, PointNameCount> PointNames;

// The name of entry `entry` (chart point 0..23 or an angle); empty outside the table.
std::string_view pointName(int entry);
// The entry of axis 0..7 (Asc, MC, Vertex .. Polar Ascendant, Desc, IC).
int axisNameEntry(int axis);
// The entry of natal point 0..20 of the transit search (the bodies, then Asc and MC).
int natalNameEntry(int natal);
std::string_view natalPointName(int natal);
// The entry a name stands for, by its name or former name with ASCII case ignored.
std::optional<int> pointNameEntryOf(std::string_view name);

// The entries a list option takes, in the order of its marks.
std::vector<int> bodyEntries(int count);           // bodies 0..count-1
std::vector<int> natalEntries();                   // the natal points of the transit search
// The names of entries; the same comma-separated ("sun, moon, ...") for messages.
std::vector<std::string> pointNames(const std::vector<int>& entries);
std::string pointNameList(const std::vector<int>& entries);
// Names comma-separated for a usage text: lines broken before `width` characters, the lines
// after the first indented by `indent` spaces; no line break at the end.
std::string wrappedList(const std::vector<std::string>& names, std::size_t indent, std::size_t width = 96);

std::vector<std::string> splitList(const std::string& text);
std::string lowerAscii(std::string s);
// The aspect keys of the options file (con, ses, ...), in aspect order.
std::vector<std::string> aspectKeys(const StringTable& strings);

// Reads a list of names into marks, mark k standing for names[k]; false after telling which name
// is unknown.
template <std::size_t N>
bool readList(const std::string& option, const std::string& text, const std::vector<std::string>& names,
              std::array<bool, N>& marks) {
    marks.fill(false);
    for (const std::string& item : splitList(text)) {
        std::size_t found = names.size();
        for (std::size_t i = 0; i < names.size() && i < N; ++i)
            if (lowerAscii(item) == names[i])
                found = i;
        if (found == names.size()) {
            std::string known;
            for (std::size_t i = 0; i < names.size(); ++i)
                known += (i ? ", " : "") + names[i];
            cliError(CliUsage, "--" + option + ": unknown name '" + item + "' (known: " + known + ")");
            return false;
        }
        marks[found] = true;
    }
    return true;
}

// The same for a list of points: mark k stands for table entry entries[k]; a former name is
// read as the entry's name.
template <std::size_t N>
bool readPointList(const std::string& option, const std::string& text, const std::vector<int>& entries,
                   std::array<bool, N>& marks) {
    marks.fill(false);
    for (const std::string& item : splitList(text)) {
        const std::optional<int> entry = pointNameEntryOf(item);
        std::size_t found = entries.size();
        for (std::size_t k = 0; entry && k < entries.size() && k < N; ++k)
            if (entries[k] == *entry)
                found = k;
        if (found == entries.size()) {
            cliError(CliUsage, "--" + option + ": unknown name '" + item + "' (known: " + pointNameList(entries) + ")");
            return false;
        }
        marks[found] = true;
    }
    return true;
}
