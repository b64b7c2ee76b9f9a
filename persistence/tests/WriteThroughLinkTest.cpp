// A file the user keeps elsewhere and reaches through a symbolic link (an options file in a
// synchronised folder, the user towns on another disk) is written where the link points: the
// link stays a link, and the temporary file and the backup go beside the real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "EnglishStrings.h"
#include "FixedText.h"
#include "HoroscopeFile.h"
#include "OptionDefaults.h"
#include "OptionsFile.h"
#include "ProfileFile.h"
#include "SettingsFile.h"
#include "TempDir.h"
#include "TownDatabase.h"
#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Writes its file at `path`; `programFolder` is the folder that holds options/ (the settings
// file is always options/zodikeon.ini there).
using Writer = std::function<bool(const std::string& programFolder, const std::string& path)>;

struct WriterRow {
    const char* name;
    const char* file;  // the path a writer is given, under the program folder
    Writer write;
};

std::vector<WriterRow> writers() {
    return {
        {"options file", "options/mine.zdo",
         [](const std::string&, const std::string& path) {
             TOptions o{};
             SetDefaultOptions(o);
             o.housecalc = 4;
             setFixedText(o.options_file, path);
             return WriteOptions(o);
         }},
        {"settings file", "options/zodikeon.ini",
         [](const std::string& folder, const std::string&) {
             TOptions o{};
             setFixedText(o.default_town, "Szeged, Hungary");
             return WriteSettings(o, folder, true);
         }},
        {"horoscope file", "horo/Anna.hor",
         [](const std::string&, const std::string& path) {
             RadixData r{};
             setFixedText(r.name, "Anna");
             setFixedText(r.horType, "radix");
             return WriteHoroscopeFile(path, english(), r, ChartBlocks{});
         }},
        {"user towns", "data/ZDKTOWNS_user.TWD",
         [](const std::string&, const std::string& path) { return SaveDataFile(path, "towns", "abcdef", 6); }},
        {"any whole file", "horo/charts.csv",
         [](const std::string&, const std::string& path) { return writeFileAtomically(path, "a,b\r\n"); }},
    };
}

std::string readFile(const std::string& path) {
    const WholeFile f = readWholeFile(path, 1 << 20);
    return f.bytes;
}

// The names in `folder`, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Layout {
    TempDir dir;
    std::string program() const { return dir.file("program"); }
    std::string elsewhere() const { return dir.file("elsewhere"); }
    Layout() {
        for (const char* sub : {"options", "horo", "data"})
            fs::create_directories(dir.file(std::string("program/") + sub));
        fs::create_directories(elsewhere());
    }
};

}  // namespace

TEST(WriteThroughLink, everyWriterReplacesTheLinkedFileAndKeepsTheLink) {
    enum class Shape { Absolute, Relative, Chain, Dangling };
    const struct {
        const char* name;
        Shape shape;
    } shapes[] = {
        {"absolute link", Shape::Absolute},
        {"relative link", Shape::Relative},
        {"link to a link", Shape::Chain},
        {"link to a file not made yet", Shape::Dangling},
    };
    const std::string old = "[mine]\r\nnote=1\r\n";  // kept by the settings, replaced by the others
    for (const WriterRow& writer : writers()) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(std::string(writer.name) + ", " + shape.name);
            // What the writer writes over a plain file, to compare with.
            Layout plain;
            if (shape.shape != Shape::Dangling)
                plain.dir.write(std::string("program/") + writer.file, old);
            ASSERT_TRUE(writer.write(plain.program(), plain.program() + "/" + writer.file));
            const std::string expected = readFile(plain.program() + "/" + writer.file);
            ASSERT_FALSE(expected.empty());

            Layout l;
            const std::string link = l.program() + "/" + writer.file;
            const std::string target = l.elsewhere() + "/real";
            if (shape.shape != Shape::Dangling) {
                l.dir.write("elsewhere/real", old);
                ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
            }
            fs::path pointsTo = target;
            if (shape.shape == Shape::Relative)
                pointsTo = fs::relative(target, fs::path(link).parent_path());
            if (shape.shape == Shape::Chain) {
                fs::create_symlink(target, l.elsewhere() + "/middle");
                pointsTo = l.elsewhere() + "/middle";
            }
            fs::create_symlink(pointsTo, link);

            ASSERT_TRUE(writer.write(l.program(), link));
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_EQ(fs::read_symlink(link), pointsTo);
            if (shape.shape == Shape::Chain) {
                EXPECT_TRUE(fs::is_symlink(fs::symlink_status(l.elsewhere() + "/middle")));
            }
            EXPECT_EQ(readFile(target), expected);
            EXPECT_EQ(readFile(link), expected);
            if (shape.shape != Shape::Dangling) {
                EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            }
            // No temporary file is left behind, and a backup lies beside the real file.
            std::vector<std::string> beside = {"real"};
            if (shape.shape == Shape::Chain)
                beside.push_back("middle");
            if (writer.file == std::string("data/ZDKTOWNS_user.TWD") && shape.shape != Shape::Dangling)
                beside.push_back("real.bak");
            std::sort(beside.begin(), beside.end());
            EXPECT_EQ(namesIn(l.elsewhere()), beside);
            EXPECT_EQ(namesIn(fs::path(link).parent_path().string()),
                      std::vector<std::string>{fs::path(link).filename().string()});
            if (writer.file == std::string("data/ZDKTOWNS_user.TWD") && shape.shape != Shape::Dangling) {
                EXPECT_EQ(readFile(target + ".bak"), old);
            }
        }
    }
}

TEST(WriteThroughLink, linksInALoopAreRefusedAndStayAsTheyWere) {
    TempDir dir;
    const std::string a = dir.file("a.zdo"), b = dir.file("b.zdo");
    fs::create_symlink(b, a);
    fs::create_symlink(a, b);
    EXPECT_EQ(writeTargetOf(a), "");
    EXPECT_FALSE(writeFileAtomically(a, "x"));
    EXPECT_FALSE(SaveDataFile(a, "towns", "x", 1));
    EXPECT_EQ(fs::read_symlink(a), b);
    EXPECT_EQ(fs::read_symlink(b), a);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.zdo", "b.zdo"}));
}

TEST(WriteThroughLink, writeTargetOfFollowsLinksOnlyToTheFileTheyName) {
    TempDir dir;
    fs::create_directories(dir.file("sub"));
    fs::create_symlink("sub/real", dir.file("rel"));
    fs::create_symlink("../rel", dir.file("sub/up"));
    const struct {
        const char* name;
        std::string path;
        std::string expected;
    } rows[] = {
        {"no link", dir.file("plain"), dir.file("plain")},
        {"relative link", dir.file("rel"), dir.path() + "/sub/real"},
        {"relative link read from its own folder", dir.file("sub/up"), dir.path() + "/sub/../sub/real"},
        {"missing folder", dir.file("none/x"), dir.file("none/x")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(writeTargetOf(row.path), row.expected);
    }
}
