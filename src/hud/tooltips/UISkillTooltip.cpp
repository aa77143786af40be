/*
 * Shows one shared tooltip window for several kinds of record. Each static ShowTooltip call gets
 * the window from Open, which wakes the existing one or creates it, and passes the record to the
 * matching Init method. That method writes the labels, places the node at the given position and
 * then calls _CheckScreenPosition, which needs the new position to be set already. Hiding only
 * deactivates the node, so the same window and its labels are used again for the next record.
 */
#include "hud/tooltips/UISkillTooltip.h"

#include "foundation/ColorSetData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"

namespace orvex {

REFLECT(UISkillTooltip, Component)
{
    FIELDS(m_txtName, m_txtDesc, m_txtCooltime, m_imgBackground);
}

namespace {

constexpr auto OwnedCountId = "보유량 :";

/// How far a box reaches past one side of the canvas, and back: a shift that brings it inside.
float Overflow(float position, float canvasSize, float boxSize)
{
    const float limit = canvasSize / 2 - boxSize / 2;
    if (position > limit)
        return limit - position;
    if (position < -limit)
        return -limit - position;
    return 0;
}

// Only the first entry of the price list counts, and only if it is in gold. A missing list or
// another currency gives 0, which the caller takes as no price to show.
int GoldSellPrice(const ItemData& item)
{
    const auto prices = PriceListData::GetTableData(item.m_iSellPrice);
    if (!prices)
        return 0;
    const PriceData price = prices->GetPrice(0);
    return price.m_ePriceType == PRICE_TYPE::GOLD ? price.m_iAmount : 0;
}

// For hero pieces the caller's amount is replaced by what the hero needs. An owned hero gives its
// own current need, a hero not yet owned gives the amount in its table record, and the caller's
// number remains as the last resort.
int NeededAmount(const ItemData& item, int iNeedAmount)
{
    if (item.m_eItemType != ItemData::TYPE::KESTREL_PIECE)
        return iNeedAmount;
    const int heroId = item.m_craftData.m_iSwapID;
    if (const auto owned = UserManager::GetCharacterID(heroId))
        return owned->needPieceAmount();
    if (const auto hero = KestrelData::GetTableData(heroId))
        return hero->m_iKestrelPiece;
    return iNeedAmount;
}

} // namespace

// The result can be empty if the window could not be opened, which is why each caller tests it
// before filling it.
Handle<UISkillTooltip> UISkillTooltip::Open()
{
    if (s_currentTooltip)
        s_currentTooltip->node()->SetActive(true);
    else
        s_currentTooltip = UIWindowManager::Open<UISkillTooltip>(SKILL_TOOLTIP_WINDOW_NAME);
    return s_currentTooltip;
}

void UISkillTooltip::ShowTooltip(const Ref<Character>& charInfo, const Ref<const SkillData>& skillData,
                                 Vector3 position)
{
    if (const auto tooltip = Open())
        tooltip->InitSkill(charInfo, skillData, position);
}

void UISkillTooltip::ShowTooltip(const Ref<const ItemData>& itemData, Vector3 position, int iNeedAmount)
{
    if (const auto tooltip = Open())
        tooltip->InitItem(itemData, position, iNeedAmount);
}

void UISkillTooltip::ShowTooltip(const Ref<const TitanframeData>& titanframeData, Vector3 position)
{
    if (const auto tooltip = Open())
        tooltip->InitTitanframe(titanframeData, position);
}

void UISkillTooltip::ShowTooltip(const Ref<const KestrelComboData>& comboData, Vector3 position)
{
    if (const auto tooltip = Open())
        tooltip->InitComboSkill(comboData, position);
}

void UISkillTooltip::HideTooltip()
{
    if (s_currentTooltip)
        s_currentTooltip->node()->SetActive(false);
}

void UISkillTooltip::OnCreate()
{
    // HideTooltip is static and works on the shared handle, so the handler hides whichever tooltip
    // is current.
    UIFocusWindow::onWindowUnfocused.Add(this, &UISkillTooltip::HideTooltip);
}

void UISkillTooltip::InitSkill(const Ref<Character>& charInfo, const Ref<const SkillData>& skillData, Vector3 position)
{
    if (!skillData)
        return;
    m_txtName->text(StringData::GetLocalizedString(skillData->m_szName));
    m_txtDesc->text(UISkillTooltipEx::GetLocalizedSkillDesc(skillData, charInfo, false));
    node()->position(position);
    _CheckScreenPosition();
}

void UISkillTooltip::InitItem(const Ref<const ItemData>& itemData, Vector3 position, int iNeedAmount)
{
    if (!itemData)
        return;
    std::string body = StringData::GetLocalizedString(itemData->m_szDesc);
    const int price = GoldSellPrice(*itemData);
    m_txtName->text(StringData::GetLocalizedString(itemData->m_szName));
    // A layout with the third label shows the bare price there, and an empty text clears the price
    // of an earlier item. A layout without it gets the price as an extra line of the body, with
    // thousands separators and the currency's name.
    if (m_txtCooltime)
        m_txtCooltime->text(price >= 1 ? std::to_string(price) : std::string());
    else if (price > 0)
        body += Format("\n{0} : {1} {2}", StringData::GetLocalizedString("STRING_CODE_SELL_PRICE"),
                       StringData::FormatNumberWithCommaString(price),
                       StringData::GetLocalizedString("STRING_CODE_MONEY_GOLD"));
    const int owned = UserManager::GetItemCount(itemData->TID);
    const int needed = NeededAmount(*itemData, iNeedAmount);
    body += "\n\n" + StringData::GetLocalizedString(OwnedCountId);
    // Without a needed amount only the owned count appears. With 3 owned and 10 needed it reads
    // 3/10, the 3 in the colour for too few; from 10 owned on it takes the colour for enough.
    if (needed < 1)
        body += Format("  <color=#ffffff>{0}</color>", owned);
    else
        body +=
            Format(" {0}/<color=#ffffff>{1}</color>",
                   ColorSetData::FormatStringWithColorTag(owned < needed ? "cAmountNotEnough" : "cAmountEnough", owned),
                   needed);
    m_txtDesc->text(body);
    node()->position(position);
    _CheckScreenPosition();
}

void UISkillTooltip::InitTitanframe(const Ref<const TitanframeData>& titanframeData, Vector3 position)
{
    if (!titanframeData)
        return;
    m_txtName->text(StringData::GetLocalizedString(titanframeData->m_szName));
    // The window is reused, so the labels a robot has no text for are emptied, or they would still
    // show the previous record.
    m_txtCooltime->text("");
    m_txtDesc->text("");
    node()->position(position);
    _CheckScreenPosition();
}

void UISkillTooltip::InitComboSkill(const Ref<const KestrelComboData>& comboData, Vector3 position)
{
    if (!comboData)
        return;
    std::string body = StringData::GetLocalizedString(comboData->m_szDesc);
    // The description of the skill behind the combination goes first and the combination's own
    // text follows on a new line. Without a skill record the latter stands alone.
    if (const auto skill = SkillData::GetTableData(comboData->m_iComboSkillID, 1))
        body = StringData::GetLocalizedString(skill->m_szDesc) + "\n" + body;
    m_txtDesc->text(body);
    m_txtName->text(StringData::GetLocalizedString(comboData->m_szName));
    m_txtCooltime->text("");
    node()->position(position);
    _CheckScreenPosition();
}

void UISkillTooltip::_CheckScreenPosition()
{
    const auto canvas = Canvas::RootOf(*node());
    if (!canvas)
        return;
    const Vector2 canvasSize = canvas->node()->sizeDelta();
    const Vector2 box = m_imgBackground->node()->sizeDelta();
    const Vector3 place = node()->localPosition();
    // The background can sit off the node's origin, so its offset is added to find where the
    // visible box really lies.
    const Vector3 inner = m_imgBackground->node()->localPosition();
    const float dx = Overflow(place.x + inner.x, canvasSize.x, box.x);
    const float dy = Overflow(place.y + inner.y, canvasSize.y, box.y);
    // The whole node is shifted, not just the background, so the texts move along with it. Depth
    // stays unchanged, and a box that already fits is not written to.
    if (dx != 0 || dy != 0)
        node()->localPosition({place.x + dx, place.y + dy, place.z});
}

} // namespace orvex
