/*
 * Pins down the exact text written for records, simple values, containers and nested mixtures of
 * them, line ends included. The records name their members in ListMembers, and Dumper or
 * DumpObject turns that list into text under an indent, a verbose flag and a depth limit. Those
 * settings come with the call or from static defaults, which the fixture puts back after each
 * test.
 */
#include "data/Dumper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using zolt::Dumpable;
using zolt::Dumper;
using zolt::DumpMembers;
using zolt::DumpObject;

namespace {

struct Sample : Dumpable {
    int A = 1;
    std::string B = "x";
    void ListMembers(DumpMembers& m) const override { m.Add("A", A).Add("B", B); }
};

// A chain of records, each holding the next.
struct Node : Dumpable {
    int depth = 0;
    std::unique_ptr<Node> next;
    void ListMembers(DumpMembers& m) const override { m.Add("depth", depth).Add("next", next); }
};

// Builds from the tail towards the head, so each new node can take ownership of the part already
// made. A node's depth equals its distance from the head, which lets the tests read nesting levels
// from the text; a length of 0 gives null.
std::unique_ptr<Node> Chain(int length) {
    std::unique_ptr<Node> head;
    for (int i = length - 1; i >= 0; --i) {
        auto n = std::make_unique<Node>();
        n->depth = i;
        n->next = std::move(head);
        head = std::move(n);
    }
    return head;
}

enum class Colour { Red = 0, Blue = 2 };

struct Mixed : Dumpable {
    bool on = true;
    char letter = 'q';
    double ratio = 1.5;
    Colour colour = Colour::Blue;
    const char* none = nullptr;
    std::optional<int> maybe;
    std::vector<int> numbers{1, 2};
    std::map<std::string, Sample> byName;
    std::vector<std::shared_ptr<Sample>> shared{nullptr};
    void ListMembers(DumpMembers& m) const override {
        m.Add("on", on).Add("letter", letter).Add("ratio", ratio).Add("colour", colour);
        m.Add("none", none).Add("maybe", maybe).Add("numbers", numbers).Add("byName", byName);
        m.Add("shared", shared);
    }
};

// Holds itself through a raw pointer.
struct Loop : Dumpable {
    // The pointer is fixed to the object's own address at construction, so a copy would point at
    // the original instead of itself.
    const Loop* self = this;
    void ListMembers(DumpMembers& m) const override { m.Add("self", self); }
};

class DumperTest : public ::testing::Test {
protected:
    // The settings are static and outlive a test, so they are put back here, which also happens
    // after a failed assertion. The values must match the defaults that the first test expects.
    ~DumperTest() override {
        Dumper::Indent = 4;
        Dumper::Verbose = true;
        Dumper::MaxDepth = 5;
    }
};

TEST_F(DumperTest, ARecordWithTheDefaults) {
    EXPECT_EQ(Dumper::Dump(Sample{}),
              "Sample (\r\n    (int) A = 1;\r\n    (string) B = \"x\";\r\n)");
    // The one-argument DumpObject reads the same static defaults.
    EXPECT_EQ(DumpObject(Sample{}).Dump(), Dumper::Dump(Sample{}));
}

TEST_F(DumperTest, SettingsOfTheCallOrTheStaticDefaults) {
    const Sample s;
    EXPECT_EQ(Dumper::Dump(s, 2), "Sample (\r\n  (int) A = 1;\r\n  (string) B = \"x\";\r\n)");
    // A bool as second argument sets verbose, not the indent, which stays 4. Without type names
    // the space before the bracket remains.
    EXPECT_EQ(Dumper::Dump(s, false), " (\r\n    A = 1;\r\n    B = \"x\";\r\n)");
    // A limit of -1 cuts even the record at level 0.
    EXPECT_EQ(Dumper::Dump(s, 0, true, -1), "Sample ...");
    // A negative indent gives the same text as 0.
    EXPECT_EQ(Dumper::Dump(s, -3, true, 5), "Sample (\r\n(int) A = 1;\r\n(string) B = \"x\";\r\n)");

    Dumper::Indent = 1;
    Dumper::Verbose = false;
    EXPECT_EQ(Dumper::Dump(s), " (\r\n A = 1;\r\n B = \"x\";\r\n)");
    // Settings given to the constructor win over the statics, which are 1 and false at this point.
    DumpObject own(s, 3, true, 5);
    EXPECT_EQ(own.Dump(), "Sample (\r\n   (int) A = 1;\r\n   (string) B = \"x\";\r\n)");
}

TEST_F(DumperTest, SimpleValuesAtTheTop) {
    EXPECT_EQ(Dumper::Dump(42), "(int) 42");
    EXPECT_EQ(Dumper::Dump(std::string("hi")), "(string) \"hi\"");
    EXPECT_EQ(Dumper::Dump(false), "(bool) False");
    EXPECT_EQ(Dumper::Dump(0.25f), "(float) 0.25");
    EXPECT_EQ(Dumper::Dump(std::uint8_t{7}), "(unsigned char) 7");
    EXPECT_EQ(Dumper::Dump(static_cast<const Sample*>(nullptr)), "Null");
    EXPECT_EQ(Dumper::Dump(std::vector<int>{}), "vector<int> [\r\n]");
}

TEST_F(DumperTest, NestedValuesShowTypesOnlyWhereTheDeclaredTypeIsNotSimple) {
    Mixed m;
    // Each level adds 4 spaces: the map entry stands at 8 and the members of its record at 12.
    m.byName["one"] = Sample{};
    EXPECT_EQ(Dumper::Dump(m),
              "Mixed (\r\n"
              "    (bool) on = True;\r\n"
              "    (char) letter = q;\r\n"
              "    (double) ratio = 1.5;\r\n"
              "    (Colour) colour = 2;\r\n"
              "    (char*) none = Null;\r\n"
              "    (int) maybe = Null;\r\n"
              "    (vector<int>) numbers = vector<int> [\r\n"
              "        1,\r\n"
              "        2,\r\n"
              "    ];\r\n"
              "    (map<string, Sample>) byName = map<string, Sample> {\r\n"
              "        one : Sample (\r\n"
              "            (int) A = 1;\r\n"
              "            (string) B = \"x\";\r\n"
              "        ),\r\n"
              "    };\r\n"
              "    (vector<Sample>) shared = vector<Sample> [\r\n"
              "        Null,\r\n"
              "    ];\r\n"
              ")");
}

TEST_F(DumperTest, DeeperThanTheLimitIsTheTypeNameAndDots) {
    // Levels 0 to 5 are expanded; the record at level 6 is cut.
    const std::string text = Dumper::Dump(*Chain(8));
    // The head is level 0, so a node's depth is also its level in the text.
    EXPECT_NE(text.find("(int) depth = 5;"), std::string::npos);
    EXPECT_EQ(text.find("(int) depth = 6;"), std::string::npos);
    // The members of the level 5 record are indented by 6 steps of 4, hence 24 spaces.
    EXPECT_NE(text.find(std::string(24, ' ') + "(Node) next = Node ...;\r\n"), std::string::npos)
        << text;

    EXPECT_EQ(Dumper::Dump(*Chain(2), 4, true, 0),
              "Node (\r\n    (int) depth = 0;\r\n    (Node) next = Node ...;\r\n)");
    // Not verbose: the type name is not written, the cut is.
    EXPECT_EQ(Dumper::Dump(*Chain(2), 4, false, 0),
              " (\r\n    depth = 0;\r\n    next =  ...;\r\n)");
    // A null past the limit is still "Null".
    EXPECT_EQ(Dumper::Dump(*Chain(1), 4, true, 0),
              "Node (\r\n    (int) depth = 0;\r\n    (Node) next = Null;\r\n)");
}

TEST_F(DumperTest, CyclesAndHugeLimitsStillGiveFiniteText) {
    const Loop loop;
    // The limit of 1000 is far off, so it is the repeated object that ends the text at its second
    // appearance.
    EXPECT_EQ(Dumper::Dump(loop, 4, true, 1000), "Loop (\r\n    (Loop) self = Loop ...;\r\n)");
    // A long chain with no limit asked is cut at the writer's own depth limit.
    const std::string text = Dumper::Dump(*Chain(500), 0, false, 1 << 30);
    // Levels 0 to 99 are written and the record at level 100 is cut, although the call allowed far
    // more. The indent of 0 keeps the long text small.
    EXPECT_NE(text.find("depth = 99;"), std::string::npos);
    EXPECT_EQ(text.find("depth = 100;"), std::string::npos);
    EXPECT_NE(text.find("next =  ..."), std::string::npos);
}

TEST_F(DumperTest, DictionariesWithNumberKeysAndUnorderedMaps) {
    // One entry only, because the order of an unordered_map is unspecified and the text is
    // compared exactly.
    const std::unordered_map<int, bool> flags{{3, true}};
    EXPECT_EQ(Dumper::Dump(flags), "unordered_map<int, bool> {\r\n    3 : True,\r\n}");
    const std::vector<std::vector<int>> grid{{1}};
    EXPECT_EQ(Dumper::Dump(grid, 2),
              "vector<vector<int>> [\r\n  vector<int> [\r\n    1,\r\n  ],\r\n]");
}

}  // namespace
