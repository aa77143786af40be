/*
 * Drives one step toggle in the equipment info popup. Init compares the toggle's step with the
 * slot's current upgrade to choose its mark, and OnValueChanged moves the highlight and asks the
 * popup to show that step. SelectedToggle is shared by all the toggles and is cleared at shutdown.
 */
#include "screens/equipment/UIEquipLevel.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/equipment/UIPopupEquipInfo.h"

namespace orvex {

REFLECT(UIEquipLevel, Component)
{
    FIELDS(m_imgSelected, m_txtLevel, m_imgCheck, m_imgNext, m_imgLock, m_toggle);
    METHODS(OnValueChanged);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "the selected equipment step", &UIEquipLevel::RestoreDefaults);

} // namespace

void UIEquipLevel::RestoreDefaults()
{
    SelectedToggle = nullptr;
}

void UIEquipLevel::Init(const Handle<UIPopupEquipInfo>& equipInfo, const Ref<Character>& charKestrel,
                        KESTREL_EQUIP eType, int iToggleIndex)
{
    if (!equipInfo)
        return;
    m_equipInfo = equipInfo;
    m_iToggleIndex = iToggleIndex;
    m_txtLevel->text(std::to_string(iToggleIndex + 1));
    if (!charKestrel)
        return;
    m_charKestrel = charKestrel;
    m_eType = eType;
    const int iUpgrade = charKestrel->GetEquipUpgrade(eType);
    const int iStep = iToggleIndex + 1;
    // With an upgrade of 3, indexes 0 to 2 are steps 1 to 3 and get the check, index 3 is step 4
    // and stays plain, and index 4 onward is locked.
    SetEquipLevelState(iStep <= iUpgrade       ? EquipState::CHECK
                       : iStep == iUpgrade + 1 ? EquipState::NONE
                                               : EquipState::LOCK);
    // Init can run again on a toggle that is switched on, so the one last selected keeps its
    // highlight.
    if (SelectedToggle.get() != this)
        m_imgSelected->SetActive(false);
}

void UIEquipLevel::SetEquipLevelState(EquipState state)
{
    eEquipLevelState = state;
    m_imgCheck->SetActive(state == EquipState::CHECK);
    m_imgNext->SetActive(false);
    m_imgLock->SetActive(state == EquipState::LOCK);
}

void UIEquipLevel::OnValueChanged(bool check)
{
    if (!check) {
        m_imgSelected->SetActive(false);
        return;
    }
    m_imgSelected->SetActive(true);
    SelectedToggle = this;
    if (m_equipInfo)
        m_equipInfo->InitEquipInfo(m_charKestrel, m_eType, m_iToggleIndex);
}

} // namespace orvex
