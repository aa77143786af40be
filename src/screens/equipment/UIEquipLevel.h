#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"
#include "state/character/Character.h"

namespace orvex {

class Image;
class Label;
class Toggle;
class UIPopupEquipInfo;

/// One step toggle of the equipment info popup: the step's number, and a check on a done step or a lock on a step
/// beyond the next. Switching it on previews that step.
class UIEquipLevel final : public Component {
public:
    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIEquipLevel>& type);

    ENUM(EquipState, NONE = 0, CHECK = 1, LOCK = 2);

    /// `iToggleIndex` counts from 0 and stands for step `iToggleIndex + 1`.
    void Init(const Handle<UIPopupEquipInfo>& equipInfo, const Ref<Character>& charKestrel, KESTREL_EQUIP eType,
              int iToggleIndex);
    void SetEquipLevelState(EquipState state);
    void OnValueChanged(bool check);

    EquipState eEquipLevelState = EquipState::NONE;
    const Handle<Toggle>& toggle() const { return m_toggle; }

    /// The toggle last switched on, shared by all step toggles.
    static inline Handle<UIEquipLevel> SelectedToggle;

private:
    Handle<Image> m_imgSelected;
    Handle<Label> m_txtLevel;
    Handle<Image> m_imgCheck;
    Handle<Image> m_imgNext;
    Handle<Image> m_imgLock;
    Handle<Toggle> m_toggle;
    Handle<UIPopupEquipInfo> m_equipInfo;
    Ref<Character> m_charKestrel;
    KESTREL_EQUIP m_eType = KESTREL_EQUIP::WEAPON;
    int m_iToggleIndex = 0;
};

} // namespace orvex
