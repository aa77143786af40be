#pragma once

#include "platform/scene/Component.h"
#include "protocol/common/Reward.h"

#include <optional>

namespace orvex {

class GuildRaidData;
class FollowCamera;
class Label;
class P_GUILD_RAID_END_ACK;
class Slider;
class UIPanelDmgMeter;
class UIPanelPause;
class UIRewardIcon;

/// The overlay of a guild raid: the pause panel's quit gives up, the damage meter counts the deck, and the end reply
/// shows the result screen, from which the player leaves for the guild's raid screen.
class UIRaidPanel final : public Component {
public:
    /// One of the two results, that of a defeated boss or that of a boss still standing.
    struct ResultInfo {
        static void Describe(Type<ResultInfo>& type);

        void SetResultInfo(const Ref<const GuildRaidData>& raidData, int64_t lDamage, int64_t lAccureDamage,
                           float fClearTime, const std::optional<S_REWARD>& rewardRepeat);

        Handle<Node> m_objRoot;
        Handle<Label> m_txtClearDamage;
        Handle<Label> m_txtClearPlayTime;
        Handle<Slider> m_sliderDamage;
        /// One a number of steps reached, from none upward.
        List<Handle<Node>> m_arrDamageRanks;
        Handle<UIRewardIcon> m_compDamageRewards;
        /// The reward's heading with its icon, shown only when the reply carries a reward.
        Handle<Node> m_objDamageReward;
    };

    static void Describe(Type<UIRaidPanel>& type);

    void InitRaidMeter();
    void OnClickExit();
    void OnResultGuildRaid(const P_GUILD_RAID_END_ACK& endInfo, int64_t lDamage, int64_t lAccureDamage,
                           float fClearTime);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    /// Takes the raid's camera for the look at the winners once no close-up holds it, noting its distance and view as
    /// they stood. While a close-up's camera is held, the result waits and the party is not framed.
    void TakeTheVictorsCamera();
    /// Keeps the living party whole in the room that the cleared raid's result leaves free, drawing the raid's camera
    /// back as far as it needs, and then widening its view.
    void FrameTheVictors();

    Handle<UIPanelPause> m_compPause;
    Handle<Node> m_objResultScreen;
    ResultInfo m_objClearInfo;
    ResultInfo m_objFailedInfo;
    Handle<UIPanelDmgMeter> m_compDamageMeter;
    /// Whether a cleared raid's look at the winners waits for the camera to come back from a close-up.
    bool m_bVictorsAwaited = false;
    /// The camera that frames the party beside a cleared raid's result, while it does, and its distance and view as
    /// the result came.
    Handle<FollowCamera> m_camVictors;
    float m_fVictorsDistance = 0;
    float m_fVictorsView = 0;
};

} // namespace orvex
