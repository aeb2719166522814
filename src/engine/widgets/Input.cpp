/*
 * Holds a field's text as UTF-8, edits it by code point and shows it in a label. Type filters
 * characters through Validate and Backspace cuts from the end; both finish in Set, which applies
 * the limit, stores the text, refreshes the label and then runs onChange. Set does not validate,
 * so code may store text that typing would refuse. Selection changes arrive from Events through
 * OnSelect.
 */
#include "engine/widgets/Input.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"

#include <unicode/uchar.h>

namespace zolt::engine::widgets {

namespace {

// The field whose callback is running; Set and Submit put the former one back, so callbacks may
// nest.
Input* gCurrent = nullptr;
constexpr int kMaxChangeDepth = 8;

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool Contains(std::u32string_view s, char32_t c) {
    return s.find(c) != std::u32string_view::npos;
}

std::u32string Limit(std::u32string s, int limit) {
    if (limit > 0 && s.size() > static_cast<std::size_t>(limit))
        s.resize(static_cast<std::size_t>(limit));
    return s;
}

}  // namespace

Input* Input::current() {
    return gCurrent;
}

// Returns the character to insert at pos, possibly changed, or 0 to refuse it. Each is judged only
// against the text so far, so unfinished input such as a lone minus passes: Float lets -.5 be
// typed, and typing 1-2 leaves 12.
char32_t Input::Validate(Validation validation, std::u32string_view text, std::size_t pos,
                         char32_t ch) {
    if (ch == 0) return 0;
    switch (validation) {
        case Validation::None:
            return ch;
        case Validation::Integer:
            if (IsDigit(ch)) return ch;
            if (ch == '-' && pos == 0 && !Contains(text, '-')) return ch;
            return 0;
        case Validation::Digits:
            return IsDigit(ch) ? ch : 0;
        case Validation::Float:
            if (IsDigit(ch)) return ch;
            if (ch == '.' && !Contains(text, '.')) return ch;
            if (ch == '-' && pos == 0 && !Contains(text, '-')) return ch;
            return 0;
        case Validation::Alphanumeric:
            return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case Validation::Username:
            if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 'a';
            return (ch >= 'a' && ch <= 'z') || IsDigit(ch) || ch == '_' ? ch : 0;
        case Validation::Email:
            if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
            if (ch == '.' || ch == '_' || ch == '-' || ch == '+') return ch;
            if (ch == '@' && pos > 0 && !Contains(text, '@')) return ch;
            return 0;
        case Validation::Name: {
            // The start of the text counts as following a space, so the first letter is raised and
            // a leading space refused: typing mARY ann gives Mary Ann.
            const char32_t before = pos > 0 && pos <= text.size() ? text[pos - 1] : U' ';
            if (ch == '\'') {
                if (pos == 0 || before == ' ' || before == '\'' || Contains(text, '\'')) return 0;
                return ch;
            }
            if (ch == ' ') return pos == 0 || before == ' ' || before == '\'' ? 0 : ch;
            if (!u_isalpha(static_cast<UChar32>(ch))) return 0;
            // A word starts with a capital; the rest of it is lower case.
            const UChar32 c = static_cast<UChar32>(ch);
            return static_cast<char32_t>(before == ' ' ? u_toupper(c) : u_tolower(c));
        }
    }
    return 0;
}

void Input::Set(std::string value, bool notify) {
    std::u32string cps = DecodeUtf8(value);
    // Re-encoded only when it must be cut; otherwise the string is kept byte for byte.
    if (characterLimit_ > 0 && cps.size() > static_cast<std::size_t>(characterLimit_))
        value = EncodeUtf8(Limit(std::move(cps), characterLimit_));
    // An equal value ends here, which also stops callbacks that write the same text back.
    if (value == value_) return;
    value_ = std::move(value);
    UpdateLabel();
    if (!notify) return;
    // The depth counts Sets nested through callbacks. If the callback appends a character each
    // time, it runs eight times; the ninth Set still stores its text but notifies no one.
    if (changeDepth_ >= kMaxChangeDepth) {
        Log::Warning("Input '{}': change callbacks keep rewriting the text; stopped", name());
        return;
    }
    ++changeDepth_;
    Input* before = gCurrent;
    gCurrent = this;
    // A callback may destroy this field; the Ref tells whether the counter still exists
    // afterwards.
    Ref<Input> self(this);
    onChange.Invoke();
    gCurrent = before;
    if (self) --changeDepth_;
}

void Input::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    UpdateLabel();
}

void Input::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(value_, true);
}

void Input::SetInputType(InputType type) {
    inputType_ = type;
    UpdateLabel();
}

void Input::SetLabel(Label* label) {
    label_ = label;
    // The label's own text is taken as the default before UpdateLabel can overwrite it, and only
    // when no default is set yet.
    if (label && defaultText_.empty()) defaultText_ = label->text();
    UpdateLabel();
}

void Input::SetSelected(bool selected) {
    if (selected) {
        Events::SetSelectedObject(&gameObject());
        if (!selected_) OnSelect(true);  // not reachable by taps (inactive): select it directly
    } else {
        // Clears the shared selection only when it is this field's, so another selected field
        // keeps it.
        if (Events::selectedObject() == &gameObject()) Events::SetSelectedObject(nullptr);
        if (selected_) OnSelect(false);
    }
}

void Input::OnSelect(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    UpdateLabel();
}

void Input::Type(std::string_view text) {
    std::u32string cps = DecodeUtf8(value_);
    const std::size_t before = cps.size();
    bool submit = false;
    for (char32_t ch : DecodeUtf8(text)) {
        if (ch == '\r') continue;
        // Tested before the limit, so a return typed into a full field still submits.
        if (ch == '\n' &&
            !(onReturnKey_ == OnReturnKey::NewLine && validation_ == Validation::None)) {
            submit = true;
            break;
        }
        if (characterLimit_ > 0 && cps.size() >= static_cast<std::size_t>(characterLimit_)) break;
        const char32_t accepted = Validate(validation_, cps, cps.size(), ch);
        if (accepted != 0) cps.push_back(accepted);
    }
    Ref<Input> self(this);
    // Characters are only added, so the size alone tells of a change. One Set for the whole text
    // gives one onChange, and onSubmit then sees the new value.
    if (cps.size() != before) Set(EncodeUtf8(cps), true);
    if (submit && self) Submit();
}

void Input::Backspace(int count) {
    std::u32string cps = DecodeUtf8(value_);
    if (count <= 0 || cps.empty()) return;
    // Counts code points, not bytes, and a count beyond the length empties the field.
    cps.resize(cps.size() > static_cast<std::size_t>(count)
                   ? cps.size() - static_cast<std::size_t>(count)
                   : 0);
    Set(EncodeUtf8(cps), true);
}

void Input::Submit() {
    Input* before = gCurrent;
    gCurrent = this;
    onSubmit.Invoke();
    gCurrent = before;
}

void Input::OnSubmitKey() {
    if (onReturnKey_ == OnReturnKey::NewLine && validation_ == Validation::None)
        Type("\n");
    else
        Submit();
}

void Input::OnDisable() {
    if (selected_) SetSelected(false);
}

void Input::UpdateLabel() {
    Label* l = label_.get();
    if (!l) return;
    // A selected empty field shows nothing rather than the default text, so OnSelect must refresh
    // the label.
    if (value_.empty() && !selected_) {
        l->SetText(defaultText_);
        return;
    }
    std::string shown =
        inputType_ == InputType::Password ? std::string(CodePointCount(value_), '*') : value_;
    // Typed symbols are escaped when the label reads markup, so they appear as typed; the default
    // text above is passed on as it is.
    l->SetText(l->supportEncoding() ? EscapeSymbols(shown) : shown);
}

void Input::Describe(std::string& line) const {
    line += " [input ";
    // A password never leaves the field in clear, not even in a dump.
    line += DumpQuote(inputType_ == InputType::Password ? std::string(CodePointCount(value_), '*')
                                                        : value_);
    if (selected_) line += " selected";
    line += ']';
}

}  // namespace zolt::engine::widgets
