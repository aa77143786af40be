/*
 * Builds a popup that lists the trade items by grade and asks the server for one of them. OnStart
 * makes one group per grade and files the rows of GuildTradeData under them, so a later opening
 * only shows the finished list. A tapped icon leads to a yes/no question, and a yes runs the
 * caller's callback and then sends the request. The groups keep their icons by item id, so held
 * amounts can be refreshed without a rebuild.
 */
#include "features/guild/activities/UIPopupGuildTradeItemReq.h"

#include "foundation/DefineData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIGuildTradeItemGradeGroup, Component)
{
    FIELDS(m_imgBg, m_imgBgOutline, m_txtGradeItemName, m_txtReqMaxCount, m_itemList);
}

REFLECT(UIPopupGuildTradeItemReq, UIPopupWindowBase)
{
    // The dictionary of groups is not listed, as BuildGroups fills it at run time.
    FIELDS(m_bgGradeGroupBgColors, m_bgGradeGroupBgOutlineColors, m_gradeGroupList, m_gradeGroupListScrollBar);
    METHODS(OnClickKestrel);
}

namespace {

constexpr auto GradeNameFormat = "{0}등급 재료";
// The title is looked up in the player's language: a fixed title read the same in every language.
constexpr auto RequestTitle = "STRING_GUILD_TRADE_ASK";

} // namespace

// ---- A grade ----

void UIGuildTradeItemGradeGroup::InitGradeGroup(int iGrade, Color bgBgColor, Color bgGroupOutlineColor)
{
    if (m_imgBg)
        m_imgBg->color(bgBgColor);
    if (m_imgBgOutline)
        m_imgBgOutline->color(bgGroupOutlineColor);
    TextEx::SetLocalizedText(m_txtGradeItemName, Format(GradeNameFormat, iGrade));
    // The amount is found under a key built from the grade: grade 2 reads
    // GUILD_TRADE_ITEM_GRADE_2.
    SetTextEx(m_txtReqMaxCount, Format("{0}", DefineData<int>::GetValue(Format("GUILD_TRADE_ITEM_GRADE_{0}", iGrade))));
}

void UIGuildTradeItemGradeGroup::AddItem(const Ref<const GuildTradeData>& tradeData,
                                         UIItemIcon::EventOnItemData onClick)
{
    if (!m_itemList)
        return;
    // Looked up before the icon is created, so an unknown item leaves no blank icon in the list.
    const auto item = ItemData::GetTableData(tradeData->TID);
    if (!item)
        return;
    const auto icon = m_itemList->CreateItem<UIItemIcon>();
    icon->InitItemData(item, UserManager::GetItemCount(item->TID), std::move(onClick));
    m_dicItemIcon.Set(item->TID, icon);
}

float UIGuildTradeItemGradeGroup::GetHeight() const
{
    // Gaps between the children are not counted: heights of 40 and 120 give 160.
    float height = 0;
    for (int index = 0; index < node()->childCount(); ++index)
        height += node()->GetChild(index)->size().y;
    return height;
}

void UIGuildTradeItemGradeGroup::RefreshHaveAmount()
{
    for (const auto& [itemId, icon] : m_dicItemIcon)
        icon->InitItemData(itemId, UserManager::GetItemCount(itemId));
}

void UIGuildTradeItemGradeGroup::RefreshHaveAmount(int itemID)
{
    if (const auto* icon = m_dicItemIcon.Find(itemID))
        (*icon)->InitItemData(itemID, UserManager::GetItemCount(itemID));
}

// ---- The popup ----

void UIPopupGuildTradeItemReq::OnStart()
{
    UIPopupWindowBase::OnStart();
    BuildGroups();
}

void UIPopupGuildTradeItemReq::BuildGroups()
{
    if (!m_gradeGroupList)
        return;
    const int grades = DefineData<int>::GetValue("GUILD_TRADE_ITEM_GRADE_COUNT");
    // White is what a group gets when the colour lists are empty.
    Color background = Color::white;
    Color outline = Color::white;
    // Grades count from 1, as the define keys and m_iGrade do, while the colour lists count from
    // 0.
    for (int grade = 1; grade <= grades; ++grade) {
        const auto group = m_gradeGroupList->CreateItem<UIGuildTradeItemGradeGroup>();
        if (!group)
            break;
        // A grade beyond the colours takes the last one's.
        background = m_bgGradeGroupBgColors.Get(grade - 1, background);
        outline = m_bgGradeGroupBgOutlineColors.Get(grade - 1, outline);
        group->InitGradeGroup(grade, background, outline);
        m_dicGradeGroup.Set(grade, group);
    }
    // A row whose grade has no group is left out: with 4 grades, a row of grade 5 gets no icon.
    for (const auto& row : GuildTradeData::GetEnumerator()) {
        if (const auto* group = m_dicGradeGroup.Find(row->m_iGrade))
            (*group)->AddItem(row, {this, &UIPopupGuildTradeItemReq::OnClickItemIcon});
    }
}

void UIPopupGuildTradeItemReq::OpenTradeItemReq()
{
    if (!m_gradeGroupList)
        return;
    SetActive(true);
    // Without this a reopened popup would keep the place it was last scrolled to.
    if (m_gradeGroupListScrollBar)
        m_gradeGroupListScrollBar->verticalPosition(1);
}

void UIPopupGuildTradeItemReq::OnClickItemIcon(int iItemID)
{
    OpenItemReqQuestPopup(iItemID, {this, &UIPopupGuildTradeItemReq::OnClickClose});
}

void UIPopupGuildTradeItemReq::OpenItemReqQuestPopup(int iItemID, Callback<> onClickOK)
{
    const auto item = ItemData::GetTableData(iItemID);
    if (!item)
        return;
    const std::string name = Format("<color=yellow>{0}</color>", StringData::GetLocalizedString(item->m_szName));
    // Captures by value, since the answer comes after this method has returned.
    const auto ask = [iItemID, onClickOK] {
        if (onClickOK)
            onClickOK();
        NetworkManager::RequestGuildTradeReqItem(iItemID);
    };
    // A static method has no object to tie the answer to, so Forever stands in its place. A no
    // runs nothing.
    GlobalTopUI::OpenYesNoPopUp(
        "", RequestTitle,
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_GUILD_TRADE_REQ_ITEM_QUEST", name)),
        {Forever, ask}, {});
}

void UIPopupGuildTradeItemReq::OnClickKestrel()
{
    // Hides the popup and leaves its groups built, so OpenTradeItemReq can show them again.
    SetActive(false);
    UIWindowManager::Open<UIFocusWindow>(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
}

} // namespace orvex
