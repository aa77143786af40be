/*
 * Divides the roulette between a popup that decides and cells that move. The popup keeps the
 * rewards, the prize and the speed, and tells the cells of speed and stop through static events;
 * the cells shift themselves and report ticks, wraps and the end the same way. Being static, the
 * events reach every popup and cell alive, so each listener must remove itself when destroyed.
 */
#pragma once

#include "foundation/SoundManager.h"
#include "modes/TowerManager.h"
#include "platform/scene/Routine.h"
#include "protocol/common/Reward.h"
#include "tables/records/rewards/RewardItem.h"
#include "ui/UIPopupWindowBase.h"

#include <optional>

namespace orvex {

class Image;
class UIGridRoot;
class UIItemIcon;

/// The tower's daily roulette: the last cleared floor's roulette pack on an endless strip. The server picks the prize;
/// the popup puts it in the 13th cell, lets the strip run and slow, and stops it with that cell in the middle.
class UIPopupTowerRoulette final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupTowerRoulette>& type);

    // Counted from 0, so a spin needs at least 13 cells.
    static constexpr int ROULETTE_REWARD_INDEX = 12;
    static constexpr float ROULETTE_MAX_SPEED = 130.0f;
    static constexpr float ROULETTE_MIN_SPEED = 20.0f;
    static constexpr float ROULETTE_ROLLING_SEC = 3.0f;
    static constexpr auto ROULETTE_SFX = "010_Bundles/Sound/UI/Beep_TextScroll5.wav";
    static constexpr auto ROULETTE_ITEM_SFX = "010_Bundles/Sound/UI/Beep_TextScroll1.wav";

    // INIT allows a start, ROLLING lasts from the click to the end of the closing steps, and
    // FINISH uncovers the close button.
    ENUM(ROULETTE_STATE, INIT, ROLLING, FINISH);

    using DeleRouletteSpeedChanged = Event<float>;
    using DeleRouletteFinished = Event<int, float>;
    using DeleLastItem = Event<Handle<UIItemIcon>>;
    using DeleRoulette = Event<>;

    // Every cell moves in step through these.
    static inline DeleRouletteSpeedChanged OnChangedRouletteSpeed;
    // Carries the single steps still to play and the x offset that centres the stopping cell.
    static inline DeleRouletteFinished OnRouletteFinished;
    // Names the cell now at the right end, behind which the next one to wrap is put.
    static inline DeleLastItem OnChangedLastItem;
    static inline DeleRoulette OnFinishedItemRolling;
    static inline DeleRoulette OnTickItemRolling;

    void InitWindow();
    void OnClickStartRoulette();
    void OnClickClose() override;
    void OnEventEscape() override;

    float fRollSpeed() const { return _fRollSpeed; }
    void fRollSpeed(float value);

    ROULETTE_STATE state() const { return m_eState; }
    // True only while the strip runs freely; during the closing steps it is already false although
    // state() is still ROLLING.
    bool isRolling() const { return _isRolling; }
    int finishStep() const { return _iFinishStep; }
    const Dictionary<int, Ref<const RewardItem>>& createdRewards() const { return _dictCreatedRewards; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnUpdate() override;

    void _ChangeButtonStatus(ROULETTE_STATE eState);
    void _OnResponseRoulette(const P_TOWER_ROULETTE_ACK& ack);
    bool _SetFixedReward(const S_REWARD& reward);
    void _StartRoulette();
    void _StopRoulette();
    void ReturnToStart();
    Routine CoAnnounceLastItem(Handle<UIItemIcon> lastItem);
    void _OnFinishedItemRolling();
    void _OnTickItemRolling();
    Routine CoStopTick();

    Handle<Node> m_objDisableClose, m_objDisableStart;
    Handle<UIGridRoot> m_gridRoot;
    Handle<Node> m_rectTransformGrid;
    Handle<Node> m_imgBackground;

    List<Ref<const RewardItem>> _lstRandomRewardItem;
    Dictionary<int, Ref<const RewardItem>> _dictCreatedRewards;
    // Keyed by the place a cell was built in; wrapping round does not change its key.
    Dictionary<int, Handle<UIItemIcon>> _dictCreatedItems;
    bool _isRolling = false;
    // One over the rolling time, about 0.33, which turns elapsed seconds into a share from 0 to 1.
    float _fRollingSec = 1 / ROULETTE_ROLLING_SEC;
    float _fRollTime = 0;
    float _fRollSpeed = 0;
    std::optional<S_REWARD> _fixedReward;
    int _iFinishStep = 0;
    // Cleared at each start, so that only the first cell to finish a spin ends it.
    bool _isItemRollingFinish = false;
    ROULETTE_STATE m_eState = ROULETTE_STATE::INIT;
    /// The background's width that the strip was last placed for.
    float m_fStripWidth = 0;
    Ref<SoundManager::ManagedSound> _rouletteSfx, _rouletteTickSfx;
};

/// A cell of the roulette strip, which moves itself in step with the others.
class UITowerRouletteItem final : public Component {
public:
    static void Describe(Type<UITowerRouletteItem>& type);

    // Compared with a cell's local x: the first cell starts at 70 and wraps after a little more
    // than 470 units.
    static constexpr float ROULETTE_ITEM_LEFT_LINE_END = -400.0f;
    static constexpr float ROULETTE_ITEM_SPACE = 140.0f;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnSpeedChanged(float fSpeed) { _fRollSpeed = fSpeed; }
    void OnFinished(int iStep, float fDistanceX);
    void OnLastItem(Handle<UIItemIcon> lastItem);
    Routine CoFinishSteps(int iStep, float fDistanceX);
    Routine CoMoveX(float fDistance, float fSpeed);
    Routine CoBounce();

    Handle<UIItemIcon> _cachedItemIcon;
    float _fRollSpeed = 0;
    Handle<UIItemIcon> _lastItem;
    // Permits wrapping, not movement: it holds from creation until OnRouletteFinished arrives.
    bool _isRolling = true;
};

} // namespace orvex
