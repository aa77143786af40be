/*
 * Draws a robot entry from its TitanframeInfo and reports taps on it. initItem stores the record
 * and the callback, then RefreshTitanframeItem fills every widget from the stored record, so it
 * can run again on its own once that record has changed. The part marks come last:
 * RefreshPartsMarks folds the state of the equipped parts into three icons and asks
 * CanStartPartsUpgrade about idle ones. The large picture loads asynchronously, and
 * OnImageLoadComplete then sets its transparency.
 */
#include "screens/robots/UITitanframeLobbyItem.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UITitanframeLobbyItem, Component)
{
    FIELDS(m_compTitanframeBG, m_compTitanframeIcon, m_compTitanframeBigIcon, m_compTitanframeSeriesIcon);
    FIELDS(m_txtTitanframeName, m_txtTitanframeLevel, m_txtTitanframeEnergy, m_sliderEnergyBar);
    FIELDS(m_objResearchStartIcon, m_objResearchingIcon, m_objResearchEndIcon, m_objSelectEffect);
    METHODS(OnClickTitanframeIcon);
}

namespace {

constexpr auto BigIconFolder = "010_Bundles/UI/Lobby/Robots/Lobby/";
constexpr float EnergyBarMax = 100;
constexpr float BigIconAlpha = 0.6666667f;

/// The robots that have a large picture of their own.
constexpr int RobotsWithBigIcon[] = {301600000, 302100000, 302500000, 302700000, 302800000, 302900000, 303000000,
                                     303200000, 303300000, 303400000, 303500000, 303700000, 303900000};

} // namespace

// The id is both the key and part of the file name: 302100000 gives a path ending in
// tf_lobby_302100000.png. A new picture therefore needs its id in the list as well as a file of
// that name.
std::string UITitanframeLobbyItem::GetBigIconPath(int iTitanframeId)
{
    for (const int robot : RobotsWithBigIcon) {
        if (robot == iTitanframeId)
            return Format("{0}tf_lobby_{1}.png", BigIconFolder, iTitanframeId);
    }
    return {};
}

void UITitanframeLobbyItem::initItem(const Ref<TitanframeInfo>& titanframeInfo, OnClickTitanframe onClick,
                                     bool bSelected)
{
    // The whole node is destroyed, not just this component, and neither the record nor the
    // callback is stored.
    if (!titanframeInfo) {
        Destroy(node());
        return;
    }
    m_titanframeInfo = titanframeInfo;
    onClickTitanframe = std::move(onClick);
    RefreshTitanframeItem();
    m_objSelectEffect->SetActive(bSelected);
}

void UITitanframeLobbyItem::RefreshTitanframeItem()
{
    if (!m_titanframeInfo)
        return;
    const auto data = m_titanframeInfo->GetData();
    if (!data)
        return;
    // Combat power is read from a Character built for this refresh out of the robot's id and the
    // summed level of its equipped parts. The lookups all come before the first widget is written,
    // so a failed one leaves the earlier contents whole.
    const Ref<Character> robot =
        Character::CreateTitanframe(m_titanframeInfo->TitanframeId(), m_titanframeInfo->EquipPartsTotalLevel());
    if (!robot)
        return;

    m_compTitanframeBG->RestoreDefaultSprite();
    m_compTitanframeIcon->SetSpriteAsync(data->m_szIconPath);
    m_compTitanframeBigIcon->SetSpriteAsync(GetBigIconPath(m_titanframeInfo->TitanframeId()),
                                            {this, &UITitanframeLobbyItem::OnImageLoadComplete});
    m_compTitanframeSeriesIcon->SetSpriteAsync(SeriesData::GetIconPath(data->m_iSeriesID));
    m_txtTitanframeName->text(StringData::GetLocalizedString(data->m_szName));
    // Despite the label's name this is combat power, rounded down: 1520.9 is formatted as 1520.
    m_txtTitanframeLevel->text(ToText(Math::FloorToInt(robot->combatPower()), "N0"));

    // The update has to precede the read, so that the text and the bar both show the refreshed
    // energy.
    m_titanframeInfo->UpdateTitanframeEnergy();
    const int energy = m_titanframeInfo->TitanframeEnergy();
    m_txtTitanframeEnergy->text(Format("{0}%", energy));
    m_sliderEnergyBar->maxValue(EnergyBarMax);
    m_sliderEnergyBar->value(float(energy));

    RefreshPartsMarks();
}

void UITitanframeLobbyItem::RefreshPartsMarks()
{
    using Stats = TitanframeInfo::PartsInfo::EnchantStats;
    // The loop below hardly ever turns a mark off, so marks from the last refresh are cleared
    // first. Several can be lit together, such as one part finished while another is still
    // running.
    m_objResearchStartIcon->SetActive(false);
    m_objResearchingIcon->SetActive(false);
    m_objResearchEndIcon->SetActive(false);
    for (const auto& [slot, partsId] : m_titanframeInfo->DicEquipPartsId()) {
        const auto part = m_titanframeInfo->GetPartsIdByParts(partsId);
        if (!part)
            continue;
        switch (part->CheckUpgradeStats()) {
        case Stats::COMPLETE: m_objResearchEndIcon->SetActive(true); break;
        case Stats::ENCHANT: m_objResearchingIcon->SetActive(true); break;
        case Stats::NONE:
            // Once lit, the mark is not tested again. Otherwise a later idle part that lacks
            // materials would switch off what an earlier one had lit.
            if (!m_objResearchStartIcon->activeSelf())
                m_objResearchStartIcon->SetActive(CanStartPartsUpgrade(*part));
            break;
        }
    }
}

/// Whether the player holds every material of the part's next upgrade: the first is the part's own, counted with its
/// own formula.
bool UITitanframeLobbyItem::CanStartPartsUpgrade(const TitanframeInfo::PartsInfo& part) const
{
    const auto grow = TitanframePartsGrowData::GetTableData(part.PartsId());
    if (!grow)
        return false;
    // Only the first entry visited is counted as the part's own material, so the order of
    // m_dicNeedItem matters.
    bool isOwn = true;
    for (const auto& [itemId, coefficient] : grow->m_dicNeedItem) {
        const int needed = grow->GetPartsUpgradeNeedItemCount(itemId, part.PartsLevel(), isOwn);
        isOwn = false;
        // An item without a table row counts as missing. Holding exactly the needed amount is
        // enough: 20 held against 20 needed passes.
        if (!ItemData::GetTableData(itemId) || UserManager::GetItemCount(itemId) < needed)
            return false;
    }
    return true;
}

void UITitanframeLobbyItem::OnClickTitanframeIcon()
{
    if (onClickTitanframe)
        onClickTitanframe(m_titanframeInfo);
}

void UITitanframeLobbyItem::OnImageLoadComplete()
{
    const auto image = m_compTitanframeBigIcon->ImgSprite();
    if (!image)
        return;
    // Only the alpha is replaced, to about two thirds, and the image keeps its own tint.
    Color color = image->color();
    color.a = BigIconAlpha;
    image->color(color);
}

} // namespace orvex
