// `UIFrequentlyAskedQuestion`: one row of the support window's question list; its click opens the
// FAQ overlay with the row's question and answer. The server's texts are escaped before they go
// into the labels, so they show as written. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIFrequentlyAskedQuestion : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> questionLabel;
    engine::Ref<engine::widgets::Label> answerLabel;

    void Set(std::string question, std::string answer);
    void ShowFAQOverlay();

private:
    std::string question_;
    std::string answer_;
};

}  // namespace zolt
