/*
 * Runs a prize strip whose result is known before it moves. InitWindow lays out shuffled rewards
 * as cells; a click sends the request, and the reply makes _SetFixedReward place the prize and
 * _StartRoulette begin the spin. OnUpdate then lowers the speed and passes it to the cells by
 * event, and each cell moves and wraps itself. When the chosen cell is near the middle,
 * _StopRoulette raises OnRouletteFinished; the cells play the last steps and raise
 * OnFinishedItemRolling, which opens the reward. A reply that cannot be staged goes through
 * ReturnToStart instead.
 */
#include "screens/stages/UIPopupTowerRoulette.h"

#include "foundation/ExtensionMethods.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Time.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/UIGridRoot.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupTowerRoulette, UIPopupWindowBase)
{
    FIELDS(m_objDisableClose, m_objDisableStart, m_gridRoot, m_rectTransformGrid, m_imgBackground);
    METHODS(OnClickStartRoulette);
}

REFLECT(UITowerRouletteItem, Component) {}

namespace {

using ROULETTE_STATE = UIPopupTowerRoulette::ROULETTE_STATE;

constexpr int FinishSteps = 5;
constexpr float StopDistance = 10;
constexpr float TickSeconds = 0.5f;
/// The strip's canvas counts this many of its units to one unit of the engine's world.
constexpr float CanvasUnitsPerWorldUnit = 20;
constexpr float RunShare = 0.5f;
constexpr float StepSpeed = 800;
constexpr float BounceDistance = 20;
constexpr float BounceOutSpeed = 500;
constexpr float BounceBackSpeed = 250;
constexpr float PauseAfterSnap = 0.6f;
constexpr float PauseAfterStep = 0.7f;
constexpr float PauseBeforeEnd = 0.6f;

float Lerp(float from, float to, float t)
{
    // The clamp lets the speed settle at exactly the minimum once the time is up, which OnUpdate
    // tests for.
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t;
}

} // namespace

// ---- The popup. ----

void UIPopupTowerRoulette::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    OnFinishedItemRolling.Add(this, &UIPopupTowerRoulette::_OnFinishedItemRolling);
    OnTickItemRolling.Add(this, &UIPopupTowerRoulette::_OnTickItemRolling);
    TowerManager::OnResponseRoulette.Add(this, &UIPopupTowerRoulette::_OnResponseRoulette);
}

void UIPopupTowerRoulette::OnDestroy()
{
    // The events are static and outlive the popup, so each Add in OnCreate needs its Remove here.
    OnFinishedItemRolling.Remove(this, &UIPopupTowerRoulette::_OnFinishedItemRolling);
    OnTickItemRolling.Remove(this, &UIPopupTowerRoulette::_OnTickItemRolling);
    TowerManager::OnResponseRoulette.Remove(this, &UIPopupTowerRoulette::_OnResponseRoulette);
    UIPopupWindowBase::OnDestroy();
}

void UIPopupTowerRoulette::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    // Pairs with the pause in _OnResponseRoulette: quest notices stay held back until the popup is
    // disabled, however it ends.
    UIPopupQuestNotice::ResumeNotice();
}

void UIPopupTowerRoulette::fRollSpeed(float value)
{
    // Cells hear only of changes, so nothing is raised while the strip runs on at its minimum
    // speed.
    if (value == _fRollSpeed)
        return;
    _fRollSpeed = value;
    OnChangedRouletteSpeed.Raise(value);
}

void UIPopupTowerRoulette::_ChangeButtonStatus(ROULETTE_STATE eState)
{
    m_eState = eState;
    m_objDisableClose->SetActive(eState != ROULETTE_STATE::FINISH);
    m_objDisableStart->SetActive(eState != ROULETTE_STATE::INIT);
}

void UIPopupTowerRoulette::InitWindow()
{
    _ChangeButtonStatus(ROULETTE_STATE::INIT);
    m_gridRoot->ClearItems();
    _lstRandomRewardItem.Clear();
    _dictCreatedRewards.Clear();
    _dictCreatedItems.Clear();
    _fixedReward.reset();
    _isRolling = false;
    fRollSpeed(0);

    const auto floor = TowerData::GetTableData(TowerManager::Instance()->LastClearedStageNo());
    const auto pack = floor ? RewardPackData::GetTableData(floor->m_iRouletteRewardId) : nullptr;
    // The popup stays open with an empty strip. A spin can still be asked for, and _SetFixedReward
    // then refuses it, so the reward opens without one.
    if (!pack)
        return;
    // Each group's entries in a random order, the groups in the table's.
    for (const auto& group : pack->groups()) {
        List<Ref<RewardItem>> entries = group->items();
        while (!entries.IsEmpty()) {
            // Draws without putting back, so each entry of a group appears once; a null entry is
            // dropped.
            const int index = Random::Range(0, entries.Count());
            if (const auto& entry = entries[index])
                _lstRandomRewardItem.Add(entry);
            entries.RemoveAt(index);
        }
    }
    Handle<UIItemIcon> last;
    for (const auto& entry : _lstRandomRewardItem) {
        const int index = _dictCreatedRewards.Count();
        const auto icon = m_gridRoot->CreateItem<UIItemIcon>();
        // Places the cell's centre half a space in: cell 0 stands at 70, cell 1 at 210 and cell 12
        // at 1750.
        icon->node()->localPosition({UITowerRouletteItem::ROULETTE_ITEM_SPACE * (float(index) + 0.5f), 0, 0});
        icon->InitReward(entry);
        _dictCreatedRewards.Set(index, entry);
        _dictCreatedItems.Set(index, icon);
        last = icon;
    }
    StartRoutine(CoAnnounceLastItem(last));
}

Routine UIPopupTowerRoulette::CoAnnounceLastItem(Handle<UIItemIcon> lastItem)
{
    // Announced at the end of the frame, not while the cells are being made: a cell that has heard
    // of no last cell does not wrap.
    co_await EndOfFrame();
    if (lastItem)
        OnChangedLastItem.Raise(lastItem);
}

void UIPopupTowerRoulette::OnClickStartRoulette()
{
    // Leaves INIT before the request goes out, which covers the start button while the reply is
    // awaited.
    _ChangeButtonStatus(ROULETTE_STATE::ROLLING);
    if (SoundManager::IsInstantiated())
        _rouletteSfx = SoundManager::Instance()->PlayEffect(ROULETTE_SFX, true);
    NetworkManager::RequestTowerRoulette();
}

void UIPopupTowerRoulette::ReturnToStart()
{
    // Has to come before the close button is uncovered, because it covers that button in every
    // state but FINISH.
    _ChangeButtonStatus(ROULETTE_STATE::INIT);
    // A refused or unplaceable reply would otherwise leave the close button covered and the player stuck.
    m_objDisableClose->SetActive(false);
    _isRolling = false;
    fRollSpeed(0);
    if (_rouletteSfx)
        _rouletteSfx->Stop();
}

void UIPopupTowerRoulette::_OnResponseRoulette(const P_TOWER_ROULETTE_ACK& ack)
{
    if (ack.Result() != EResultCode::RC_SUCCESS || ack.RewardListCount() == 0) {
        ReturnToStart();
        return;
    }
    const S_REWARD reward = ack.GetRewardList(0);
    UIPopupQuestNotice::PauseNotice();
    if (!_SetFixedReward(reward)) {
        ReturnToStart();
        // The server granted it all the same.
        CommonUI::OpenRewardPopup(reward, false, false);
        return;
    }
    _StartRoulette();
}

bool UIPopupTowerRoulette::_SetFixedReward(const S_REWARD& reward)
{
    // Fewer cells than the prize's place cannot stage the spin.
    if (_dictCreatedItems.Count() <= ROULETTE_REWARD_INDEX)
        return false;
    _fixedReward = reward;
    const auto matches = [&](const Ref<const RewardItem>& entry) {
        return entry && int(entry->m_eType) == reward.RewardType() && entry->m_iItemID == reward.RewardId() &&
               entry->m_iAmount == reward.RewardCount();
    };
    // Kept before the place is overwritten, since the swap below still needs it.
    const auto oldEntry = _dictCreatedRewards.Get(ROULETTE_REWARD_INDEX);
    int found = -1;
    for (const auto& [index, entry] : _dictCreatedRewards) {
        if (matches(entry)) {
            found = index;
            break;
        }
    }
    // Swapping keeps the strip's set of rewards unchanged. If the prize was found in cell 3, cell
    // 3 takes what stood in cell 12. The strip has not started moving yet.
    if (found >= 0) {
        _dictCreatedRewards.Set(ROULETTE_REWARD_INDEX, _dictCreatedRewards.Get(found));
        _dictCreatedRewards.Set(found, oldEntry);
        _dictCreatedItems.Get(ROULETTE_REWARD_INDEX)->InitReward(_dictCreatedRewards.Get(ROULETTE_REWARD_INDEX));
        if (oldEntry)
            _dictCreatedItems.Get(found)->InitReward(oldEntry);
    } else {
        // No cell matches in type, id and amount, so the granted reward replaces the entry in the
        // prize's place.
        const auto entry =
            RewardItem::CreateRewardItem(ERewardType(reward.RewardType()), reward.RewardId(), reward.RewardCount(), 0);
        _dictCreatedRewards.Set(ROULETTE_REWARD_INDEX, entry);
        _dictCreatedItems.Get(ROULETTE_REWARD_INDEX)->InitReward(entry);
    }
    return true;
}

void UIPopupTowerRoulette::_StartRoulette()
{
    if (_isRolling)
        return;
    _isItemRollingFinish = false;
    fRollSpeed(0);
    _fRollTime = 0;
    _isRolling = true;
    // Gives 0 to 4 single steps to play after the strip has stopped.
    _iFinishStep = Random::Range(0, FinishSteps);
}

void UIPopupTowerRoulette::OnUpdate()
{
    // The pointer stands in the middle of the background, which a resize may narrow or widen: the strip moves with
    // it, so that the cell under it stays there, as the prize once the strip has stopped.
    const float width = m_imgBackground->size().x;
    // Half the change in width keeps the middle: going from 800 to 900 shifts the strip by 50. The
    // first frame has no earlier width and only records one.
    if (m_fStripWidth > 0 && width != m_fStripWidth) {
        const Vector2 at = m_rectTransformGrid->anchoredPosition();
        m_rectTransformGrid->anchoredPosition({at.x + (width - m_fStripWidth) / 2, at.y});
    }
    m_fStripWidth = width;
    if (!_isRolling || _fRollingSec <= 0)
        return;
    _fRollTime += Time::deltaTime();
    // _fRollingSec is a reciprocal, so the product is the share of the time gone: after 1.5 of 3
    // seconds it is 0.5 and the speed is 75.
    fRollSpeed(Lerp(ROULETTE_MAX_SPEED, ROULETTE_MIN_SPEED, _fRollTime * _fRollingSec));
    // Asked again each frame from here on; the strip keeps its minimum speed until the stopping
    // cell comes near the middle.
    if (_fRollSpeed <= ROULETTE_MIN_SPEED)
        _StopRoulette();
}

void UIPopupTowerRoulette::_StopRoulette()
{
    if (!_isRolling)
        return;
    // Stops short of the prize by the steps still to play: with 3 steps cell 9 is centred first,
    // and three moves of one space bring cell 12 there.
    const auto target = _dictCreatedItems.Get(ROULETTE_REWARD_INDEX - _iFinishStep);
    if (!target)
        return;
    const Vector3 position = target->node()->localPosition();
    const float anchoredX = m_rectTransformGrid->anchoredPosition().x;
    // The middle of the background in the strip's own coordinates. With a width of 800 and the
    // strip at 0 it is 400, and a cell at 406 is close enough to stop and is sent an offset of -6.
    const float centreX = m_imgBackground->size().x * 0.5f - anchoredX;
    if (std::fabs(position.x - centreX) >= StopDistance)
        return;
    // Speed goes to 0 before the finish is raised, so that the cells' closing routines are the
    // only thing moving them.
    fRollSpeed(0);
    _isRolling = false;
    OnRouletteFinished.Raise(_iFinishStep, m_imgBackground->size().x * 0.5f - position.x - anchoredX);
    if (_rouletteSfx)
        _rouletteSfx->Stop();
}

void UIPopupTowerRoulette::_OnTickItemRolling()
{
    // Every cell raises the tick at each bounce, so a sound still held stands for all of them.
    if (_rouletteTickSfx || !SoundManager::IsInstantiated())
        return;
    _rouletteTickSfx = SoundManager::Instance()->PlayEffect(ROULETTE_ITEM_SFX);
    StartRoutine(CoStopTick());
}

Routine UIPopupTowerRoulette::CoStopTick()
{
    // Shorter than the gap between two bounces, which is about 0.9 seconds or more, so the next
    // one finds the field empty and sounds again.
    co_await Seconds(TickSeconds);
    if (_rouletteTickSfx)
        _rouletteTickSfx->Stop();
    _rouletteTickSfx = nullptr;
}

void UIPopupTowerRoulette::_OnFinishedItemRolling()
{
    // Each cell reports the end of its own routine; the first report opens the reward and the rest
    // are ignored.
    if (_isItemRollingFinish)
        return;
    _isItemRollingFinish = true;
    if (const auto prize = _dictCreatedItems.Get(ROULETTE_REWARD_INDEX))
        prize->SetSelected(true);
    _ChangeButtonStatus(ROULETTE_STATE::FINISH);
    if (_fixedReward)
        CommonUI::OpenRewardPopup(*_fixedReward, false, false);
}

void UIPopupTowerRoulette::OnClickClose()
{
    // The state covers what _isRolling does not: the wait for the reply and the closing steps
    // after the strip has stopped.
    if (_isRolling || m_eState == ROULETTE_STATE::ROLLING)
        return;
    UIPopupWindowBase::OnClickClose();
}

void UIPopupTowerRoulette::OnEventEscape()
{
    // Closes as the button does once nothing runs, so that a failed spin never keeps the player here.
    OnClickClose();
}

// ---- A cell of the strip. ----

void UITowerRouletteItem::OnCreate()
{
    _cachedItemIcon = GetComponent<UIItemIcon>();
    UIPopupTowerRoulette::OnChangedRouletteSpeed.Add(this, &UITowerRouletteItem::OnSpeedChanged);
    UIPopupTowerRoulette::OnRouletteFinished.Add(this, &UITowerRouletteItem::OnFinished);
    UIPopupTowerRoulette::OnChangedLastItem.Add(this, &UITowerRouletteItem::OnLastItem);
}

void UITowerRouletteItem::OnDestroy()
{
    UIPopupTowerRoulette::OnChangedRouletteSpeed.Remove(this, &UITowerRouletteItem::OnSpeedChanged);
    UIPopupTowerRoulette::OnRouletteFinished.Remove(this, &UITowerRouletteItem::OnFinished);
    UIPopupTowerRoulette::OnChangedLastItem.Remove(this, &UITowerRouletteItem::OnLastItem);
}

void UITowerRouletteItem::OnLastItem(Handle<UIItemIcon> lastItem)
{
    if (lastItem)
        _lastItem = lastItem;
}

void UITowerRouletteItem::OnUpdate()
{
    if (_fRollSpeed > 0) {
        // The two factors multiply to 10, so speed 130 moves a cell 1300 units a second and speed
        // 20 moves it 200.
        const float distance = _fRollSpeed * Time::deltaTime() * RunShare * CanvasUnitsPerWorldUnit;
        node()->localPosition(node()->localPosition() - Vector3(distance, 0, 0));
    }
    if (!_isRolling || !_lastItem)
        return;
    // A cell past the left end goes one space behind the last cell and announces itself as the new
    // last, so that the next to leave queues behind it.
    if (node()->localPosition().x < ROULETTE_ITEM_LEFT_LINE_END) {
        node()->localPosition(_lastItem->node()->localPosition() + Vector3(ROULETTE_ITEM_SPACE, 0, 0));
        UIPopupTowerRoulette::OnChangedLastItem.Raise(_cachedItemIcon);
    }
}

void UITowerRouletteItem::OnFinished(int iStep, float fDistanceX)
{
    // Ends wrapping, so a cell pushed past the left end by the closing steps stays in line.
    _isRolling = false;
    StartRoutine(CoFinishSteps(iStep, fDistanceX));
}

Routine UITowerRouletteItem::CoFinishSteps(int iStep, float fDistanceX)
{
    // The same offset for every cell puts the stopping cell exactly in the middle and keeps the
    // spacing.
    node()->localPosition(node()->localPosition() + Vector3(fDistanceX, 0, 0));
    co_await StartRoutine(CoBounce());
    co_await Seconds(PauseAfterSnap);
    for (int step = 0; step < iStep; ++step) {
        // One space at 800 units a second takes about 0.18 seconds.
        co_await StartRoutine(CoMoveX(-ROULETTE_ITEM_SPACE, StepSpeed));
        co_await StartRoutine(CoBounce());
        co_await Seconds(PauseAfterStep);
    }
    co_await Seconds(PauseBeforeEnd);
    UIPopupTowerRoulette::OnFinishedItemRolling.Raise();
}

Routine UITowerRouletteItem::CoMoveX(float fDistance, float fSpeed)
{
    const float target = node()->localPosition().x + fDistance;
    const float direction = fDistance < 0 ? -1.0f : 1.0f;
    // Multiplying by the direction lets one test serve both ways. The step is cut at the target,
    // so a long frame cannot overshoot; a distance of 0 ends at once.
    while ((target - node()->localPosition().x) * direction > 0) {
        co_await NextFrame();
        const Vector3 position = node()->localPosition();
        const float next = position.x + direction * fSpeed * Time::deltaTime();
        node()->localPosition(
            {direction < 0 ? std::max(next, target) : std::min(next, target), position.y, position.z});
    }
}

Routine UITowerRouletteItem::CoBounce()
{
    // Swings 20 units left and back again, so it leaves the cell where it was for the next step.
    co_await StartRoutine(CoMoveX(-BounceDistance, BounceOutSpeed));
    UIPopupTowerRoulette::OnTickItemRolling.Raise();
    co_await StartRoutine(CoMoveX(BounceDistance, BounceBackSpeed));
}

} // namespace orvex
