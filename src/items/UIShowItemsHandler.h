// `UIShowItemsHandler`: the mode of the show-items window (UIShowItems.h): which items it lists,
// its heading, its status line and what it follows while open, one subclass per mode. A handler
// keeps its mode's inputs in its `WindowData` and writes its status into the label it was made
// with. It lives until the window's next opening replaces it (the window disables it first).
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class Item;
class UIShowItems;

class WindowData {
public:
    std::vector<std::shared_ptr<Item>> DisplayItems;
    std::shared_ptr<Item> CurrentItem;  // the special and quest-refresh modes
    std::string CurrentTag;             // the boost and VIP modes: an item category name
};

class UIShowItemsHandler {
public:
    explicit UIShowItemsHandler(engine::widgets::Label* titleLabel) : titleLabel(titleLabel) {}
    virtual ~UIShowItemsHandler() = default;
    UIShowItemsHandler(const UIShowItemsHandler&) = delete;
    UIShowItemsHandler& operator=(const UIShowItemsHandler&) = delete;

    // --- the virtual operations, in slot order
    // Fills `WindowData.DisplayItems`.
    virtual void GetItems() = 0;
    // Keeps the mode's inputs; the window's heading.
    virtual std::string InitAndGetTitle(std::uint32_t itemsNeeded, std::shared_ptr<Item> item,
                                        std::string itemType) = 0;
    // The status text into `titleLabel` (no mode reads the amount).
    virtual void UpdateItemsStatus(std::uint32_t goldAmount) = 0;
    // After the rows were shown.
    virtual void ExecuteOnEnable() {}
    // The window is disabled (or this mode replaced).
    virtual void ExecuteOnDisable() {}
    // Once a second in the VIP mode.
    virtual void ExecuteOnUpdateProgressBar() {}

    zolt::WindowData WindowData;
    engine::Ref<engine::widgets::Label> titleLabel;
    std::uint32_t itemsRequired = 0;

protected:
    void SetStatus(const std::string& text);
};

// The boost items of one boost type (`CurrentTag`), owned and in the store.
class UIShowItemsHandlerBoosters final : public UIShowItemsHandler {
public:
    using UIShowItemsHandler::UIShowItemsHandler;
    void GetItems() override;
    std::string InitAndGetTitle(std::uint32_t itemsNeeded, std::shared_ptr<Item> item,
                                std::string itemType) override;
    void UpdateItemsStatus(std::uint32_t goldAmount) override;
};

// The store's scrolls or books that a construction asks for, with the owned count against the
// count required; follows every gold change while its rows show.
class UIShowItemsHandlerSpecial final : public UIShowItemsHandler {
public:
    using UIShowItemsHandler::UIShowItemsHandler;
    ~UIShowItemsHandlerSpecial() override;

    // The status colours: short of the requirement, and met.
    static constexpr engine::Color kErrorColor{1.0f, 0.2784314f, 0.2784314f, 1.0f};
    static constexpr engine::Color kValidColor{0.81960785f, 0.99215686f, 0.32941177f, 1.0f};

    void GetItems() override;
    std::string InitAndGetTitle(std::uint32_t itemsNeeded, std::shared_ptr<Item> item,
                                std::string itemType) override;
    void UpdateItemsStatus(std::uint32_t goldAmount) override;
    // Subscribes to the gold changes once, however often the rows are shown again.
    void ExecuteOnEnable() override;
    void ExecuteOnDisable() override;

private:
    bool subscribed_ = false;
};

// The VIP points or VIP time items (`CurrentTag` "vipPoints" or "vipTime"); the points mode
// shows the progress towards the next level.
class UIShowItemsHandlerVipItems final : public UIShowItemsHandler {
public:
    UIShowItemsHandlerVipItems(engine::widgets::Label* titleLabel, UIShowItems* window);
    void GetItems() override;
    std::string InitAndGetTitle(std::uint32_t itemsNeeded, std::shared_ptr<Item> item,
                                std::string itemType) override;
    void UpdateItemsStatus(std::uint32_t goldAmount) override;
    void ExecuteOnUpdateProgressBar() override;

private:
    engine::Ref<UIShowItems> window_;
};

// The owned refresh item of a quest list (to use) and the store's (to buy and use).
class UIShowItemsHandlerRefreshQuestsItems final : public UIShowItemsHandler {
public:
    using UIShowItemsHandler::UIShowItemsHandler;
    void GetItems() override;
    std::string InitAndGetTitle(std::uint32_t itemsNeeded, std::shared_ptr<Item> item,
                                std::string itemType) override;
    void UpdateItemsStatus(std::uint32_t goldAmount) override;
};

}  // namespace zolt
