#pragma once

#include "platform/runtime/Dictionary.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class IDeck;
class UIGridRoot;
class UIPopupSpecialSkillItem;

/// Offers the special skills whose needed heroes all stand in a deck at the top evolution, and stores the chosen one
/// into the deck.
class UIPopupSpecialSkillSelect final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupSpecialSkillSelect>& type);

    void initPopup(const Ref<IDeck>& deck);
    void OnChangeItem(int iItemNo, int iSkillId);
    void OnClickSelect();

    int selectNo() const { return m_iSelectNo; }
    int selectSkillId() const { return m_iSelectSkillId; }
    const Dictionary<int, Handle<UIPopupSpecialSkillItem>>& items() const { return m_dicItem; }

private:
    Handle<UIGridRoot> m_GridRoot;
    Ref<IDeck> m_currentDeck;
    int m_iSelectNo = -1;
    int m_iSelectSkillId = 0;
    Dictionary<int, Handle<UIPopupSpecialSkillItem>> m_dicItem;
};

} // namespace orvex
