/*
 * Tests a translation table read from tab-separated text, with one row per term and one column per
 * language. LoadText covers parsing, headers and faulty rows, while LoadFile and LoadFolder cover
 * missing paths and the merging of several files into one table. The log is checked beside the
 * table, since a bad row is skipped and reported with its line number instead of failing the load.
 * A last test reads the shipped files and requires them to load without any such message.
 */
#include "engine/TermTable.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace zolt::engine;

namespace {

std::string Text(const TermTable& t, std::string_view term, std::string_view language) {
    const auto* s = t.Find(term, t.LanguageIndex(language));
    return s ? *s : "<none>";
}

// A folder of its own under the temporary folder, removed with the fixture.
class TermFolder {
public:
    // The process id and test name keep parallel runs and different tests apart, and leftovers
    // under the same name are cleared first. It has to be constructed inside a running test,
    // because current_test_info() is null elsewhere.
    TermFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("zolt-terms-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TermFolder() { std::filesystem::remove_all(path_); }
    void Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps line endings and tabs exactly as the test wrote them.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(TermTable, ReadsHeaderLanguagesAndQuotedMultiLineTexts) {
    LogCapture log;
    TermTable t;
    ASSERT_TRUE(
        t.LoadText("\xEF\xBB\xBF# a comment row\r\n"
                   "Term\tEnglish [en]\t# notes\tArabic [ar, rtl]\tKlingon [tlh, disabled]\r\n"
                   "\r\n"
                   "Hello\tHello\tsay hi\t\u0645\u0631\u062D\u0628\u0627\r\n"
                   "Two\t\"first line\r\nsecond\tline\"\t\t\"\"\"quoted\"\" \"\r\n"
                   "Plain\tsay \"hi\" there\t\t\t\t\t\r\n"
                   "Last\t\"no newline at the end\"",
                   "test.tsv"));
    // The streamed message is evaluated only on failure, when there is a captured line for front()
    // to return.
    EXPECT_FALSE(log.Contains("Localization")) << log.Lines().front().text;

    // Five header columns give three languages: the first names the terms, and the one starting
    // with # is a note. A disabled language is still listed, with its flag cleared.
    ASSERT_EQ(t.Languages().size(), 3u);
    EXPECT_EQ(t.Languages()[0].name, "English");
    EXPECT_EQ(t.Languages()[0].code, "en");
    EXPECT_FALSE(t.Languages()[0].rightToLeft);
    EXPECT_EQ(t.Languages()[1].name, "Arabic");
    EXPECT_TRUE(t.Languages()[1].rightToLeft);
    EXPECT_EQ(t.Languages()[2].code, "tlh");
    EXPECT_FALSE(t.Languages()[2].enabled);

    EXPECT_EQ(Text(t, "Hello", "English"), "Hello");
    EXPECT_EQ(Text(t, "Hello", "Arabic"), "\u0645\u0631\u062D\u0628\u0627");
    // Inside quotes a tab belongs to the text and \r\n is stored as \n.
    EXPECT_EQ(Text(t, "Two", "English"), "first line\nsecond\tline");
    // A doubled quote inside a quoted cell stands for one quote, and the space before the closing
    // quote is kept.
    EXPECT_EQ(Text(t, "Two", "Arabic"), "\"quoted\" ");
    // Quotes that do not open the cell are plain characters. The row has seven cells for five
    // columns, which is accepted because the extra ones are empty.
    EXPECT_EQ(Text(t, "Plain", "English"), "say \"hi\" there");
    EXPECT_EQ(Text(t, "Plain", "Arabic"), "<none>");  // empty cell: not translated
    EXPECT_EQ(Text(t, "Last", "English"), "no newline at the end");
    EXPECT_EQ(Text(t, "Missing", "English"), "<none>");
    EXPECT_EQ(t.TermCount(), 4u);
}

TEST(TermTable, BadRowsAreSkippedAndLoggedOnceWithTheirLine) {
    LogCapture log;
    TermTable t;
    ASSERT_TRUE(
        t.LoadText("Term\tEnglish [en]\tGerman [de]\n"  // 1
                   "Good1\tone\teins\n"                 // 2
                   "bad name\tx\n"                      // 3
                   "TooMany\ta\tb\tc\n"                 // 4
                   "Good1\tagain\n"                     // 5
                   "Utf\t\xC3\x28\n"                    // 6
                   "After\t\"closed\"junk\tx\n"         // 7
                   "Good2\t\"two\nlines\"\n"            // 8-9
                   "Open\t\"never closed\n"             // 10
                   "Good3\tthree\n",                    // 11
                   "bad.tsv"));
    for (const char* expected :
         {"bad.tsv:3: missing or bad term name", "bad.tsv:4: 4 cells but the header has 3 columns",
          "bad.tsv:5: term \"Good1\" already defined on line 2",
          "bad.tsv:6: text is not valid UTF-8", "bad.tsv:7: text after the closing quote on line 7",
          "bad.tsv:10: quoted text opened on line 10 is never closed"})
        EXPECT_EQ(log.Count(expected), 1u) << expected;
    // Matches the number of messages listed above, so no good row was dropped as well.
    EXPECT_EQ(log.Count("row skipped"), 6u);

    // Within one file the first definition stands and a repeat is refused; across files a later
    // one wins, as the folder test shows.
    EXPECT_EQ(Text(t, "Good1", "English"), "one");
    EXPECT_EQ(Text(t, "Good2", "English"), "two\nlines");
    EXPECT_EQ(Text(t, "Good3", "English"), "three");  // reading went on after the open quote
    EXPECT_EQ(t.TermCount(), 3u);
}

TEST(TermTable, BadHeadersIgnoreColumnsOrTheFile) {
    LogCapture log;
    TermTable t;
    EXPECT_TRUE(
        t.LoadText("Term\tEnglish\tGerman [de]\tFrench [fr, sideways]\tX [e n]\n"
                   "A\ta\tb\tc\td\n",
                   "h.tsv"));
    // English has no code, French has an unknown attribute, and the code of X contains a space.
    EXPECT_EQ(log.Count("h.tsv:1: header column"), 3u);
    ASSERT_EQ(t.Languages().size(), 1u);
    // German is the only language left, but it still reads from its own column, the third cell of
    // the row.
    EXPECT_EQ(Text(t, "A", "German"), "b");

    EXPECT_FALSE(t.LoadText("Days\tDays\tTage\n", "none.tsv"));
    EXPECT_TRUE(log.Contains("none.tsv:1: no language in the header; file ignored"));
    EXPECT_FALSE(t.LoadText("# only a comment\n\n", "empty.tsv"));
    EXPECT_TRUE(log.Contains("empty.tsv: no header row"));
    // The two refused texts neither added terms nor cleared the one loaded before them.
    EXPECT_EQ(t.TermCount(), 1u);
}

TEST(TermTable, MissingFileOrFolderGivesAnEmptyTableAndALogLine) {
    LogCapture log;
    TermTable t;
    EXPECT_FALSE(t.LoadFile("/nonexistent/terms.tsv"));
    EXPECT_TRUE(log.Contains("cannot read term file /nonexistent/terms.tsv"));
    EXPECT_EQ(t.LoadFolder("/nonexistent/folder"), 0u);
    EXPECT_TRUE(log.Contains("cannot read term folder /nonexistent/folder"));
    EXPECT_TRUE(t.Languages().empty());
    EXPECT_EQ(t.TermCount(), 0u);
}

TEST(TermTable, FilesOfAFolderMergeInNameOrder) {
    TermFolder folder;
    folder.Write("a.tsv", "Term\tEnglish [en]\tGerman [de]\nDays\tDays\tTage\nHours\tHours\t\n");
    folder.Write("b.tsv", "Term\tFrench [fr]\tGerman [de]\nDays\tJours\tTAGE\nHours\t\tStunden\n");
    folder.Write("notes.txt", "not a term file");
    TermTable t;
    // The result counts files that were read; notes.txt is passed over because of its extension.
    EXPECT_EQ(t.LoadFolder(folder.Path()), 2u);
    ASSERT_EQ(t.Languages().size(), 3u);
    // Languages are matched by name, not by column. German is third in both files and stays one
    // language, while French is new and goes to the end.
    EXPECT_EQ(t.Languages()[2].name, "French");
    EXPECT_EQ(Text(t, "Days", "French"), "Jours");
    EXPECT_EQ(Text(t, "Days", "German"), "TAGE");      // the later file wins
    EXPECT_EQ(Text(t, "Hours", "German"), "Stunden");  // and fills what the first left empty
    EXPECT_EQ(Text(t, "Hours", "English"), "Hours");   // an empty cell keeps the earlier text
}

TEST(TermTable, ShippedTableReadsCleanly) {
    LogCapture log;
    TermTable t;
    EXPECT_EQ(t.LoadFolder(ZOLT_SOURCE_DIR "/data/localization"), 2u);  // game.tsv, terms.tsv
    EXPECT_FALSE(log.Contains("Localization"));
    std::vector<std::string> names;
    for (const auto& l : t.Languages()) names.push_back(l.name);
    // Fixes the order as well as the set, since a language's position is the index that Find()
    // takes.
    EXPECT_EQ(names,
              (std::vector<std::string>{"English", "Spanish", "Portuguese", "Russian", "Turkish",
                                        "Italian", "French", "German", "Arabic"}));
    EXPECT_TRUE(t.Languages().back().rightToLeft);
    for (const char* term : {"Days", "Hours", "Minutes", "Minute", "ActionNotCompleted", "English",
                             "German", "Arabic"})
        for (std::size_t l = 0; l < t.Languages().size(); ++l)
            EXPECT_NE(t.Find(term, l), nullptr) << term << " in " << t.Languages()[l].name;
}
