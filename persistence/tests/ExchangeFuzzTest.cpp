// AAF and CSV files of any content read without crashing or reading out of bounds, and every
// chart the readers accept, or the program can hold, comes back the same when it is written
// out and read again. Meant to run under the address and undefined-behaviour sanitizers as
// well; the seeds are fixed, so failures repeat.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ChartExchange.h"
#include "Ephemeris.h"
#include "ExchangeFields.h"
#include "FixedText.h"
#include "StringIds.h"
#include "TownFixtures.h"

using namespace fixtures;

namespace {

constexpr double SecondsPerDay = 86400.0;

double localJulianDay(const BirthMoment& m) {
    return calendarToJulianDay(m.localDate.year, m.localDate.month, m.localDate.day,
                               m.localTime.hour + m.localTime.minute / 60.0 + m.localTime.second / 3600.0,
                               m.localDate.isGregorian());
}

// Whether the chart's UT is its local time moved by its clock: it is not where the date would
// have to step past the years a chart holds.
bool momentHeld(const BirthMoment& m) {
    const double offset = m.timeKind == TimeGMT   ? 0.0
                          : m.timeKind == TimeLMT ? m.longitude.decimal() * 240.0
                                                  : zoneEastMinutes(m) * 60.0;
    return std::fabs(localJulianDay(m) - offset / SecondsPerDay - m.julianDayUT()) * SecondsPerDay <= 1.0;
}

// The same chart as far as the formats carry it: moment to the second, place to the arc second,
// calendar, clock, name, town and notes.
void expectSameChart(const RadixData& back, const RadixData& chart) {
    const BirthMoment &b = back.moment, &c = chart.moment;
    EXPECT_EQ(fixedText(back.name), fixedText(chart.name));
    EXPECT_EQ(fixedText(b.town), fixedText(c.town));
    EXPECT_EQ(fixedText(back.notes), fixedText(chart.notes));
    EXPECT_EQ(b.localDate.isGregorian(), c.localDate.isGregorian());
    EXPECT_LE(std::fabs(b.julianDayUT() - c.julianDayUT()) * SecondsPerDay, 1.0);
    EXPECT_LE(std::fabs(localJulianDay(b) - localJulianDay(c)) * SecondsPerDay, 1.0);
    EXPECT_EQ(b.timeKind, c.timeKind);
    if (c.timeKind == TimeZone) {
        EXPECT_EQ(zoneEastMinutes(b), zoneEastMinutes(c));
    }
    EXPECT_LE(std::fabs(b.latitude.decimal() - c.latitude.decimal()) * 3600.0, 1.0 + 1e-6);
    EXPECT_LE(std::fabs(b.longitude.decimal() - c.longitude.decimal()) * 3600.0, 1.0 + 1e-6);
    EXPECT_EQ(b.sex, c.sex);
}

// Writes `chart` alone in both formats and reads it back; a chart whose moment cannot be held
// must be refused for that, never moved.
void expectRoundTrip(const RadixData& chart) {
    for (const ExchangeFormat format : {ExchangeFormat::Aaf, ExchangeFormat::Csv}) {
        SCOPED_TRACE(format == ExchangeFormat::Aaf ? "AAF" : "CSV");
        const std::string text = exportText({chart}, format);
        std::vector<RadixData> back;
        std::vector<RecordIssue> issues;
        ExchangeSink sink{[&](ExchangeRecord&& record) {
                              RadixData radix;
                              ChartFromRecord made = chartFromRecord(record, nullptr, englishStrings(), radix);
                              if (made.refusal)
                                  issues.push_back(*made.refusal);
                              else
                                  back.push_back(radix);
                              for (const RecordIssue& n : made.notices)
                                  if (n.kind != RecordIssueKind::TimeUnknown)
                                      issues.push_back(n);
                          },
                          [&](RecordIssue&& issue) { issues.push_back(issue); }};
        ASSERT_TRUE(readExchangeRecords(text, format, sink));
        if (!momentHeld(chart.moment)) {
            EXPECT_TRUE(back.empty());
            ASSERT_EQ(issues.size(), 1u) << text;
            EXPECT_EQ(issues[0].kind, RecordIssueKind::OutsideYears);
            continue;
        }
        ASSERT_EQ(back.size(), 1u) << text;
        EXPECT_TRUE(issues.empty()) << recordIssueText(issues.front(), englishStrings()) << "\n" << text;
        expectSameChart(back[0], chart);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << text;
            return;
        }
    }
}

const char* const Seeds[] = {
    "#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel,D\n#B93:*,49n05,8e11,1he,0\n#ZNAM:CET\n#COM:a\nb\n"
    "#A93:Cezanne,Paul,m,19.1.1839,1:00,Aix,F\n#B93:2392758.526528,43n31,5e27,0e21:48,m\n",
    "name,date,time,zone,dst,lat,lon,town,jd,notes\n"
    "\"A \"\"B\"\"\",1975-04-12,06:30:10.5,+1:00,1,47n29:55,-19.5,Pest,2442514.5,\"x\ny\"\n"
    "C;D,-0043-03-15,12:00,LMT,,41.9,12.5,,,\n",
};

// Reads `bytes` in both formats and turns every record into a chart and back into text.
void exercise(const std::string& bytes, const TownDatabase& db) {
    for (const ExchangeFormat format : {ExchangeFormat::Aaf, ExchangeFormat::Csv}) {
        std::vector<RadixData> charts;
        ExchangeSink sink{[&](ExchangeRecord&& record) {
                              RadixData radix;
                              const ChartFromRecord made = chartFromRecord(record, &db, englishStrings(), radix);
                              if (!made.refusal)
                                  charts.push_back(radix);
                              for (const RecordIssue& n : made.notices)
                                  (void)recordIssueText(n, englishStrings());
                          },
                          [&](RecordIssue&& issue) {
                              ASSERT_GT(issue.line, 0);
                              (void)recordIssueText(issue, englishStrings());
                          }};
        (void)readExchangeRecords(bytes, format, sink);
        for (const RadixData& r : charts) {
            ASSERT_LE(r.moment.latitude.wholeDegrees(), BirthMoment::MaxLatitude);
            ASSERT_LE(r.moment.longitude.wholeDegrees(), BirthMoment::MaxLongitude);
            ASSERT_LE(r.moment.localTime.hour, 23);
            ASSERT_LE(fixedText(r.notes).size(), RadixData::EnteredNotesLength);
            ASSERT_TRUE(momentHeld(r.moment));
            expectRoundTrip(r);
            if (::testing::Test::HasFailure())
                return;
        }
        (void)exportText(charts, ExchangeFormat::Aaf);
        (void)exportText(charts, ExchangeFormat::Csv);
    }
}

}  // namespace

TEST(ExchangeFuzz, randomAndMutatedFilesReadSafely) {
    TownDatabase db;
    std::vector<ZoneEntry> units;
    addZone(units, "Hungary", {rule(1, 1, 1, 0, 0, TimeZone, "CET", 60)});
    fillDatabase(db, units, {town("Pest, Hungary", 1142, 2850, 0), town("Aix, France", 327, 2611, 7)});
    std::mt19937 rng(20261211);
    const std::string alphabet = "#A93B:,.*\n\r\";- 0123456789nsewhmfLEWNS\xC3\xA1\xF5\xE8\x81";
    for (int round = 0; round < 400; ++round) {
        std::string bytes = Seeds[round % std::size(Seeds)];
        const int edits = 1 + static_cast<int>(rng() % 12);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const std::size_t at = rng() % bytes.size();
            switch (rng() % 4) {
            case 0: bytes[at] = alphabet[rng() % alphabet.size()]; break;
            case 1: bytes.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            case 2: bytes.erase(at, 1 + rng() % 8); break;
            default: bytes.resize(at); break;
            }
        }
        exercise(bytes, db);
        std::string noise(rng() % 600, '\0');
        for (char& c : noise)
            c = static_cast<char>(rng());
        exercise(noise, db);
        if (HasFailure()) {
            ADD_FAILURE() << "input: " << bytes;
            return;
        }
    }
}

namespace {

// Random charts of everything the program can hold: texts of any Windows-1250 characters,
// line breaks of every kind, both calendars on both sides of 1582, the ends of the year range,
// latitudes up to 89°59', every clock.
class ChartMaker {
public:
    explicit ChartMaker(unsigned seed) : m_rng(seed) {}

    RadixData make() {
        RadixData r;
        setFixedText(r.name, text(1 + pick(RadixData::EnteredNameLength)), RadixData::EnteredNameLength);
        setFixedText(r.horType, "radix");
        std::string notes;
        if (pick(6) == 0)
            notes += std::string(englishStrings()[StrId::TimeUnknownNote]) + "\r\n";
        if (pick(6) == 0)
            notes += std::string(englishStrings()[pick(2) ? StrId::SummerTimeNote : StrId::DoubleSummerTimeNote]) + "\r\n";
        notes += text(pick(8) == 0 ? pick(RadixData::EnteredNotesLength) : pick(120));
        notes.resize(std::min(notes.size(), RadixData::EnteredNotesLength));
        setFixedText(r.notes, notes, RadixData::EnteredNotesLength);

        const int yearKind = pick(5);
        const int year = yearKind == 0   ? MaxYear - pick(2)
                         : yearKind == 1 ? MinYear + pick(2)
                         : yearKind == 2 ? 1500 + pick(250)
                                         : MinYear + pick(MaxYear - MinYear + 1);
        const bool gregorian = pick(2);
        const int month = 1 + pick(12);
        const bool edgeDay = yearKind < 2 && pick(2);
        const int length = CalDate::monthLength(year, month, gregorian);
        const int day = edgeDay ? (year == MaxYear ? length : 1) : 1 + pick(length);
        ClockTime time{static_cast<std::uint8_t>(pick(24)), static_cast<std::uint8_t>(pick(60)),
                       static_cast<double>(pick(60))};
        if (pick(6) == 0)
            time = {12, 0, 0.0};
        if (pick(5) == 0)
            time.second += pick(1000) / 1000.0;
        const GeoAngle latitude(pick(90), pick(60), pick(4) ? 0.0 : pick(60000) / 1000.0, pick(2));
        const GeoAngle longitude(pick(181), pick(60), pick(4) ? 0.0 : pick(60000) / 1000.0, pick(2));
        const auto kind = static_cast<std::uint8_t>(pick(3));
        BirthMoment m(CalDate(year, month, day, gregorian), time, longitude, latitude, kind,
                      static_cast<std::uint8_t>(pick(24)), static_cast<std::uint8_t>(pick(60)), pick(2));
        setFixedText(m.town, text(pick(BirthMoment::TownSize)), BirthMoment::TownSize - 1);
        m.sex = static_cast<std::uint8_t>(pick(3));
        m.localToUniversal();
        r.moment = m;
        return r;
    }

private:
    int pick(std::size_t n) { return static_cast<int>(m_rng() % n); }

    std::string text(std::size_t length) {
        static const std::string special = ",;\"'*#%:. \r\n\t";
        static const std::string breaks[] = {"\r\n", "\r", "\n", "\n\r", "\r\r\n"};
        std::string out;
        while (out.size() < length) {
            switch (pick(8)) {
            case 0: out += special[static_cast<std::size_t>(pick(special.size()))]; break;
            case 1: out += breaks[pick(std::size(breaks))]; break;
            case 2: out += pick(2) ? "#COM:" : "#A93:x,y"; break;
            default: {
                // Any character of the code page: its five undefined bytes and NUL are no text.
                unsigned char c = 0;
                while (c == 0 || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
                    c = static_cast<unsigned char>(1 + pick(255));
                out += static_cast<char>(c);
            }
            }
        }
        out.resize(length);
        return out;
    }

    std::mt19937 m_rng;
};

}  // namespace

TEST(ExchangeFuzz, everyChartTheProgramHoldsComesBackFromBothFormats) {
    ChartMaker maker(20261212);
    for (int round = 0; round < 1500; ++round) {
        const RadixData chart = maker.make();
        SCOPED_TRACE(round);
        expectRoundTrip(chart);
        if (HasFailure())
            return;
    }
}
