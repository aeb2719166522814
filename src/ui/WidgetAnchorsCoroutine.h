// `WidgetAnchorsCoroutine`: re-stacks, at the end of the frame, the custom grid list that holds a
// widget whose height just changed (the widget's parent carries the UICustomGridList), then shows
// that list from its start (the scroll view on the list's parent goes to drag amount (0, 0),
// without updating its scroll bars). A plain object made for one use: its routine runs on
// `runner`, the first live component of the scene when it was made, and ends with that component's
// object. Nothing happens when the scene has no live component. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Widget.h"

namespace zolt {

class WidgetAnchorsCoroutine {
public:
    WidgetAnchorsCoroutine();

    engine::Ref<engine::Component> runner;
    engine::Ref<engine::widgets::Widget> widget;

    void Start(engine::widgets::Widget& restacked);
};

}  // namespace zolt
