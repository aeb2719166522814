// `UISupport`: the support window (a sub-window of the more menu here). Each time it is shown it
// asks the hub for the frequently asked questions (the interface blocked until they come) and
// lists one row per question (`UIFrequentlyAskedQuestion`), which opens the FAQ overlay; when it
// is hidden the rows go. Its four mail buttons open a support mail in the device's mail program,
// pre-filled with the player's name, a reference (three random digits, the player's id, three
// random digits, from `ZOLT_Utils::defaultRng`) and the device's model and system; the address
// is a setting (`ServiceSettings.SupportEmail`). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "ui/SceneTemplate.h"

#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Button;
class Grid;
class ScrollView;
class Table;
}  // namespace widgets
}  // namespace engine

class UISupport : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> paymentIssues;
    engine::Ref<engine::widgets::Button> lostAccount;
    engine::Ref<engine::widgets::Button> reportABug;
    engine::Ref<engine::widgets::Button> feedback;
    engine::Ref<engine::GameObject> faqHeader;
    engine::Ref<engine::GameObject> faqContent;
    engine::Ref<engine::widgets::Grid> faqGrid;
    SceneTemplate faqTemplate;  // a copy carries a UIFrequentlyAskedQuestion
    engine::Ref<engine::widgets::Table> faqTable;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    std::string email;
    std::string m_emailMessage;

    void OnUpdateFrequentlyAskedQuestions(const engine::Json& faqArray);

    void SendPaymentsMail();
    void SendLostAccountMail();
    void SendReportABugMail();
    void SendFeedbackMail();
    void SendSupporttMail(const std::string& subject);
    // Form encoding (UTF-8 bytes, letters, digits and "-_.*" kept), then every "+" as "%20".
    static std::string MyEscapeURL(std::string_view text);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
