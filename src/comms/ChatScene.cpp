#include "comms/ChatScene.h"

#include "city/CitySceneParts.h"
#include "comms/ChatCoordinates.h"
#include "comms/UITranslatableChatMessage.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/SceneBuilding.h"

namespace zolt {

using cityscene::ButtonAt;
using cityscene::Child;
using cityscene::LabelAt;
using cityscene::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

GameObject* ChatScene::MessageRow(GameObject& parent) {
    GameObject& row = Child("Chat Message", parent);
    row.SetActive(false);
    auto& background = SpriteOn(row, "chat_message_bg", 1000, 150, 2);
    auto* message = row.AddComponent<UITranslatableChatMessage>();
    message->widget = &background;
    message->background = &background;
    engine::Ref<UITranslatableChatMessage> held(message);

    GameObject& avatar = Child("Avatar", row, -430, 20);
    message->avatar = &SpriteOn(avatar, "0_avatar_1", 100, 100, 4);
    avatar.AddComponent<w::BoxCollider>();
    avatar.AddComponent<w::Button>()->onClick.Add([held] {
        if (held) held->OnClickAvatar();
    });
    message->flag = &SpriteOn(Child("Flag", row, -330, 45), "XX", 40, 28, 5);
    message->senderLabel = &LabelAt("Sender", row, -100, 45, 420);
    message->titleLabel = &LabelAt("Title", row, 180, 45, 260);
    message->dateLabel = &LabelAt("Date", row, 380, 45, 200);
    GameObject& vip = Child("VIP", row, -430, -40);
    SpriteOn(vip, "vip_badge", 60, 30, 5);
    message->vipBadge = &vip;
    message->vipLabel = &LabelAt("Level", vip, 0, 0, 50, 6);

    w::Label& body = LabelAt("Body", row, 40, 0, 780);
    body.SetSupportEncoding(true);
    message->bodyLabel = &body;
    body.gameObject().AddComponent<w::BoxCollider>();
    message->coordinates = body.gameObject().AddComponent<ChatCoordinates>();

    GameObject& holder = Child("Translation", row, 40, -45);
    holder.SetActive(false);
    message->translationHolder = &holder;
    w::Label& translation = LabelAt("Text", holder, 0, 0, 780);
    translation.SetSupportEncoding(true);
    message->translationLabel = &translation;
    w::Button& translate = ButtonAt("Translate", row, 380, -45, "translate_button", 120);
    translate.onClick.Add([held] {
        if (held) held->OnClickTranslateButton();
    });
    message->translateButton = &translate.gameObject();
    return &row;
}

}  // namespace zolt
