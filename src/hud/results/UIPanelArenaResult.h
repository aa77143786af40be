#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class P_DIM_WAR_END_ACK;
class UIDimWarResult;
class UIGridRoot;

/// The end of a league battle: won or lost, the league's block, and the points gained as a reward icon. Both buttons
/// leave the arena for the lobby; the back key continues.
class UIPanelArenaResult final : public Component {
public:
    static constexpr auto BgmWin = "010_Bundles/Sound/BGM/11 BGM_STAGE_CLEAR_00.wav";
    static constexpr auto BgmLose = "010_Bundles/Sound/BGM/12 BGM_STAGE_FAIL_00.wav";

    static void Describe(Type<UIPanelArenaResult>& type);

    void InitDimWarResult(const P_DIM_WAR_END_ACK& ack);
    void OnClickContinue();
    void OnClickKestrelUpgrade();

private:
    void OnUpdate() override;
    void SetReward(int iScore);
    Routine CoShowReward(int iScore);

    Handle<UIDimWarResult> m_compDimWarResult;
    Handle<Node> m_objWin;
    Handle<Node> m_objLose;
    Handle<Node> m_objKestrelNew;
    Handle<Node> m_objContinueButton;
    float m_fDelayReward = 1;
    Handle<UIGridRoot> m_gridRewardRoot;
};

} // namespace orvex
