// Labels, inline markup, escaping, typed input and localized labels.
#include "support/WidgetFixture.h"

#include "engine/LocalizationManager.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

class TextTest : public zolt::test::WidgetTest {};

TEST_F(TextTest, ALabelWithMarkupOffShowsTheTextAsWritten) {
    auto& label = WidgetAt<Label>("L", nullptr, 0, 0, 100, 20);
    label.SetText("[ff0000]x");
    // Markup is on unless switched off: the tag vanishes from the text and comes back as the
    // colour of the run.
    EXPECT_EQ(label.processedText(), "x");
    ASSERT_EQ(label.runs().size(), 1u);
    EXPECT_EQ(label.runs()[0].color, (Color{1, 0, 0, 1}));

    // The text is not set again, so the switch alone has to make the label process it anew.
    label.SetSupportEncoding(false);
    EXPECT_EQ(label.processedText(), "[ff0000]x");
    ASSERT_EQ(label.runs().size(), 1u);
    EXPECT_EQ(label.runs()[0].text, "[ff0000]x");
    EXPECT_EQ(label.runs()[0].color, Color::White());
}

TEST_F(TextTest, EscapedPlayerTextShowsAsWrittenAndCannotRestyleTheLabel) {
    auto& label = WidgetAt<Label>("L", nullptr, 0, 0, 100, 20);
    for (const char* typed :
         {"[ff0000]x", "[-][b]bold?[/b]", "[[]", "a[url=http://x]b", "[", "]["}) {
        // The typed text stands between a colour tag and its end. A bracket that escaped badly
        // could form a tag of its own or join the "[-]" behind it, as a lone "[" might.
        label.SetText("[FFFFAAFF]" + EscapeSymbols(typed) + "[-]");
        EXPECT_EQ(label.processedText(), typed);
        // Exactly one run in the outer colour (AA is 170) means that no part of the typed text was
        // read as markup. The size is asserted because the next lines index the run.
        ASSERT_EQ(label.runs().size(), 1u) << typed;
        EXPECT_EQ(label.runs()[0].color, (Color{1, 1, 170 / 255.0f, 1})) << typed;
        EXPECT_FALSE(label.runs()[0].bold);
        // Stripping undoes escaping, so escaped text survives the round trip unchanged.
        EXPECT_EQ(StripSymbols(EscapeSymbols(typed)), typed);
    }
}

TEST_F(TextTest, StripSymbolsRemovesOnlyTheTagsTheLabelReads) {
    struct Case {
        const char* text;
        const char* stripped;
    };
    // The first cases hold tags that are read and removed; the later ones look like tags but have
    // to come through untouched.
    for (const Case& c : {
             Case{"[b]Power: [/b][FFFFAAFF]12[-]", "Power: 12"},
             Case{"[40E0D0][b][url=~abc]abc[/url][/b][-]", "abc"},
             Case{"[i][999999]blocked[-][/i] ", "blocked "},
             Case{"[u]a[/u][s]b[/s][sub]c[/sub][sup]d[/sup][c]e[/c]", "abcde"},
             Case{"[foo]bar", "[foo]bar"},    // unknown word
             Case{"[ff00]x", "[ff00]x"},      // four hex digits are no colour
             Case{"[ff0000 x", "[ff0000 x"},  // never closed
             Case{"[[ff0000]]", "[]"},        // a bracket inside the brackets is text
             Case{"12 [K: 5  X: 1  Y: 2][-]", "12 [K: 5  X: 1  Y: 2]"},
         })
        EXPECT_EQ(StripSymbols(c.text), c.stripped) << c.text;
    // A tag is short: a long bracketed text is text.
    const std::string longTag = "[url=" + std::string(600, 'x') + "]";
    // A short "[url=...]" is removed in the cases above, so length is what makes this one, 606
    // characters, plain text.
    EXPECT_EQ(StripSymbols(longTag), longTag);
}

TEST_F(TextTest, MarkupRunsCarryColoursAndStyles) {
    // Colours nest like a stack while bold is a separate switch: "[-]" returns from red to white,
    // yet "d" is still bold because "[/b]" comes later. Tags with no text between them make no
    // run, hence five runs.
    const auto runs = ParseMarkup("a[D8004CFF]b[b]c[-]d[/b][00000080][ff0000]e", Color::White());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    Color red;
    ASSERT_TRUE(ParseHexColor("D8004CFF", red));
    EXPECT_EQ(runs[1].color, red);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, Color::White());
    EXPECT_TRUE(runs[3].bold);
    // Six digits keep the alpha of the colour around them.
    EXPECT_EQ(runs[4].color, (Color{1, 0, 0, 128 / 255.0f}));
    // An opaque colour is written with six digits, without its alpha.
    EXPECT_EQ(ColorToHex({1, 0, 0, 1}), "FF0000");
}

TEST_F(TextTest, ResizingLabelsFollowTheirText) {
    auto& label = WidgetAt<Label>("L", nullptr, 0, 0, 100, 20);
    label.SetFontSize(20);
    label.SetOverflow(Overflow::ResizeFreely);
    label.SetText("[b]abcd[/b]\nab");
    // At font size 20 a character is 10 wide, so the longer line gives 4 x 10 = 40; the bold tags
    // take no room. Two lines of 20 make the height 40.
    EXPECT_EQ(label.width(), 40);  // four characters of half the font size
    EXPECT_EQ(label.height(), 40);
    label.SetOverflow(Overflow::ResizeHeight);
    label.SetWidth(20);  // two characters a line
    label.SetText("abcde");
    // At two characters a line "abcde" wraps to ab, cd and e: three lines of 20.
    EXPECT_EQ(label.height(), 60);
}

TEST_F(TextTest, TypingKeepsTheCharacterLimitAndTheValidation) {
    struct Case {
        Validation validation;
        const char* typed;
        const char* value;
    };
    auto& field = At("Field", nullptr);
    auto* input = field.AddComponent<Input>();
    // Characters that do not fit are dropped one by one and the rest is kept. Integer takes a
    // minus only in front and Float a single point. Name drops the leading space, joins double
    // spaces, capitalizes after a space or the first apostrophe, and drops the second one.
    for (const Case& c : {
             Case{Validation::None, "any [b]thing", "any [b]thing"},
             Case{Validation::Integer, "1-2a3", "123"},
             Case{Validation::Integer, "-5-", "-5"},
             Case{Validation::Digits, "-1+2.3a", "123"},
             Case{Validation::Float, "-1.2.3x", "-1.23"},
             Case{Validation::Alphanumeric, "ab_1 !Z", "ab1Z"},
             Case{Validation::Username, "AbC_9 x", "abc_9x"},
             Case{Validation::Name, " jOHN  o'ne'il", "John O'neil"},
             Case{Validation::Email, "@a@b.c+d", "a@b.c+d"},
         }) {
        // Type adds to what the field holds, so each case has to start from an empty value.
        input->Set("", false);
        input->SetValidation(c.validation);
        input->Type(c.typed);
        EXPECT_EQ(input->value(), c.value) << c.typed;
    }

    input->SetValidation(Validation::None);
    input->Set("", false);
    int changes = 0;
    input->onChange.Add([&] {
        ++changes;
        // While the callback runs, current() names the input that changed.
        EXPECT_EQ(Input::current(), input);
    });
    input->SetCharacterLimit(5);
    // The umlauts take two bytes each in UTF-8 and the euro sign three, so a limit counted in
    // bytes would cut within the first three letters.
    input->Type("äöü€xyz");  // characters, not bytes
    EXPECT_EQ(input->value(), "äöü€x");
    // One call to Type reports one change, however many characters it brought.
    EXPECT_EQ(changes, 1);
    // The field is full, so nothing is added and no change is reported.
    input->Type("more");
    EXPECT_EQ(changes, 1);
    // Takes off the x and the whole euro sign, not its last byte.
    input->Backspace(2);
    EXPECT_EQ(input->value(), "äöü");
    input->SetValue("123456789");  // code keeps the limit too
    EXPECT_EQ(input->value(), "12345");
    // One change each for the typing, the Backspace and SetValue.
    EXPECT_EQ(changes, 3);
}

TEST_F(TextTest, AChangeCallbackMayRewriteTheText) {
    auto* input = At("Field", nullptr).AddComponent<Input>();
    std::vector<std::string> seen;
    // The amount check of the item windows: no number or 0 becomes "1".
    input->onChange.Add([&] {
        // Recorded before the rewrite, because SetValue runs this callback again from inside
        // itself. That order gives "0" first and then "1".
        seen.push_back(input->value());
        const std::string v = StripSymbols(input->value());
        // The test for other characters has to come before std::stoi, which throws on text that
        // does not start with a number. An empty field is left alone, so the player can clear it.
        if (!v.empty() &&
            (v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) == 0))
            input->SetValue("1");
    });
    input->Type("0");
    EXPECT_EQ(input->value(), "1");
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1"}));

    // One that never settles is stopped instead of recursing without end.
    LogCapture log;
    int rounds = 0;
    // Each round writes a number not used before, so the value never repeats and only a limit on
    // the rounds can end the chain.
    input->onChange.Set([&] { input->SetValue(std::to_string(++rounds)); });
    input->SetValue("start");
    EXPECT_LE(rounds, 8);
    EXPECT_TRUE(log.Contains("keep rewriting"));
}

TEST_F(TextTest, TheInputLabelShowsPlaceholderPasswordStarsAndSubmits) {
    auto& field = At("Field", nullptr);
    auto* input = field.AddComponent<Input>();
    auto& label = WidgetAt<Label>("Label", &field, 0, 0, 100, 20);
    // The label's text at the time of SetLabel becomes the placeholder, so it has to be set first.
    label.SetText("Enter a password");
    input->SetLabel(&label);
    input->SetInputType(InputType::Password);
    EXPECT_EQ(input->defaultText(), "Enter a password");

    int submits = 0;
    input->onSubmit.Add([&] { ++submits; });
    input->SetSelected(true);
    // A selected field shows its own value, here empty, instead of the placeholder.
    EXPECT_EQ(label.text(), "");
    // The line break submits, and what follows it is not added to the value.
    input->Type("s3cr[t\nignored");
    EXPECT_EQ(input->value(), "s3cr[t");
    EXPECT_EQ(label.text(), "******");
    EXPECT_EQ(submits, 1);
    // The dump must not give the password away in clear text.
    EXPECT_EQ(Dump(field).find("s3cr"), std::string::npos);

    // The placeholder returns once the field is both empty and without focus.
    input->SetValue("");
    input->RemoveFocus();
    EXPECT_EQ(label.text(), "Enter a password");
}

TEST_F(TextTest, LocalizedLabelsFollowTheLanguage) {
    // One manager serves the whole test program, so its terms and language outlast this test.
    auto& l10n = LocalizationManager::Instance();
    ASSERT_TRUE(l10n.AddTerms(
        "Term\tEnglish [en]\tGerman [de]\nWidgetsTestTitle\tSettings\tEinstellungen\n",
        "widgets-test.tsv"));
    l10n.SetCurrentLanguage("English");
    auto& label = WidgetAt<Label>("Title", nullptr, 0, 0, 100, 20);
    // Has to be set before Localize is added, since the component takes its term from the text it
    // finds.
    label.SetText("WidgetsTestTitle");  // no term set: the label's text is the term
    auto* localize = label.gameObject().AddComponent<Localize>();
    EXPECT_EQ(localize->term(), "WidgetsTestTitle");
    EXPECT_EQ(label.text(), "Settings");
    // Other labels may be registered too, so the checks below compare with this count instead of a
    // fixed number.
    const std::size_t targets = l10n.TargetCount();

    l10n.SetCurrentLanguage("German");
    EXPECT_EQ(label.text(), "Einstellungen");

    label.gameObject().SetActive(false);  // unregistered while hidden
    EXPECT_EQ(l10n.TargetCount(), targets - 1);
    l10n.SetCurrentLanguage("English");
    // The hidden label misses the switch to English and keeps its German text; showing it again
    // registers it and brings the text up to date.
    EXPECT_EQ(label.text(), "Einstellungen");
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.text(), "Settings");

    // Destroyed at once, without a Step, so the count can be checked on the next line.
    Object::DestroyImmediate(&label.gameObject());
    EXPECT_EQ(l10n.TargetCount(), targets - 1);
}

}  // namespace
