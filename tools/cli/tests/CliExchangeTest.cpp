// zodikeon-cli import, export and batch as scripts use them: exit codes, the charts written, the
// refused records on standard error, a round trip through both formats, and batch output that
// matches 'chart --json' for the same birth data.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRun.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The one-line form of the indented JSON that 'chart --json' prints (its texts hold no ": ").
std::string oneLine(std::string json) {
    std::string out;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '\n') {
            while (i + 1 < json.size() && json[i + 1] == ' ')
                ++i;
            continue;
        }
        if (json.compare(i, 3, "\": ") == 0) {
            out += "\":";
            i += 2;
            continue;
        }
        out += json[i];
    }
    return out;
}

const char* const Collection =
    "#: three charts, two refused\n"
    "#A93:Atlas,Anna,f,1.7.1980,12:00,Budapest,H\n"
    "#B93:*,*,*,*,0\n"
    "#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel,D\n"
    "#B93:*,49n05,8e11,1he,0\n"
    "#A93:Nowhere,Ned,m,1.1.2000,12:00,Zzyzxqq,*\n"
    "#B93:*,*,*,1he00,0\n"
    "#A93:Bad,Bea,f,31.2.1980,12:00,X,Y\n"
    "#B93:*,47n30,19e03,1he00,0\n"
    "#A93:Disagree,Dan,m,1.1.2000,12:00,Greenwich,GB\n"
    "#B93:2451545.04166667,51n29,0w00,0hw00,0\n";

}  // namespace

TEST(CliImport, writesTheChartsAndListsTheRefusedRecordsWithTheirLines) {
    TempDir dir;
    const std::string file = dir.write("in.aaf", Collection);
    const CliRun r = runCli({"import", file, "--into", dir.file("charts")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 4u) << r.out;
    EXPECT_EQ(out[0], dir.file("charts") + "/Atlas_Anna.hor");
    EXPECT_EQ(out[3], "3 chart(s) written to " + dir.file("charts"));
    EXPECT_EQ(lines(r.err), (std::vector<std::string>{
                                file + ": Line 6: the birthplace 'Zzyzxqq' is not in the atlas: give its coordinates",
                                file + ": Line 8: '31.2.1980' is not a valid date",
                                file + ": note: Line 10: imported by its Julian day, which differs from the civil "
                                       "time by -60 minutes"}));
    // The town placed through the atlas, with its zone's summer time.
    const CliRun anna = runCli({"chart", "--file", out[0]});
    ASSERT_EQ(anna.exitCode, 0) << anna.err;
    EXPECT_NE(anna.out.find("12:00:00 +2:00"), std::string::npos) << anna.out;
    EXPECT_NE(anna.out.find("Budapest, Hungary"), std::string::npos) << anna.out;

    // A second import adds files beside the first ones.
    const CliRun again = runCli({"import", file, "--into", dir.file("charts")});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(lines(again.out).at(0), dir.file("charts") + "/Atlas_Anna_2.hor");
}

TEST(CliImport, anUnknownTimeIsToldAndExportedAsUnknownAgain) {
    TempDir dir;
    const std::string file = dir.write("in.aaf",
                                       "#A93:Windsor,Charles Prince,m,14.11.1948,*,London,GB\n"
                                       "#B93:2432869.875000,51n30,0w10,0hw00,0\n"
                                       "#A93:Summer,Sam,m,1.7.1983,14:30,Munich,D\n#B93:*,48n08,11e34,1hE00,1\n"
                                       "#A93:Old,Otto,m,03.03.1500J,12:00,Roma,I\n#B93:*,41n54,12e29,*,m\n");
    const CliRun r = runCli({"import", file, "--into", dir.file("charts")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 4u) << r.out;
    EXPECT_EQ(out[0], dir.file("charts") + "/Windsor_Charles_Prince.hor");
    EXPECT_EQ(lines(r.err), (std::vector<std::string>{file + ": note: Line 1: no time of birth: imported as 12:00 and "
                                                             "marked \"time unknown\" in the notes"}));
    const CliRun exported = runCli({"export", "--out", dir.file("out.aaf"), out[0], out[1], out[2]});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const std::string text = dir.read("out.aaf");
    for (const char* written : {",14.11.1948,*,London,GB\n", ",11e34,1he00,1\n", ",3.3.1500j,12:00,", ",0e49:56,m\n"})
        EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
}

TEST(CliImport, failuresAndTheirExitCodes) {
    TempDir dir;
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } rows[] = {
        {"missing file", {"import", dir.file("none.aaf"), "--into", dir.path()}, 1, "cannot be found"},
        {"no usable record", {"import", dir.write("bad.aaf", "#A93:Bad,Bea,f,31.2.1980,12:00,X,Y\n"), "--into", dir.path()}, 1,
         "holds no record that could be imported"},
        {"empty", {"import", dir.write("empty.csv", ""), "--into", dir.path()}, 1, "no header row"},
        {"binary", {"import", dir.write("bin.aaf", std::string("\x00\x01\xFF\xFE#A\x00", 7)), "--into", dir.path()}, 1,
         "holds no record"},
        {"unknown extension", {"import", dir.write("x.txt", Collection), "--into", dir.path()}, 2, "neither an AAF file"},
        {"bad format", {"import", dir.file("x.txt"), "--format", "xls"}, 2, "--format must be aaf or csv"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun r = runCli(row.args);
        EXPECT_EQ(r.exitCode, row.exitCode);
        EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
    }
    // Nothing was written by the failing runs.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

TEST(CliExport, readBackThroughBothFormatsGivesTheSameCharts) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("orig"));
    const std::vector<std::vector<std::string>> births = {
        {"--name", "\xC3\x81rv\xC3\xADz T\xC5\xB1r\xC5\x91", "--date", "1980-07-01", "--time", "12:00:30", "--town",
         "Budapest, Hungary", "--sex", "female"},
        {"--name", "West", "--date", "1955-02-24", "--time", "19:15", "--zone", "-8:00", "--lat", "-33.5", "--lon",
         "-122.25"},
        {"--name", "Mean", "--date", "1839-01-19", "--time", "1:00", "--clock", "lmt", "--lat", "43.5", "--lon", "5.45"},
    };
    std::vector<std::string> originals;
    for (const auto& birth : births) {
        std::vector<std::string> args = {"save", "--out", dir.file("orig")};
        args.insert(args.end(), birth.begin(), birth.end());
        const CliRun saved = runCli(args);
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("orig")))
        originals.push_back(entry.path().string());
    std::sort(originals.begin(), originals.end());
    ASSERT_EQ(originals.size(), 3u);

    for (const char* ext : {"aaf", "csv"}) {
        SCOPED_TRACE(ext);
        const std::string file = dir.file(std::string("all.") + ext);
        std::vector<std::string> args = {"export", "--out", file};
        args.insert(args.end(), originals.begin(), originals.end());
        const CliRun exported = runCli(args);
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.out, "3 chart(s) exported to " + file + "\n");
        const std::string folder = dir.file(std::string("back-") + ext);
        const CliRun imported = runCli({"import", file, "--into", folder});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        const auto written = lines(imported.out);
        ASSERT_EQ(written.size(), 4u);
        for (std::size_t k = 0; k < originals.size(); ++k) {
            const CliRun a = runCli({"chart", "--json", "--file", originals[k]});
            const CliRun b = runCli({"chart", "--json", "--file", written[k]});
            ASSERT_EQ(a.exitCode, 0);
            EXPECT_EQ(a.out, b.out) << originals[k];
        }
    }
    // An unreadable chart stops the export before anything is written.
    const CliRun broken = runCli({"export", "--out", dir.file("never.csv"), originals[0], dir.write("bad.hor", "x")});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("never.csv")));
}

TEST(CliBatch, eachRecordAsChartJsonInInputOrder) {
    TempDir dir;
    const std::string csv = dir.write("in.csv",
                                      "name,date,time,zone,latitude,longitude\n"
                                      "Anna,1980-07-01,12:00,+2:00,47.5,19.05\n"
                                      "Cut,1980-07-01\n"
                                      "Bob,1955-02-24,19:15:30,-8:00,37.75,-122.25\n");
    const CliRun r = runCli({"batch", "--in", csv, "--jobs", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, csv + ": Line 3: the line ends before the record does\n");
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    const std::vector<std::vector<std::string>> same = {
        {"chart", "--json", "--name", "Anna", "--date", "1980-07-01", "--time", "12:00", "--zone", "+2:00", "--lat",
         "47.5", "--lon", "19.05"},
        {"chart", "--json", "--name", "Bob", "--date", "1955-02-24", "--time", "19:15:30", "--zone", "-8:00", "--lat",
         "37.75", "--lon", "-122.25"},
    };
    const int lineNumbers[] = {2, 4};
    for (std::size_t k = 0; k < same.size(); ++k) {
        const CliRun chart = runCli(same[k]);
        ASSERT_EQ(chart.exitCode, 0) << chart.err;
        std::string expected = oneLine(chart.out);
        expected.insert(expected.rfind('}'), ",\"line\":" + std::to_string(lineNumbers[k]));
        const auto differ = std::mismatch(out[k].begin(), out[k].end(), expected.begin(), expected.end());
        EXPECT_TRUE(out[k] == expected) << "differs at " << (differ.first - out[k].begin()) << ": "
                                        << std::string(differ.first, out[k].end()).substr(0, 80);
    }

    // CSV columns of the chosen fields, into a file.
    const CliRun c = runCli({"batch", "--in", csv, "--out", dir.file("pos.csv"), "--format", "csv", "--fields",
                             "line,name,lon,house,aspects"});
    ASSERT_EQ(c.exitCode, 0) << c.err;
    const auto rows = lines(dir.read("pos.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("line,name,lon_sun,lon_moon,", 0), 0u);
    EXPECT_NE(rows[0].find(",house_vesta,aspects"), std::string::npos);
    EXPECT_EQ(rows[1].rfind("2,Anna,99.", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find("; moon-sun "), std::string::npos) << rows[1].substr(rows[1].size() - 200);
    // The aspect list is one field, quoted, so that a reader splitting at semicolons keeps it whole.
    EXPECT_NE(rows[1].find(",\"sun-"), std::string::npos) << rows[1].substr(rows[1].size() - 200);
    EXPECT_EQ(rows[1].back(), '"');

    EXPECT_EQ(runCli({"batch", "--in", csv, "--fields", "lon"}).exitCode, 2);
    EXPECT_EQ(runCli({"batch", "--in", csv, "--format", "csv", "--fields", "lon,colour"}).exitCode, 2);
    EXPECT_EQ(runCli({"batch", "--in", dir.file("none.csv")}).exitCode, 1);
}

TEST(CliImport, aRelativeFolderReceivesVisibleFilesInsideIt) {
    const std::string oneChart = "#A93:Ferber,Tobias,m,27.9.1970,11:04,Kandel,D\n#B93:*,49n05,8e11,1he,0\n";
    const struct {
        const char* into;
        const char* written;  // the path the tool tells, under the current folder
    } rows[] = {
        {".", "./Ferber_Tobias.hor"},
        {"./", "./Ferber_Tobias.hor"},
        {"a", "a/Ferber_Tobias.hor"},       // made when missing
        {"a/", "a/Ferber_Tobias.hor"},
        {"b:", "b:/Ferber_Tobias.hor"},
        {"b:x", "b:x/Ferber_Tobias.hor"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.into);
        TempDir cwd;
        TempDir source;
        const std::string file = source.write("in.aaf", oneChart);
        const CliRun r = runCli({"import", file, "--into", row.into}, cwd.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(lines(r.out).at(0), row.written);
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(cwd.path()))
            if (e.is_regular_file())
                found.push_back(std::filesystem::relative(e.path(), cwd.path()).string());
        EXPECT_EQ(found, std::vector<std::string>{std::filesystem::path(row.written).lexically_normal().string()});
    }
}

TEST(CliFiles, writingThroughASymbolicLinkKeepsTheLink) {
    TempDir dir;
    const std::string csv = dir.write("in.csv", "name,date,time,zone,latitude,longitude\n"
                                                "Anna,1980-07-01,12:00,+2:00,47.5,19.05\n");
    const std::vector<std::string> anna = {"--name", "Anna", "--date", "1980-07-01", "--time", "12:00",
                                           "--zone", "+2:00", "--lat", "47.5", "--lon", "19.05"};
    std::vector<std::string> save = {"save", "--out", dir.file("out.hor")};
    save.insert(save.end(), anna.begin(), anna.end());
    std::vector<std::string> saveAnna = {"save", "--out", dir.file("anna.hor")};
    saveAnna.insert(saveAnna.end(), anna.begin(), anna.end());
    ASSERT_EQ(runCli(saveAnna).exitCode, 0);
    const struct {
        const char* name;
        const char* file;
        std::vector<std::string> args;
        const char* starts;
    } rows[] = {
        {"save", "out.hor", save, "ZODIKEON v4.0 Horoscope File"},
        {"export", "out.aaf", {"export", "--out", dir.file("out.aaf"), dir.file("anna.hor")}, "#: Zodikeon"},
        {"batch", "out.json", {"batch", "--in", csv, "--out", dir.file("out.json")}, "{"},
    };
    std::filesystem::create_directory(dir.file("real"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string link = dir.file(row.file);
        std::filesystem::create_symlink(std::string("real/") + row.file, link);
        const CliRun r = runCli(row.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
        EXPECT_EQ(dir.read(std::string("real/") + row.file).rfind(row.starts, 0), 0u);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("real")), {}), 3);
}

// The workers hand their chunks back in input order: several thousand generated records, with
// refused lines among them, come out of several workers byte for byte as out of one, both the
// charts and the refusals. Every field is written, so a chart computed from another record or
// with another's state would show.
TEST(CliBatch, severalWorkersWriteWhatOneWorkerWrites) {
    constexpr int Records = 3000;
    TempDir dir;
    std::string csv = "name,date,time,zone,latitude,longitude\n";
    unsigned state = 12345;
    const auto next = [&](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % range;
    };
    int refused = 0;
    for (int i = 0; i < Records; ++i) {
        if (i % 97 == 13) {
            csv += "Cut" + std::to_string(i) + ",1980-07-01\n";
            ++refused;
            continue;
        }
        char line[128];
        std::snprintf(line, sizeof line, "P%d,%04u-%02u-%02u,%02u:%02u:%02u,%c%u:%s,%d.%03u,%d.%03u\n", i,
                      1800 + next(250), 1 + next(12), 1 + next(28), next(24), next(60), next(60),
                      next(2) ? '+' : '-', next(12), next(2) ? "30" : "00", int(next(130)) - 65, next(1000),
                      int(next(358)) - 179, next(1000));
        csv += line;
    }
    const std::string in = dir.write("many.csv", csv);
    const std::string fields = "line,name,date,time,zone,latitude,longitude,jd,lon,lat,speed,decl,ra,sign,house,"
                               "cusps,axes,aspects";
    const CliRun one = runCli({"batch", "--in", in, "--format", "csv", "--fields", fields, "--jobs", "1"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(lines(one.out).size(), std::size_t(1 + Records - refused));
    EXPECT_EQ(lines(one.err).size(), std::size_t(refused));
    for (const char* jobs : {"4"}) {
        SCOPED_TRACE(jobs);
        const CliRun many = runCli({"batch", "--in", in, "--format", "csv", "--fields", fields, "--jobs", jobs});
        ASSERT_EQ(many.exitCode, 0) << many.err;
        EXPECT_TRUE(many.out == one.out);
        EXPECT_EQ(many.err, one.err);
    }
}
