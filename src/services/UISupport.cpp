/*
 * Fills the support window with question rows and composes the support mails. Showing the window
 * asks the hub for the questions and subscribes to its update; the answer arrives in
 * `OnUpdateFrequentlyAskedQuestions`, which builds the rows and unblocks the interface, and hiding
 * removes the subscription. The mail buttons all end in `SendSupporttMail`, which joins the
 * message, the device data and the subject into one `mailto:` link, with subject and body passed
 * through `MyEscapeURL`.
 */
#include "services/UISupport.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ZOLT_Utils.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "services/UIFrequentlyAskedQuestion.h"
#include "ui/ScriptLocalization.h"
#include "services/UIMoreMenu.h"

#include <fmt/format.h>

#include <random>
#include <vector>

namespace zolt {

namespace {

using engine::Json;
using engine::Log;

// A missing or null member gives an empty text, a string its plain characters, and another kind
// its JSON form, so a number 42 still shows as "42".
std::string TextOf(const Json& entry, std::string_view key) {
    const Json* value = entry.Find(key);
    if (!value || value->IsNull()) return {};
    return value->IsString() ? value->Text() : value->Write();
}

}  // namespace

void UISupport::Start() {
    for (engine::widgets::Button* button :
         {paymentIssues.get(), lostAccount.get(), reportABug.get(), feedback.get()})
        if (button) button->SetIsEnabled(true);
}

void UISupport::OnEnable() {
    if (GameManager* hub = GameManager::Instance()) hub->GetFrequentlyAskedQuestions();
    GameManager::UpdateFrequentlyAskedQuestions.Add(this,
                                                    &UISupport::OnUpdateFrequentlyAskedQuestions);
}

void UISupport::OnDisable() {
    // While the application quits the rows are left alone, but the handler below is still removed,
    // because the event is static and would keep pointing at this window.
    if (!GameManager::isShuttingDown && faqGrid) {
        // Gathered first, so that destroying a row cannot disturb the index walk over the grid's
        // children.
        std::vector<engine::GameObject*> rows;
        engine::GameObject& grid = faqGrid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) rows.push_back(grid.GetChild(i));
        for (engine::GameObject* row : rows) engine::Object::Destroy(row);
    }
    GameManager::UpdateFrequentlyAskedQuestions.Remove(
        this, &UISupport::OnUpdateFrequentlyAskedQuestions);
}

void UISupport::OnUpdateFrequentlyAskedQuestions(const Json& faqArray) {
    const bool any = faqArray.IsArray() && faqArray.Size() > 0;
    if (faqHeader) faqHeader->SetActive(any);
    if (faqContent) faqContent->SetActive(any);
    if (any && faqGrid && faqTemplate) {
        std::size_t i = 0;
        for (const Json& entry : faqArray.Elements()) {
            // Counted before the checks so that skipped entries count too; the log subtracts 1 to
            // name the position from 0.
            ++i;
            if (!entry.IsObject()) {
                Log::Warning("UISupport: question {} is not an object; skipped", i - 1);
                continue;
            }
            engine::GameObject* row = faqTemplate(faqGrid->gameObject());
            if (!row) continue;
            if (auto* rect = row->GetComponent<engine::widgets::AnchoredRect>()) {
                engine::GameObject* view = scrollView ? &scrollView->gameObject() : nullptr;
                // Inset by 20 on both sides, so a row is 40 narrower than the scroll view.
                rect->leftAnchor.Set(view, 0, 20);
                rect->rightAnchor.Set(view, 1, -20);
                rect->UpdateAnchors();
            }
            if (auto* question = row->GetComponent<UIFrequentlyAskedQuestion>())
                question->Set(TextOf(entry, "question"), TextOf(entry, "answer"));
        }
        faqGrid->Reposition();
        if (faqTable) faqTable->Reposition();
    }
    // Reached for an empty or malformed answer too; otherwise the interface would stay blocked.
    GameManager::UnBlockUI();
}

void UISupport::SendPaymentsMail() { SendSupporttMail(ScriptLocalization::ContactPaymentIssuesButton()); }
void UISupport::SendLostAccountMail() { SendSupporttMail(ScriptLocalization::ContactLostAccountButton()); }
void UISupport::SendReportABugMail() { SendSupporttMail(ScriptLocalization::ContactReportBugButton()); }
void UISupport::SendFeedbackMail() { SendSupporttMail(ScriptLocalization::ContactFeedbackButton()); }

void UISupport::SendSupporttMail(const std::string& subject) {
    const User* user = Game::Instance().User.get();
    if (!user) Log::Warning("UISupport: no player record; the mail names no player");
    std::uniform_int_distribution<int> digits(100, 999);
    std::mt19937& random = ZOLT_Utils::defaultRng();
    // Two statements fix the order of the draws, which C++ leaves open for the arguments of one
    // call. Both numbers have three digits, so the id can be read by dropping three digits at each
    // end: 417, id 52 and 903 give 41752903. Without a player the id is 0.
    const int before = digits(random);
    const int after = digits(random);
    m_emailMessage = ScriptLocalization::Replace(ScriptLocalization::ContactPlayerMessagePredefinedText(),
                                                 "{PLAYER_NAME}", user ? user->Name().value_or("") : "") +
                     fmt::format(" ### {}{}{}\n---\n", before, user ? user->Id() : 0, after);
    const std::string body = m_emailMessage +
                             "\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
                             engine::Device::DeviceModel() +
                             "\n\nOS: " + engine::Device::OperatingSystem() + "\n\n________";
    if (email.empty()) Log::Warning("UISupport: no support address set");
    UIMoreMenu::OpenUrl("mailto:" + email + "?subject=" + MyEscapeURL(subject) +
                          "&body=" + MyEscapeURL(body));
}

std::string UISupport::MyEscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned, because a negative `char` would make a negative index into `kHex` below. Each
        // byte is escaped by itself: "é" is C3 A9 in UTF-8 and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
            byte == '*') {
            escaped += c;
        } else if (byte == ' ') {
            escaped += "%20";  // form encoding's "+", which the mail programs would show
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0f];
        }
    }
    return escaped;
}

}  // namespace zolt
