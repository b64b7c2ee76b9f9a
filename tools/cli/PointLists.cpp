#include "PointLists.h"

#include <sstream>

#include "Aspects.h"
#include "StringTable.h"

const std::array<PointName, PointNameCount> PointNames = {{
    {"sun", nullptr},      {"moon", nullptr},    {"mercury", nullptr},  {"venus", nullptr},
    {"mars", nullptr},     {"jupiter", nullptr}, {"saturn", nullptr},   {"uranus", nullptr},
    {"neptune", nullptr},  {"pluto", nullptr},   {"node", nullptr},     {"southnode", "snode"},
    {"lilith", nullptr},   {"chiron", nullptr},  {"pholus", nullptr},   {"ceres", nullptr},
    {"pallas", nullptr},   {"juno", nullptr},    {"vesta", nullptr},    {"vertex", nullptr},
    {"eastpoint", nullptr}, {"coasc", nullptr},  {"polarasc", nullptr}, {"fortune", nullptr},
    {"asc", nullptr},      {"mc", nullptr},      {"desc", nullptr},     {"ic", nullptr},
}};

std::string_view pointName(int entry) {
    return entry >= 0 && entry < PointNameCount ? PointNames[static_cast<std::size_t>(entry)].name : "";
}

int axisNameEntry(int axis) {
    switch (axis) {
    case AxisAscendant: return NameAscendant;
    case AxisMC: return NameMC;
    case AxisDescendant: return NameDescendant;
    case AxisIC: return NameIC;
    default: return PointVertex + (axis - AxisVertex);  // Vertex .. Polar Ascendant are chart points too
    }
}

int natalNameEntry(int natal) {
    if (natal == NatalAscendant)
        return NameAscendant;
    if (natal == NatalMC)
        return NameMC;
    return natal;
}

std::string_view natalPointName(int natal) { return pointName(natalNameEntry(natal)); }

std::optional<int> pointNameEntryOf(std::string_view name) {
    const std::string lower = lowerAscii(std::string(name));
    for (int e = 0; e < PointNameCount; ++e) {
        const PointName& p = PointNames[static_cast<std::size_t>(e)];
        if (lower == p.name || (p.former && lower == p.former))
            return e;
    }
    return std::nullopt;
}

std::vector<int> bodyEntries(int count) {
    std::vector<int> entries;
    for (int b = 0; b < count; ++b)
        entries.push_back(b);
    return entries;
}

std::vector<int> natalEntries() {
    std::vector<int> entries;
    for (int n = 0; n < NatalPointCount; ++n)
        entries.push_back(natalNameEntry(n));
    return entries;
}

std::vector<std::string> pointNames(const std::vector<int>& entries) {
    std::vector<std::string> names;
    for (const int e : entries)
        names.emplace_back(pointName(e));
    return names;
}

std::string pointNameList(const std::vector<int>& entries) {
    std::string out;
    for (const std::string& name : pointNames(entries))
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::string wrappedList(const std::vector<std::string>& names, std::size_t indent, std::size_t width) {
    std::string out;
    std::size_t column = indent;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string item = names[i] + (i + 1 < names.size() ? "," : "");
        if (i > 0 && column + 1 + item.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (i > 0) {
            out += ' ';
            ++column;
        }
        out += item;
        column += item.size();
    }
    return out;
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
        out.push_back(b == std::string::npos ? std::string() : item.substr(b, e - b + 1));
    }
    return out;
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::vector<std::string> aspectKeys(const StringTable& s) {
    std::vector<std::string> keys;
    for (int a = 0; a < AspectCount; ++a)
        keys.push_back(lowerAscii(std::string(s[aspectCodeNameId(a)])));
    return keys;
}
