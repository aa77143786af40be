#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

#include <limits>

namespace orvex {

class GuildRaidData;
class Label;
class P_GUILD_RAID_END_ACK;
class RaidScene;
class RewardRaidHp;
class Slider;
class UIBossGauge;
class UICharacterControl;
class UIControlHUD;
class UIIngameHUD;
class UISpecialSkillIcon;
class UITitanframeIcon;

/// The HUD of a guild raid: the party's cards, the boss's health, the clock, and the gauge of the damage dealt in this
/// attempt against the raid's reward steps. It follows the raid scene's events and never drives the fight.
class UIRaidHUD final : public Component {
public:
    /// The damage of this attempt, with a marker at each reward step.
    struct DealInfo {
        /// One reward step on the gauge.
        struct DealRank {
            /// The gauge's length, in layout units.
            static constexpr int MAX_RANK_X = 300;

            static void Describe(Type<DealRank>& type);

            /// Without a step the marker is hidden, and its mask never lifts.
            void InitRank(const Ref<const RewardRaidHp>& rewardInfo, int64_t lMaxRewardHp);
            void UpdateDeal(int64_t lDealAmount);

            Handle<Node> m_transIcon;
            /// Shown while the damage is below the step.
            Handle<Node> m_objMask;
            float m_fRewardHp = std::numeric_limits<float>::max();
        };

        static void Describe(Type<DealInfo>& type);

        void Init(const Ref<const GuildRaidData>& row);
        void UpdateDeal(int64_t lDealAmount);

        Handle<Label> m_txtDealtDamage;
        Handle<Slider> m_sliderDealtDamage;
        List<DealRank> m_arrRankObjects;
        int m_iRankCount = 0;
        /// -1 has the next update show whatever it is given.
        int64_t m_lCurrentDeal = -1;
        /// 0 when the raid has no steps.
        int64_t m_lMaxRewardHp = 0;
    };

    static void Describe(Type<UIRaidHUD>& type);

    /// A hero card never becomes the controlled hero in a raid.
    static bool IsCharacterSelectable() { return false; }
    static bool IsCharacterMoveable();

    void OnInitRaid(Handle<RaidScene> sceneRaid);
    void InitHUD();
    void OnInitSpecialSkill(int iSkillId);
    void OnResultGuildRaid(const P_GUILD_RAID_END_ACK& endInfo, int64_t lDamage, int64_t lAccureDamage,
                           float fClearTime);

    /// The record's close button.
    void OnClickDamageMeter();

    const DealInfo& dealInfo() const { return m_dealInfo; }

private:
    void OnChangedAutoPlay(bool isAutoPlay);
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    /// False when the rest of the frame is to be left out.
    bool UpdateBackKey();
    void UpdateClock();

    Handle<UIIngameHUD> m_compIngameHUD;
    Handle<UIControlHUD> m_compControlHUD;
    Handle<UISpecialSkillIcon> m_compSpecialSkillIcon;
    Handle<Label> m_txtClearTime;
    Handle<UIBossGauge> m_compBossGauge;
    DealInfo m_dealInfo;
    Handle<Node> m_objHideOnResult;
    List<Handle<UICharacterControl>> m_arCharacterControls;
    Handle<UITitanframeIcon> m_compTitanframeIcon;
    Handle<RaidScene> m_sceneRaid;
    int m_iLastPlayTime = -1;
};

} // namespace orvex
