#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;
class LongTabEvent;
class SkillData;
class UIAsyncSprite;
class UICharacterControl;
class UIInGameHUDToolTip;

/// The button of the deck's special skill. A tap stops time until the player chooses one of its heroes to cast it.
class UISpecialSkillIcon final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<UISpecialSkillIcon>& type);

    /// The player is choosing the caster.
    static bool IsSelectSkillKestrel() { return s_bSelectSkillKestrel; }
    bool IsActive() const { return static_cast<bool>(m_skillObject); }

    /// An unknown skill hides the button.
    void InitSpecialSkill(int iSkillID);
    /// The card is dimmed during the choice, unless its hero can cast.
    void AddUICharCtrl(Handle<UICharacterControl> card);
    void OnClickIcon();
    void OnSelectSpecialSkillActor(Handle<ActorController> actorCtrl);
    void CancelSpecialSkill() { SetSelecting(false); }
    void ShowTooTipSpecialSkill(bool bShow, Vector2 position);

private:
    void OnUpdate() override { UpdateCondtion(); }
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateCondtion();
    bool AreHeroesReady();
    bool UpdateSpecialSkill();
    void SetRemainCool(float fSeconds, float fRate, bool bGlobal);
    void SetSelecting(bool isSelecting);
    void SetCharactersAliveUI(bool bActive);
    void StartSkillCast();
    void ShowTooTip(bool bShow, Vector2 start, Vector2) { ShowTooTipSpecialSkill(bShow, start); }

    static inline bool s_bSelectSkillKestrel = false;

    Handle<Image> m_imgSkillCool;
    Handle<Node> m_objIcon, m_objGuide, m_objDisenable, m_objStarEdgeFx;
    Handle<UIAsyncSprite> m_compSkillIcon;
    Handle<LongTabEvent> m_longTabSkillButton;
    Handle<Label> m_txtRemainCool;

    int m_iSkillID = 0;
    bool m_bUseSkill = false;
    /// For the rest of the battle.
    bool m_bKestrelDead = false;
    Ref<const SkillData> m_skillData;
    Ref<SkillObject> m_skillObject;
    Handle<UIInGameHUDToolTip> m_inGameHUDToolTip;
    Handle<ActorController> m_ownerController;
    List<Handle<UICharacterControl>> m_lstCharacterControl;
    /// The party's members that the skill needs.
    ActorList m_lstCharKestrel;
};

} // namespace orvex
