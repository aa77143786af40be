#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "state/TitanframeInfo.h"

namespace orvex {

class Label;
class Slider;
class TitanframeData;
class UIAsyncSprite;

/// One robot of the collection: its icon, how many of its heroes the player owns, and whether it can be obtained.
class UITitanframeItem final : public Component {
public:
    using OnClickTitanframeIcon = Callback<void(int)>;

    static void Describe(Type<UITitanframeItem>& type);
    static void RestoreDefaults();

    static int s_iSelectedItemID;
    /// Raised when the selection shared by all entries changes.
    static inline Event<int> s_onSelectItem;
    static int SelectedItemID() { return s_iSelectedItemID; }
    static void SelectedItemID(int id);

    /// A negative id, or a robot that the table or the player lacks, leaves the entry cleared.
    void InitTitanframeItem(int iTitanframeId, OnClickTitanframeIcon onClick);
    void RefreshTitanframeItem();
    void OnClickIcon();
    /// The card's obtain button: selects the robot and runs the panel's obtain flow, which asks first.
    void OnClickGet();
    /// The entry's own obtain action: the gold check, then the request.
    void CheckActivePrice();
    void SetupVisitOtherUser(bool bVisit);
    void OnSelectedItem(int iTitanframeId);

    int TitanframeId() const { return m_iTitanframeId; }
    int Count() const { return m_iCount; }
    int MaxCount() const { return m_iMaxCount; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool CheckTitanframeOpen(int iTitanframeId);
    void SetButton(TitanframeInfo::STATE eState);
    void SetEquipButton();
    void SetGetButton();
    void SetTitanframeReady();
    void ClearData();

    Handle<UIAsyncSprite> m_compTitanframeSprite;
    Handle<Node> m_objGetButton;
    Handle<Label> m_txtGet;
    Handle<Node> m_objEquipButton;
    Handle<Label> m_txtEquip;
    Handle<Label> m_txtCount;
    Handle<Slider> m_sliderKestrelCount;
    Handle<Node> m_objNewIcon;
    bool m_bSelectable = true;
    Handle<Node> m_objSelected;

    Ref<TitanframeInfo> m_TitanframeInfo;
    Ref<const TitanframeData> m_TitanframeData;
    int m_iTitanframeId = 0;
    OnClickTitanframeIcon m_OnClickTitanframeIcon;
    int m_iCount = 0;
    int m_iMaxCount = 0;
};

} // namespace orvex
