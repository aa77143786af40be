/*
 * Steps through a list of upgraded parts, one for each press of OK. InitPopup clears the previous
 * run, copies the list, looks up the player's robot and shows the first part. From then on
 * m_iPartsCount is both the number of entries passed and the index of the next one, and
 * InitTitanframePartsInfo raises it on every call. The robot's name and level are written only at
 * the start.
 */
#include "screens/robots/UIPopupTitanframePartsUpgrade.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "screens/robots/RobotStatRows.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPopupTitanframePartsUpgrade, UIFocusWindow)
{
    FIELDS(m_compTitanframeIcon, m_compSeriesIcon, m_txtTitanframeName, m_txtTitanframeLevel, m_compPartsIcon,
           m_gridRootStat, m_txtPartsName, m_txtPartsLevel, m_objUpgradeEffect);
    METHODS(OnClickOK);
}

namespace {

constexpr int SeriesMarkResolution = 64;

} // namespace

void UIPopupTitanframePartsUpgrade::OnCreate()
{
    UIFocusWindow::OnCreate();
    m_audioSource = GetComponent<AudioSource>();
}

void UIPopupTitanframePartsUpgrade::InitPopup(int iTitanframeId, int iPartsId)
{
    InitPopup(iTitanframeId, List<int>{iPartsId});
}

void UIPopupTitanframePartsUpgrade::InitPopup(int iTitanframeId, const std::optional<List<int>>& lstPartsId)
{
    if (!lstPartsId)
        return;
    // Must come before the copy, because it empties the same list; it also sets the counter back
    // to the first entry.
    ClearPopup();
    m_iTitanframeId = iTitanframeId;
    m_lstUpgradePartsId = *lstPartsId;
    m_titanframeInfo = UserManager::GetUserTitanframeInfo(iTitanframeId);
    if (!m_titanframeInfo)
        return;
    InitTitanframeInfo();
    InitTitanframePartsInfo(0);
}

void UIPopupTitanframePartsUpgrade::ClearPopup()
{
    m_iPartsCount = 0;
    m_lstUpgradePartsId.Clear();
}

void UIPopupTitanframePartsUpgrade::InitTitanframeInfo()
{
    const auto robot = TitanframeData::GetTableData(m_iTitanframeId);
    if (!robot)
        return;
    m_txtTitanframeName->text(StringData::GetLocalizedString(robot->m_szName));
    // Relies on InitPopup having checked m_titanframeInfo.
    m_txtTitanframeLevel->text(Format("Lv. {0}", m_titanframeInfo->EquipPartsTotalLevel()));
    m_compTitanframeIcon->SetSpriteAsync(robot->m_szIconPath);
    m_compSeriesIcon->SetSpriteAsync(VornDefines::GetSpritePathSeriesMark(m_iTitanframeId, SeriesMarkResolution));
}

void UIPopupTitanframePartsUpgrade::InitTitanframePartsInfo(int iIndex)
{
    // An empty list still gets one call with index 0; the bound turns that into part id 0 instead
    // of a read past the end.
    const int partsId = iIndex < m_lstUpgradePartsId.Count() ? m_lstUpgradePartsId[iIndex] : 0;
    const auto row = TitanframePartsData::GetTableData(partsId);
    const auto part = m_titanframeInfo ? m_titanframeInfo->GetPartsIdByParts(partsId) : nullptr;
    if (row && part) {
        const int level = part->PartsLevel();
        m_compPartsIcon->SetSpriteAsync(row->m_szPartsIconPath);
        m_txtPartsName->text(StringData::GetLocalizedString(row->m_szPartName));
        m_txtPartsLevel->text(Format("Lv. {0} <color=#00ff00>(+1)</color>", level));
        // The part already stands at its new level, so the level below gives the stats from
        // before: a part now at 5 is compared with 4.
        SetPartsStat(m_gridRootStat, row->GetPartsStat(level), row->GetPartsStat(level - 1));

        // Each part gets a fresh copy of the effect, so the previous one has to go or the copies
        // would pile up.
        if (m_objEffectInstance)
            Destroy(m_objEffectInstance);
        m_objEffectInstance = ShowCopyInPlace(m_objUpgradeEffect);
    }
    // Counts even when the row or the part is missing, so that OK can't get stuck on such an
    // entry.
    ++m_iPartsCount;
}

void UIPopupTitanframePartsUpgrade::SetPartsStat(const Handle<UIGridRoot>& grid, const CharacterStats& current,
                                                 const CharacterStats& previous)
{
    RobotStatRows::Fill(grid, current, previous);
}

void UIPopupTitanframePartsUpgrade::OnClickOK()
{
    // With two parts, InitPopup leaves the counter at 1, the first OK shows index 1 and makes it
    // 2, and the second OK closes.
    if (m_iPartsCount >= m_lstUpgradePartsId.Count()) {
        OnClickClose();
        return;
    }
    if (m_audioSource)
        m_audioSource->Play();
    InitTitanframePartsInfo(m_iPartsCount);
}

} // namespace orvex
