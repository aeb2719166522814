// `UIResearchTrees`: the research trees window (`uiWindows.researchTrees`), one category of
// researches at a time. `SetResearchCategory` stores the category, titles the window and shows
// it; when enabled it shows that category's tree root alone and refreshes each item (the direct
// children of the root with a `UIResearchItem`, in child order). It follows no change event: it
// redraws when it is enabled again.
//
// The trees are made from the research catalogue and the configuration's research table the
// first time a category is shown with that table (`BuildTree`): one item per research of the
// category, a direct child of its root named "<column>.<enumerator name>", whose column is the
// length of the longest chain of level-1 research prerequisites within the category below it;
// and one branch per level-1 prerequisite within the category, drawn while the dependent
// research's prerequisites are met. An item's tap opens the requirements window on the research.
// Main thread only.
#pragma once

#include "city/ResearchCategories.h"
#include "data/ResearchTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Label.h"

namespace zolt {

class ResearchRequirements;

class UIResearchTrees : public engine::Component {
public:
    ResearchCategories researchCategories;
    ResearchTypes::Category researchCategory = ResearchTypes::Category::None;
    engine::Ref<engine::GameObject> content;  // the parent of the four tree roots
    engine::Ref<engine::widgets::Label> windowTitleLabel;
    engine::Ref<engine::widgets::Label> windowTip;  // its parent is shown while enabled
    // The templates of one item (with its `UIResearchItem`) and one branch (with its
    // `UIResearchTreeBranch`), each made as the last child of the given root.
    engine::ObjectTemplate itemTemplate;
    engine::ObjectTemplate branchTemplate;

    // Stores the category, sets the title (Economy, Military, Combat, Supplies; another value
    // keeps it) and shows the window.
    void SetResearchCategory(ResearchTypes::Category category);
    // Refreshes every item of one tree root.
    static void UpdateResearchesStatus(engine::GameObject& researchCat);
    // The root of a category; null for None or another value.
    engine::GameObject* RootOf(ResearchTypes::Category category) const;
    // Makes the items and branches of `category` under `root` (emptied first) from `table`.
    void BuildTree(engine::GameObject& root, ResearchTypes::Category category,
                   const ResearchRequirements* table);

protected:
    void OnEnable() override;

private:
    // The table each root was last made from, by category.
    const void* builtFrom_[5] = {};
    bool built_[5] = {};
};

}  // namespace zolt
