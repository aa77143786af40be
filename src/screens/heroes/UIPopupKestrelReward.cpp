/*
 * Presents a hero reward as a model with a title and, where pieces came, a line that counts them.
 * InitKestrelReward reads a single gacha reward and InitKestrelShopReward a list from the hero
 * shop; both use ShowKestrel for model and title and ShowPieceLine for the text. The reward's type
 * decides whether its id is looked up as a hero or as an item, and an id without a row shows
 * nothing for that entry.
 */
#include "screens/heroes/UIPopupKestrelReward.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

REFLECT(UIPopupKestrelReward, UIPopupWindowBase)
{
    FIELDS(m_compCharacterModel, m_txtTitle, m_txtAlreadyOwnKestrelDesc, m_txtKestrelPieceCount, originalDescColor,
           kestrelShopEventDescColor);
}

// Reads the row's grade without a test, so callers must have checked that the row exists.
void UIPopupKestrelReward::ShowKestrel(const Ref<const KestrelData>& kestrelData, bool bIdle)
{
    m_shownKestrel = kestrelData;
    // Pieces of a hero already owned were once titled "New Hero"; the idle model stands for a hero that came itself.
    TextEx::SetLocalizedText(m_txtTitle, bIdle ? "STRING_HERO_REWARD_TITLE" : "STRING_HERO_REWARD_PIECES_TITLE");
    m_compCharacterModel->InitCharacter(kestrelData, 1, kestrelData->m_iGrade, 0, bIdle, {}, false);
}

void UIPopupKestrelReward::ShowPieceLine(const std::string& text, Color colour)
{
    // An earlier hero reward may have hidden this label, so it is switched on again each time.
    m_txtAlreadyOwnKestrelDesc->node()->SetActive(true);
    m_txtAlreadyOwnKestrelDesc->color(colour);
    m_txtAlreadyOwnKestrelDesc->text(text);
}

void UIPopupKestrelReward::InitKestrelReward(const S_GACHA_REWARD& rewardInfo)
{
    switch (ERewardType(rewardInfo.RewardType())) {
    case ERewardType::RW_KESTREL:
        if (const auto row = KestrelData::GetTableData(rewardInfo.RewardId())) {
            ShowKestrel(row, true);
            m_txtAlreadyOwnKestrelDesc->node()->SetActive(false);
        }
        return;
    case ERewardType::RW_ITEM: {
        // Pieces that came for a hero already owned.
        const auto row =
            rewardInfo.OriginalKestrelId() != 0 ? KestrelData::GetTableData(rewardInfo.OriginalKestrelId()) : nullptr;
        // The hero comes from the original hero's id, as the reward id of this type names an item;
        // 0 means that there is no such hero, and the window stays as it was.
        if (!row)
            return;
        ShowKestrel(row, false);
        ShowPieceLine(StringData::FormatLocalizedString("STRING_CODE_GACHA_KESTREL_REWARD_DESC",
                                                        StringData::GetLocalizedString(row->m_szName),
                                                        rewardInfo.RewardCount()),
                      originalDescColor);
        return;
    }
    default: return;
    }
}

// Entries are applied in list order over the same labels and model, so the last hero or piece
// entry decides what remains. A hero followed by 30 pieces ends with the model of the pieces'
// hero, the title of a new hero and the line for extra pieces.
void UIPopupKestrelReward::InitKestrelShopReward(const List<S_REWARD>& lstRewardInfo)
{
    // Looks back only: pieces listed ahead of the hero are treated as pieces alone.
    bool bHeroSeen = false;
    for (int i = 0; i < lstRewardInfo.Count(); ++i) {
        const S_REWARD& reward = lstRewardInfo[i];
        const ERewardType eType = ERewardType(reward.RewardType());
        if (eType == ERewardType::RW_KESTREL) {
            const auto row = KestrelData::GetTableData(reward.RewardId());
            // A missing row ends the whole list here, so later entries are not shown either.
            if (!row)
                return;
            ShowKestrel(row, true);
            m_txtAlreadyOwnKestrelDesc->node()->SetActive(false);
            bHeroSeen = true;
        } else if (eType == ERewardType::RW_ITEM) {
            const auto row = ItemData::GetPieceKestrelData(reward.RewardId());
            const auto item = ItemData::GetTableData(reward.RewardId());
            if (!row || !item)
                return;
            ShowKestrel(row, false);
            // Has to follow ShowKestrel, which has just set the title for pieces.
            if (bHeroSeen)
                TextEx::SetLocalizedText(m_txtTitle, "STRING_HERO_REWARD_TITLE");
            // Pieces alone are written with half their count, so 60 reads as 30, while pieces
            // after a hero keep the full count.
            const std::string itemName = StringData::GetLocalizedString(item->m_szName);
            // Pieces after the hero are the hero's own extra; pieces alone are the hero come as pieces.
            const std::string text = i > 0 && bHeroSeen
                                         ? StringData::FormatLocalizedString("STRING_CODE_GACHA_KESTREL_REWARD_DESC_1",
                                                                             itemName, reward.RewardCount())
                                         : StringData::FormatLocalizedString("STRING_CODE_GACHA_KESTREL_REWARD_DESC_2",
                                                                             itemName, reward.RewardCount() / 2);
            ShowPieceLine(text, kestrelShopEventDescColor);
        }
    }
}

void UIPopupKestrelReward::ShowModel(bool bShow)
{
    m_compCharacterModel->ShowModel(bShow);
}

void UIPopupKestrelReward::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    ShowModel(true);
}

void UIPopupKestrelReward::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    ShowModel(false);
}

} // namespace orvex
