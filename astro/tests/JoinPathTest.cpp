#include <gtest/gtest.h>

#include <filesystem>

#include "JoinPath.h"

TEST(JoinPath, putsExactlyOneSeparatorBetweenFolderAndName) {
    struct Row {
        const char* folder;
        const char* tail;
        const char* expected;
        bool sameAsFilesystem;  // std::filesystem::path gives the same, a second route to the answer
    } rows[] = {
        {"/opt/zodikeon", "data", "/opt/zodikeon/data", true},
        {".", "Name.hor", "./Name.hor", true},               // not the hidden ".Name.hor"
        {"./", "Name.hor", "./Name.hor", true},
        {"a", "Name.hor", "a/Name.hor", true},               // into the folder, not "aName.hor" beside it
        {"a/", "Name.hor", "a/Name.hor", true},
        {"/", "data", "/data", true},
        {"", "data", "data", true},
        {"C:", "data", "C:/data", true},                     // a folder ending in ':' is an ordinary folder
        {"C:/", "data", "C:/data", true},
        {"horo:", "Anna.hor", "horo:/Anna.hor", true},
        {"a:b", "c", "a:b/c", true},                         // a colon among the last two characters
        {"/home/\xC5\x90rs", "Anna.hor", "/home/\xC5\x90rs/Anna.hor", true},  // "Őrs" in UTF-8
        {"/home/\xD5rs", "Anna.hor", "/home/\xD5rs/Anna.hor", true},          // "Őrs" in Windows-1250
        {"/opt/z//", "data", "/opt/z/data", false},          // several separators at the end merge
        {"//", "data", "/data", false},
        {"/opt/z", "/data", "/opt/z/data", false},           // the tail stays under the folder
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.folder) + " + " + row.tail);
        EXPECT_EQ(JoinPath(row.folder, row.tail), row.expected);
        if (row.sameAsFilesystem) {
            EXPECT_EQ((std::filesystem::path(row.folder) / row.tail).string(), row.expected);
        }
    }
}

TEST(JoinPath, NativeSeparatorsTurnsWindowsPaths) {
    EXPECT_EQ(nativeSeparators("doc\\ZODIKEON.PDF"), "doc/ZODIKEON.PDF");
}
