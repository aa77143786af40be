#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class UIGridRoot;
class UIResearchIcon;

/// One research subject of the select popup's list: name, picture, rewards, and a lock with the condition while the
/// subject is closed. The selected subject is one for all cells.
class UIResearchItem final : public Component {
public:
    using EventOnClickResearch = Callback<void(int iResearchID)>;
    using EventOnSelectResearch = Event<int>;

    static void Describe(Type<UIResearchItem>& type);
    static void RestoreDefaults();

    static inline EventOnSelectResearch s_onSelectResearch;
    static int selectedResearchID() { return s_iSelectedResearchID; }
    /// Announces a change only.
    static void selectedResearchID(int iResearchID);

    void InitItem(int iResearchID, EventOnClickResearch onClick);
    void OnClickItem();

    int researchID() const { return m_iResearchID; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _OnSelectItem(int iResearchID);

    static inline int s_iSelectedResearchID = 0;

    EventOnClickResearch m_OnClickResearch;
    Handle<Node> m_objSelected;
    bool m_bSelectable = false;
    Handle<UIResearchIcon> m_ResearchIcon;
    Handle<UIGridRoot> m_gridItemRoot;
    Handle<Node> m_objLock;
    Handle<Label> m_txtResearchName;
    Handle<Label> m_txtLockDesc;
    int m_iResearchID = 0;
};

} // namespace orvex
