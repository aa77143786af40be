/*
 * Declares a picker tile that knows its number and its skill but not the popup that owns it.
 * initItem has to come before the first click, since it supplies the callback, and the owner then
 * drives the highlight.
 */
#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class KestrelData;
class Label;
class UIAsyncSprite;
class UIGridRoot;

/// One special skill that the picker offers, with the heroes it needs.
class UIPopupSpecialSkillItem final : public Component {
public:
    using OnSelect = Callback<void(int iItemNo, int iSkillId)>;

    /// One needed hero's face.
    struct KestrelIcon {
        static void Describe(Type<KestrelIcon>& type);

        void initIcon(const Ref<const KestrelData>& kestrelData) const;

        Handle<Node> m_objIcon;
        Handle<UIAsyncSprite> m_compKestrelIcon;
        Handle<UIAsyncSprite> m_compKestrelIconBG;
    };

    static void Describe(Type<UIPopupSpecialSkillItem>& type);

    void initItem(int iItemNo, int iSkillId, OnSelect onSelect);
    void OnClick();
    void SetSelectEffect(bool bSelected);

    int itemNo() const { return m_iItemNo; }
    int skillId() const { return m_iSkillId; }
    // Read from the effect node itself, so there is no separate flag to keep in step with the
    // screen.
    bool isSelected() const { return m_objSelectEffect->activeSelf(); }

private:
    int m_iItemNo = 0;
    int m_iSkillId = 0;
    // Gets the item number and the skill id, in that order, as initItem stored them.
    OnSelect onSelect;
    Handle<UIAsyncSprite> m_compSkillIcon;
    Handle<Label> m_txtSkillName;
    Handle<Label> m_txtSkillDesc;
    Handle<UIGridRoot> m_gridRoot;
    Handle<Node> m_objSelectEffect;
};

} // namespace orvex
