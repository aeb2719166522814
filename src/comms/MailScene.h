// `MailScene`: the mail window's conversation view, compose view and system message overlay, and
// the unread-mail badge on the main screen's mail button, built in code in place of the scene
// editor. Called by `CommsScene::Build` once the mail window and the inbox exist. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MailScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
