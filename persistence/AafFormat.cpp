#include "AafFormat.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "CodePage.h"
#include "ExchangeFields.h"
#include "ExchangeText.h"
#include "FixedText.h"
#include "JulianMoment.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

constexpr double MinutesPerHour = 60.0;
constexpr double SecondsPerDegreeOfTime = 240.0;  // the Earth turns one degree in 4 minutes

struct Line {
    int number = 0;
    std::string_view text;
};

std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.push_back({number++, bytes.substr(start, i - start)});
        if (i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto comma = text.find(',');
        std::string_view f = trimBlanks(text.substr(0, comma));
        out.push_back(f == "*" ? std::string_view() : f);
        if (comma == std::string_view::npos)
            return out;
        text.remove_prefix(comma + 1);
    }
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The tag of a chunk line ("B93" of "#B93:..."), empty for a comment "#:", nullopt for a line
// that is no chunk.
std::optional<std::string> chunkTag(std::string_view line) {
    if (line.empty() || line.front() != '#')
        return std::nullopt;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = line.substr(1, colon - 1);
    for (const char c : tag)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return std::nullopt;
    return upper(tag);
}

bool isComputedChunk(const std::string& tag) {
    return tag == "LPOS" || tag == "BPOS" || tag == "ZPOS" || tag == "GVAL" || tag == "HPOS" || tag == "ASP";
}

// The chunk that carries a chart's name, town and notes exactly (Windows-1250, %XX for every
// byte but letters, digits and ".-_"), written only where the readable fields cannot hold them:
// a comma or line break in a name, a lone carriage return in the notes. Other programs keep
// it as an unknown chunk; its fields are "*" where the readable ones are exact.
constexpr const char* ExactTag = "ZDKTXT";

std::string percentEncoded(std::string_view bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80)
            out += c;
        else if (c == '.' || c == '-' || c == '_')
            out += c;
        else
            out += {'%', hex[u >> 4], hex[u & 15]};
    }
    return out;
}

std::string percentDecoded(std::string_view text) {
    const auto value = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size() && out.size() < MaxExchangeFieldLength; ++i) {
        if (text[i] == '%' && i + 2 < text.size() + 0 && value(text[i + 1]) >= 0 && value(text[i + 2]) >= 0) {
            out += static_cast<char>(value(text[i + 1]) * 16 + value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "15.12.1980G", "25.12.1642j": a calendar letter after the date is obeyed as written.
std::optional<CalDate> aafDate(std::string_view text) {
    text = trimBlanks(text);
    std::optional<bool> gregorian;
    if (!text.empty()) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text.back())));
        if (c == 'g' || c == 'j') {
            gregorian = c == 'g';
            text.remove_suffix(1);
        }
    }
    return parseDate(text, gregorian);
}

struct Chunk {
    int line = 0;
    std::string tag;
    std::string_view text;                 // after the colon
    std::vector<std::string_view> more;    // continuation lines
};

std::string clip(std::string_view text) { return std::string(text.substr(0, MaxExchangeFieldLength)); }

// Turns the chunks of one record into a record, or the reason it is refused.
std::optional<RecordIssue> readRecord(const std::vector<Chunk>& chunks, TextEncoding encoding, ExchangeRecord& r) {
    const auto text = [&](std::string_view bytes) { return toCp1250(bytes.substr(0, MaxExchangeFieldLength), encoding); };
    const Chunk& a = chunks.front();
    r.line = a.line;
    const auto af = fields(a.text);
    if (af.size() < 5)
        return RecordIssue{a.line, RecordIssueKind::CutShort, {}};
    const auto field = [&](const std::vector<std::string_view>& f, std::size_t i) {
        return i < f.size() ? f[i] : std::string_view();
    };
    r.name = text(af[0]);
    if (const std::string first = text(af[1]); !first.empty())
        r.name += (r.name.empty() ? "" : ", ") + first;
    const char sex = af[2].empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(af[2][0])));
    r.sex = sex == 'm' ? SexMale : (sex == 'f' || sex == 'w') ? SexFemale : SexNotSet;
    if (!af[3].empty()) {
        r.date = aafDate(af[3]);
        if (!r.date)
            return RecordIssue{a.line, RecordIssueKind::BadDate, text(af[3])};
    }
    r.timeUnknown = af[4].empty();
    if (!af[4].empty()) {
        r.time = parseClockTime(af[4]);
        if (!r.time)
            return RecordIssue{a.line, RecordIssueKind::BadTime, text(af[4])};
    }
    r.place = text(field(af, 5));
    r.country = text(field(af, 6));

    std::vector<std::string> notes;
    std::optional<std::vector<std::string_view>> exact;
    for (std::size_t k = 1; k < chunks.size(); ++k) {
        const Chunk& c = chunks[k];
        if (c.tag == "B93") {
            const auto bf = fields(c.text);
            if (bf.size() < 4)
                return RecordIssue{c.line, RecordIssueKind::CutShort, {}};
            if (!bf[0].empty() && !(r.julianDay = parseJulianDay(bf[0])))
                return RecordIssue{c.line, RecordIssueKind::BadJulianDay, text(bf[0])};
            if (!bf[1].empty() && !(r.latitude = parseGeoAngle(bf[1], 'n', 's', BirthMoment::MaxLatitude)))
                return RecordIssue{c.line, RecordIssueKind::BadLatitude, text(bf[1])};
            if (!bf[2].empty() && !(r.longitude = parseGeoAngle(bf[2], 'e', 'w', BirthMoment::MaxLongitude)))
                return RecordIssue{c.line, RecordIssueKind::BadLongitude, text(bf[2])};
            const auto zone = parseZone(bf[3]);
            if (!zone)
                return RecordIssue{c.line, RecordIssueKind::BadZone, text(bf[3])};
            r.clock = zone->clock;
            r.zoneMinutes = zone->minutes;
            r.zoneSeconds = zone->seconds;
            const std::string summer = upper(field(bf, 4));
            if (summer == "M" || summer == "L") {
                r.meanTime = true;
                if (r.clock == RecordClock::Unknown)
                    r.clock = RecordClock::LocalMean;
            } else if (summer == "1" || summer == "2") {
                if (r.clock == RecordClock::Zone) {
                    r.summerHours = summer[0] - '0';
                    r.zoneMinutes += r.summerHours * static_cast<int>(MinutesPerHour);
                }
            } else if (!summer.empty() && summer != "0") {
                return RecordIssue{c.line, RecordIssueKind::BadSummerTime, text(field(bf, 4))};
            }
            // Zone 0 in the AAF forms is Greenwich time; "+0:00" is a zone that happens to be 0.
            if (r.clock == RecordClock::Zone && r.zoneMinutes == 0 && r.zoneSeconds == 0 && r.summerHours == 0 &&
                !r.meanTime && !zone->signedForm)
                r.clock = RecordClock::Greenwich;
            if (std::abs(r.zoneMinutes) >= 24 * MinutesPerHour)
                return RecordIssue{c.line, RecordIssueKind::BadZone, text(bf[3])};
            continue;
        }
        if (c.tag == ExactTag) {
            exact = fields(c.text);
            continue;
        }
        if (isComputedChunk(c.tag) || c.tag == "SUB" || c.tag == "A93")
            continue;
        notes.push_back(c.tag == "COM" ? text(c.text) : "#" + c.tag + ":" + text(c.text));
        for (const std::string_view more : c.more)
            notes.push_back(text(more));
    }
    while (!notes.empty() && trimBlanks(notes.back()).empty())
        notes.pop_back();
    for (std::size_t k = 0; k < notes.size() && r.notes.size() <= MaxExchangeFieldLength; ++k)
        r.notes += (k ? "\r\n" : "") + notes[k];
    if (exact) {
        // The texts exactly as the chart had them; the town stands whole, country included.
        r.textsAsWritten = true;
        if (!r.country.empty())
            r.place += (r.place.empty() ? "" : ", ") + r.country;
        r.country.clear();
        if (!field(*exact, 0).empty())
            r.name = percentDecoded(field(*exact, 0));
        if (!field(*exact, 1).empty())
            r.place = percentDecoded(field(*exact, 1));
        if (!field(*exact, 2).empty())
            r.notes = percentDecoded(field(*exact, 2));
    }
    return std::nullopt;
}

// A readable field: no comma, no line break. Where that changes the text, the exact chunk
// carries it.
std::string aafField(std::string_view cp1250Text) {
    std::string text = cp1250ToUtf8(trimBlanks(cp1250Text));
    for (char& c : text)
        if (c == ',')
            c = ';';
        else if (c == '\r' || c == '\n')
            c = ' ';
    return text.empty() ? "*" : text;
}

std::string twoDigitText(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// "0e21:48": the local mean time offset of a longitude.
std::string lmtOffsetText(const GeoAngle& longitude) {
    const long seconds = std::lround(std::fabs(longitude.decimal()) * SecondsPerDegreeOfTime);
    return std::to_string(seconds / 3600) + (longitude.isNegative() ? "w" : "e") + twoDigitText(seconds / 60 % 60) +
           ":" + twoDigitText(seconds % 60);
}

// Whether `line` is the text of string `id` in either language: the notes' marks are read
// whatever language the chart was imported in.
bool isNoteMark(std::string_view line, int id) {
    for (const std::uint16_t language : {LanguageEnglish, LanguageHungarian})
        if (const char* text = builtInString(language, id); text && line == text)
            return true;
    return false;
}

// The first line of `notes` (up to CR LF) when it is the text of `id`; removes it. A mark that
// ends the notes with a line break stays: the import would not write that break again.
bool takeNoteMark(std::string_view& notes, int id) {
    const auto end = notes.find("\r\n");
    if (!isNoteMark(notes.substr(0, end), id) || (end != std::string_view::npos && end + 2 == notes.size()))
        return false;
    notes.remove_prefix(end == std::string_view::npos ? notes.size() : end + 2);
    return true;
}

// The readable notes: chunk lines as chunks, runs of other lines as #COM chunks.
std::string notesChunks(const std::string& cp1250Notes) {
    std::string notes = cp1250ToUtf8(cp1250Notes);
    std::string out;
    bool inComment = false;
    std::size_t start = 0;
    while (start <= notes.size() && !notes.empty()) {
        auto end = notes.find('\n', start);
        if (end == std::string::npos)
            end = notes.size();
        std::string line = notes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A lone carriage return would end the line for every reader.
        for (char& c : line)
            if (c == '\r')
                c = ' ';
        const auto tag = chunkTag(line);
        if (tag && !tag->empty() && *tag != "A93" && *tag != "B93" && *tag != "COM" && *tag != ExactTag &&
            *tag != "SUB" && !isComputedChunk(*tag)) {
            out += line + "\n";
            inComment = false;
        } else if (!inComment) {
            out += "#COM:" + line + "\n";
            inComment = true;
        } else {
            // A continuation line must not look like a chunk.
            out += (!line.empty() && line.front() == '#' ? " " : "") + line + "\n";
        }
        start = end + 1;
    }
    return out;
}

}  // namespace

void readAaf(std::string_view bytes, const ExchangeSink& sink) {
    const TextEncoding eightBit = guessEightBitEncoding(bytes);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    const std::vector<Line> lines = splitLines(bytes);
    std::vector<Chunk> chunks;
    std::size_t recordStart = 0, recordEnd = 0;  // byte range of the record, for its encoding
    bool inChunk = false;
    const auto finish = [&] {
        if (chunks.empty())
            return;
        ExchangeRecord record;
        const TextEncoding encoding = recordEncoding(bytes.substr(recordStart, recordEnd - recordStart), eightBit);
        if (auto refusal = readRecord(chunks, encoding, record))
            sink.refused(std::move(*refusal));
        else
            sink.record(std::move(record));
        chunks.clear();
    };
    for (const Line& line : lines) {
        const auto tag = chunkTag(line.text);
        if (!tag) {
            // A continuation of the chunk before, or a line outside every record.
            if (!chunks.empty() && inChunk) {
                chunks.back().more.push_back(line.text);
                recordEnd = static_cast<std::size_t>(line.text.data() + line.text.size() - bytes.data());
            }
            continue;
        }
        if (tag->empty()) {  // a comment
            inChunk = false;
            continue;
        }
        const std::string_view text = line.text.substr(line.text.find(':') + 1);
        if (*tag == "A93") {
            finish();
            recordStart = static_cast<std::size_t>(line.text.data() - bytes.data());
        } else if (chunks.empty()) {
            sink.refused({line.number, RecordIssueKind::OutsideRecord, clip(toCp1250(line.text.substr(0, 40), eightBit))});
            inChunk = false;
            continue;
        }
        chunks.push_back({line.number, *tag, text, {}});
        recordEnd = static_cast<std::size_t>(line.text.data() + line.text.size() - bytes.data());
        inChunk = true;
    }
    finish();
}

std::string aafRecord(const RadixData& radix) {
    const BirthMoment& m = radix.moment;
    const std::string fullName(fixedText(radix.name)), fullTown(fixedText(m.town));
    std::string name = fullName, first;
    if (const auto comma = name.find(", "); comma != std::string::npos) {
        first = name.substr(comma + 2);
        name.resize(comma);
    }
    std::string town = fullTown, country;
    if (town.rfind("+ ", 0) == 0)
        town.erase(0, 2);
    if (const auto comma = town.rfind(", "); comma != std::string::npos) {
        country = town.substr(comma + 2);
        town.resize(comma);
    }

    // What an import marked in the notes goes back into the fields it came from: an unknown
    // time as "*", the summer time as its own field beside the zone.
    const std::string allNotes(fixedText(radix.notes));
    std::string_view notes = allNotes;
    const bool noon = m.localTime.hour == 12 && m.localTime.minute == 0 && m.localTime.second == 0.0;
    const bool timeUnknown = noon && takeNoteMark(notes, StrId::TimeUnknownNote);
    int summer = 0;
    if (m.timeKind == TimeZone) {
        for (const auto& [hours, id] : {std::pair{1, StrId::SummerTimeNote}, std::pair{2, StrId::DoubleSummerTimeNote}})
            if (zoneEastMinutes(m) - hours * 60 > -24 * 60 && takeNoteMark(notes, id)) {
                summer = hours;
                break;
            }
    }

    const char* sex = m.sex == SexMale ? "m" : m.sex == SexFemale ? "f" : "*";
    std::string zone, summerField = std::to_string(summer);
    switch (m.timeKind) {
    case TimeGMT: zone = aafZoneText(0); break;
    case TimeLMT:
        zone = lmtOffsetText(m.longitude);
        summerField = "m";
        break;
    default: {
        const int standard = zoneEastMinutes(m) - summer * 60;
        zone = standard == 0 && summer == 0 ? offsetZoneText(0) : aafZoneText(standard);
        break;
    }
    }
    // The calendar letter on every date before 1583, and on a date whose calendar is not the
    // one of its day (a Julian date of 1700).
    const CalDate& d = m.localDate;
    std::string date = dayMonthYearText(d);
    if (d.year < 1583 || d.isGregorian() != isGregorianByDate(d.year, d.month, d.day))
        date += d.isGregorian() ? "g" : "j";

    std::string out = "#A93:" + aafField(name) + "," + aafField(first) + "," + sex + "," + date + "," +
                      (timeUnknown ? std::string("*") : clockTimeText(m.localTime)) + "," + aafField(town) + "," +
                      aafField(country) + "\n";
    out += "#B93:" + fixedDecimals(m.julianDayUT(), 6) + "," + geoAngleText(m.latitude, 'n', 's') + "," +
           geoAngleText(m.longitude, 'e', 'w') + "," + zone + "," + summerField + "\n";
    const std::string restNotes(notes);
    out += notesChunks(restNotes);

    // Read back what was written; where a text does not come back as it is, the exact chunk
    // carries it.
    std::optional<ExchangeRecord> back;
    readAaf(out, {[&](ExchangeRecord&& r) { back = std::move(r); }, [](RecordIssue&&) {}});
    std::string backTown = back ? back->place : std::string();
    if (back && !back->country.empty())
        backTown += (backTown.empty() ? "" : ", ") + back->country;
    const bool nameKept = back && back->name == fullName;
    const bool townKept = back && backTown == fullTown;
    const bool notesKept = back && back->notes == restNotes;
    if (!nameKept || !townKept || !notesKept)
        out += std::string("#") + ExactTag + ":" + (nameKept ? "*" : percentEncoded(fullName)) + "," +
               (townKept ? "*" : percentEncoded(fullTown)) + "," +
               (notesKept || restNotes.empty() ? "*" : percentEncoded(restNotes)) + "\n";
    return out;
}
