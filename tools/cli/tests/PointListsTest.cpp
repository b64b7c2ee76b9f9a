// The command line's one table of point names: every name read back as its point, the former
// name of the South node still read, and the lists of the subcommands taken from it.
#include <gtest/gtest.h>

#include <set>

#include "CliRun.h"
#include "PointLists.h"

namespace {

// The names as scripts know them, written out here rather than taken from the table.
const char* const ChartPointNames[ChartPointCount] = {
    "sun",   "moon",   "mercury", "venus",  "mars",  "jupiter", "saturn", "uranus",    "neptune", "pluto",    "node",
    "southnode", "lilith", "chiron", "pholus", "ceres", "pallas",  "juno",  "vesta", "vertex", "eastpoint", "coasc",
    "polarasc", "fortune"};
const char* const AxisNames[AxisCount] = {"asc", "mc", "vertex", "eastpoint", "coasc", "polarasc", "desc", "ic"};

}  // namespace

TEST(PointNames, everyNameReadsBackAsItsPoint) {
    std::set<std::string> seen;
    for (int e = 0; e < PointNameCount; ++e) {
        const std::string name(pointName(e));
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "written for two points";
        EXPECT_EQ(pointNameEntryOf(name), e);
    }
    for (int p = 0; p < ChartPointCount; ++p)
        EXPECT_EQ(pointName(p), ChartPointNames[p]);
    for (int a = 0; a < AxisCount; ++a)
        EXPECT_EQ(pointName(axisNameEntry(a)), AxisNames[a]);
    EXPECT_EQ(natalPointName(NatalAscendant), "asc");
    EXPECT_EQ(natalPointName(NatalMC), "mc");
    EXPECT_EQ(natalPointName(BodySouthNode), "southnode");
}

TEST(PointNames, formerAndCapitalisedNamesAreReadUnknownOnesAreNot) {
    struct Row {
        const char* typed;
        std::optional<int> entry;
    };
    const Row rows[] = {
        {"snode", int(BodySouthNode)}, {"SNode", int(BodySouthNode)}, {"SouthNode", int(BodySouthNode)},
        {"ASC", int(NameAscendant)},   {"Fortune", int(PointFortune)}, {"vulcan", std::nullopt},
        {"", std::nullopt},            {"south node", std::nullopt},   {"sun ", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(pointNameEntryOf(row.typed), row.entry);
    }
    // Nothing writes the former name.
    for (int e = 0; e < PointNameCount; ++e)
        EXPECT_NE(pointName(e), "snode");
}

TEST(PointNames, listsMarkThePointsNamedAndRefuseOthers) {
    std::array<bool, NatalPointCount> natal{};
    ASSERT_TRUE(readPointList("natal", "Sun, snode,mc", natalEntries(), natal));
    std::array<bool, NatalPointCount> expected{};
    expected[BodySun] = expected[BodySouthNode] = expected[NatalMC] = true;
    EXPECT_EQ(natal, expected);
    // A point the list does not take is refused like an unknown name.
    std::array<bool, BodyCount> transiting{};
    EXPECT_FALSE(readPointList("transiting", "sun,asc", bodyEntries(BodyCount), transiting));
    EXPECT_FALSE(readPointList("transiting", "sun,,moon", bodyEntries(BodyCount), transiting));
}

// The subcommands read and write the names of the table: the South node by its former name in
// every list, and by its name in what they write.
TEST(PointNames, everySubcommandReadsAndWritesTheSameNames) {
    TempDir dir;
    const std::string natal = dir.file("anna.hor");
    ASSERT_EQ(runCli({"save", "--out", natal, "--name", "Anna", "--date", "1980-07-01", "--time", "12:00", "--zone",
                      "+2:00", "--lat", "47.5", "--lon", "19.05"}).exitCode, 0);
    const CliRun transits = runCli({"transits", "--csv", "--file", natal, "--from", "2027-01-01", "--to", "2027-12-31",
                                    "--transiting", "snode", "--natal", "snode", "--aspects", "con,opp"});
    ASSERT_EQ(transits.exitCode, 0) << transits.err;
    EXPECT_NE(transits.out.find("\nsouthnode,southnode,"), std::string::npos) << transits.out;
    const CliRun directions = runCli({"directions", "--csv", "--secondary", "--file", natal, "--promissors", "snode,sun",
                                      "--significators", "southnode,sun", "--aspects", "con,opp", "--to-age", "90"});
    ASSERT_EQ(directions.exitCode, 0) << directions.err;
    EXPECT_NE(directions.out.find(",southnode,"), std::string::npos) << directions.out;
    EXPECT_EQ(directions.out.find("snode"), std::string::npos) << directions.out;
    const CliRun batch = runCli({"batch", "--in", dir.write("in.csv", "name,date,time,zone,latitude,longitude\n"
                                                                      "Anna,1980-07-01,12:00,+2:00,47.5,19.05\n"),
                                 "--format", "csv", "--fields", "lon,aspects"});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_NE(batch.out.find(",lon_southnode,"), std::string::npos);
    EXPECT_NE(batch.out.find("southnode-"), std::string::npos);
    EXPECT_EQ(batch.out.find("snode"), std::string::npos);
    const CliRun returns = runCli({"returns", "--json", "--file", natal, "--body", "Mars", "--from", "2027-01-01"});
    ASSERT_EQ(returns.exitCode, 0) << returns.err;
    EXPECT_NE(returns.out.find("\"body\": \"mars\""), std::string::npos);
    EXPECT_EQ(runCli({"returns", "--file", natal, "--body", "uranus", "--from", "2027-01-01"}).exitCode, 2);
}
