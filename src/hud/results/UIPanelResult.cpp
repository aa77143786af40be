#include "hud/results/UIPanelResult.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "foundation/VornDefines.h"
#include "hud/UIIngameHUD.h"
#include "modes/AutoMissionManager.h"
#include "modes/TowerManager.h"
#include "modes/pve/AdventureScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutBox.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/events/InGameEventData.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIRewardIcon.h"
#include "ui/widgets/UIStageClearGrade.h"

namespace orvex {

REFLECT(GuideGroup)
{
    FIELDS(m_arrObjects);
}

REFLECT(UIPanelResult, Component)
{
    FIELDS(m_objClear, m_objFailed, m_trButtonGrid, m_objKestrelUpButton, m_objAutoCancelButton, m_imgAutoCancelMask);
    FIELDS(m_txtAutoTimeCount, m_objContinueButton, m_objContinueGuide, m_fDelayReward, m_fIntervalReward);
    FIELDS(m_objKestrelNew, m_objLobbyNew, m_objRewardRoot, m_objGuideRoot, m_groupKestrel, m_groupChest, m_groupShop);
    FIELDS(m_groupFriend, m_groupHellMode, m_compClearGrade, m_gridRewardRoot, m_trBody, m_trAbove, m_trBelow);
    FIELDS(m_fHeroesRoom);
    METHODS(OnClickCancelAuto, RestartMission, OnClickContinue, OnClickRetry, OnClickNext, OnClickKestrelUpgrade);
    METHODS(OnClickMoveHangger, OnClickShopChest, OnClickShopItem, OnClickShopSpecial, OnClickFriend, OnClickLobby);
    METHODS(OnClickTower);
}

std::unique_ptr<InGameEventData> UIPanelResult::m_IngameEventData;

namespace {

constexpr auto BgmClear = "010_Bundles/Sound/BGM/11 BGM_STAGE_CLEAR_00.wav";
constexpr auto BgmFail = "010_Bundles/Sound/BGM/12 BGM_STAGE_FAIL_00.wav";
constexpr float MusicChangeSeconds = 1;
const List<S_REWARD> NoRewards;

/// An empty reply stands for an end request that could not be sent: the battle reads as lost.
bool IsWon(const auto& ack)
{
    return ack.HasIsWin() && ack.IsWin();
}

} // namespace

void GuideGroup::SetActive(bool bActive) const
{
    for (const auto& object : m_arrObjects) {
        if (object)
            object->SetActive(bActive);
    }
}

void UIPanelResult::Open(PLAY_MODE mode)
{
    EngineManager::baseTimeScale.Value(1);
    EngineManager::ApplyGameSpeed();
    m_ePlayMode = mode;
    m_uOpenedAtPass = LayoutBox::passCount();
    bIsEventDataSet = false;
    m_bKeepsTheFootBand = false;
    // The dungeons of events and the towers keep no grade.
    const bool hasGrade =
        mode == PLAY_MODE::MISSION || mode == PLAY_MODE::TITANFRAME_MISSION || mode == PLAY_MODE::DAY_OF_WEEK;
    m_compClearGrade->node()->SetActive(hasGrade);
}

void UIPanelResult::TakeEventData(EInGameEventType type, int difficulty)
{
    const auto events = InGameEventManager::Instance();
    if (!events->HasInGameEvent(type))
        return;
    m_IngameEventData = std::make_unique<InGameEventData>(events->GetIngameEventData(type, difficulty));
    bIsEventDataSet = true;
}

void UIPanelResult::ResultMission(const P_MISSION_END_ACK& ack, bool isTitanframeMission, Handle<Node> tutorialRoot)
{
    Open(isTitanframeMission ? PLAY_MODE::TITANFRAME_MISSION : PLAY_MODE::MISSION);
    const bool isWin = IsWon(ack);
    ShowMissionOutcome(ack.MapId(), ack.Difficult(), isWin, ack.ClearGrade(), std::move(tutorialRoot));
    if (m_ePlayMode == PLAY_MODE::MISSION)
        TakeEventData(EInGameEventType::EET_MISSION, ack.Difficult());
    ShowMissionRewards(ack, isWin, !isWin);
}

void UIPanelResult::ResultMission(const P_HELL_MISSION_END_ACK& ack, Handle<Node> tutorialRoot)
{
    Open(PLAY_MODE::MISSION);
    const bool isWin = IsWon(ack);
    ShowMissionOutcome(ack.MapId(), ToInt(DIFFICULTY::HELL), isWin, ack.ClearGrade(), std::move(tutorialRoot));
    TakeEventData(EInGameEventType::EET_MISSION, ToInt(DIFFICULTY::HELL));
    ShowMissionRewards(ack, isWin, false);
}

void UIPanelResult::ShowMissionOutcome(int mapId, int difficulty, bool isWin, int clearGrade, Handle<Node> tutorialRoot)
{
    m_transContentsTutorial = std::move(tutorialRoot);
    m_ClearMapData = MapAdventureData::GetTableData(mapId);
    m_iClearDifficulty = difficulty;
    if (isWin) {
        m_bIsClear = true;
        m_compClearGrade->InitClearGrade(clearGrade);
    } else {
        AutoMissionManager::Instance()->SetAutoMode(false);
    }
    node()->SetActive(true);
    SetClear(isWin);
}

template <class EndAck>
void UIPanelResult::ShowMissionRewards(const EndAck& ack, bool isWin, bool showUpgrade)
{
    if (isWin)
        SetReward(&ack.RewardListList(), ack.FirstClearRewardList(), ack.RewardUserExp(), ack.RewardGold());
    ShowButtons(isWin, showUpgrade);
    StartAutoCount();
    if (m_bIsClear)
        RunTutorialClearGrade(false);
}

void UIPanelResult::ResultDayOfWeek(const P_DOW_END_ACK& ack)
{
    Open(PLAY_MODE::DAY_OF_WEEK);
    const bool isWin = IsWon(ack);
    if (isWin) {
        m_bIsClear = true;
        m_compClearGrade->InitClearGrade(ack.ClearGrade());
    }
    if (const auto dungeon = StageDailyDungeonData::GetTableData(ack.MapId()))
        TakeEventData(EInGameEventType::EET_DOW, dungeon->m_iDifficulty);
    ShowDungeonOutcome(isWin, ack.RewardListList());
}

void UIPanelResult::ResultEventDungeon(const P_EVENT_DUNGEON_END_ACK& ack)
{
    Open(PLAY_MODE::ENVENT_DUNGEON);
    const bool isWin = IsWon(ack);
    m_bIsClear = m_bIsClear || isWin;
    ShowDungeonOutcome(isWin, ack.RewardListList());
}

void UIPanelResult::ResultTower(const P_TOWER_END_ACK& ack)
{
    Open(PLAY_MODE::TOWER);
    const bool isWin = IsWon(ack);
    m_bIsClear = m_bIsClear || isWin;
    if (!isWin)
        ActorManager::DestroyAllFSM();
    ShowDungeonOutcome(isWin, ack.RewardListList());
    if (!ack.HasFloor())
        return;
    m_iCurrTriedTowerFloor = ack.Floor();
    if (ack.Floor() != 0 && TowerData::GetTableData(ack.Floor() + 1))
        TowerManager::Instance()->SetTargetStage(isWin ? ack.Floor() + 1 : ack.Floor());
}

void UIPanelResult::ResultSeasonTower(const P_SEASON_TOWER_END_ACK& ack)
{
    Open(PLAY_MODE::SEASON_TOWER);
    const bool isWin = IsWon(ack);
    m_bIsClear = m_bIsClear || isWin;
    if (!isWin)
        ActorManager::DestroyAllFSM();
    ShowDungeonOutcome(isWin, ack.RewardListList());
    UIPanelSeasonTowerList::LastOpenedSeasonId = ack.SeasonId();
}

void UIPanelResult::ShowDungeonOutcome(bool isWin, const List<S_REWARD>& rewards)
{
    node()->SetActive(true);
    SetClear(isWin);
    if (isWin)
        SetReward(&rewards, NoRewards, 0, 0);
    ShowButtons(isWin, !isWin);
}

void UIPanelResult::ShowButtons(bool /*isWin*/, bool showUpgrade)
{
    m_objKestrelUpButton->SetActive(showUpgrade);
    m_objContinueButton->SetActive(true);
    m_bIsTutorialReady = TutorialLobby::CheckTutorialCondition() != TUTORIAL_KIND::NONE;
    TutorialLobby::s_lTutorialTargetKestrelUid = 0;
    m_objContinueGuide->SetActive(m_bIsTutorialReady);
}

void UIPanelResult::StartAutoCount()
{
    if (!UserManager::MissionAutoMode())
        return;
    for (const auto& button : m_trButtonGrid->children()) {
        if (!button || !button->activeSelf())
            continue;
        button->SetActive(false);
        _lstActiveButtons.Add(button);
    }
    _fAutoRemainTime = AutoRepeatSeconds;
    m_txtAutoTimeCount->text(Format("{0}", AutoRepeatSeconds));
    m_imgAutoCancelMask->fillAmount(0);
    m_objAutoCancelButton->SetActive(true);
}

void UIPanelResult::SetClear(bool clear)
{
    SoundManager::Instance()->ChangeBGM(clear ? BgmClear : BgmFail, MusicChangeSeconds, true);
    m_objClear->SetActive(clear);
    m_objFailed->SetActive(!clear);
    m_objKestrelNew->SetActive(UserManager::IsKestrelNew());
    m_objLobbyNew->SetActive(UserManager::IsQuestWaitReward(true));
    m_objRewardRoot->SetActive(clear);
    m_objGuideRoot->SetActive(!clear);
    if (!clear)
        ShowFailureGuide();
}

void UIPanelResult::ShowFailureGuide()
{
    if (AdventureScene::IsEnterHellMode()) {
        m_groupKestrel.SetActive(false);
        m_groupHellMode.SetActive(true);
        return;
    }
    // The heroes' advice points at the upgrade button below, which a hell mission never shows.
    const bool offersUpgrade = m_ePlayMode != PLAY_MODE::MISSION || m_iClearDifficulty != ToInt(DIFFICULTY::HELL);
    if (offersUpgrade && UserManager::IsKestrelNew()) {
        m_groupKestrel.SetActive(true);
        m_groupChest.SetActive(false);
        m_groupFriend.SetActive(false);
        m_groupShop.SetActive(false);
        return;
    }
    m_groupKestrel.SetActive(false);
    const int level = UserManager::UserLevel().Value();
    const bool showChest = VornDefines::IsSpecialShopAvailable() && UserManager::FreeGachaAvailable();
    const bool showFriend = !showChest && UIPopupReadyFriendItem::selectedFriend() == 0 &&
                            level >= VornDefines::FRIEND_OPEN_USER_LEVEL && m_ePlayMode == PLAY_MODE::MISSION &&
                            UserManager::friendCount() < UserManager::GetLimitCount(BENEFIT_KIND::FRIEND_COUNT);
    m_groupChest.SetActive(showChest);
    m_groupFriend.SetActive(showFriend);
    m_groupShop.SetActive(!showChest && !showFriend);
}

void UIPanelResult::SetReward(const List<S_REWARD>* rewards, const List<S_REWARD>& firstClear, int exp, int gold)
{
    if (!rewards || !m_gridRewardRoot)
        return;
    m_gridRewardRoot->ClearItems();
    bool hasGold = false;
    for (const auto& reward : *rewards)
        hasGold = hasGold || ERewardType(reward.RewardType()) == ERewardType::RW_GOLD;
    for (const auto& reward : firstClear) {
        if (const auto icon = m_gridRewardRoot->CreateItem<UIRewardIcon>()) {
            icon->InitReward(reward, true);
            icon->SetMissionFirstClearReward(true);
        }
    }
    // Each reward takes its place in the well now and shows in its turn, so that the panel opens at the size that it
    // keeps, where it grew by a row as a reward came that did not fit.
    List<Handle<Node>> icons;
    for (const auto& reward : OrvexRPGNetwork::MergeRewards(*rewards, exp, gold)) {
        if (reward.RewardType() == 0 || reward.RewardCount() <= 0)
            continue;
        const auto icon = m_gridRewardRoot->CreateItem<UIRewardIcon>();
        if (!icon)
            break;
        icon->InitReward(reward, true);
        MarkEventBonus(*icon, reward, hasGold);
        icon->node()->GetOrAddComponent<GroupOpacity>()->alpha(0);
        icons.Add(icon->node());
    }
    StartRoutine(CoShowReward(std::move(icons)));
}

void UIPanelResult::MarkEventBonus(UIRewardIcon& icon, const S_REWARD& reward, bool hasGold) const
{
    if (!bIsEventDataSet || !m_IngameEventData || !icon.itemIcon())
        return;
    const auto& event = *m_IngameEventData;
    bool bonus = false;
    switch (ERewardType(reward.RewardType())) {
    case ERewardType::RW_ITEM: bonus = event.GetDropBonusRate(reward.RewardId()) > 0 || event.dropAllRate > 0; break;
    case ERewardType::RW_GOLD: bonus = event.goldRate > 0 || (hasGold && event.dropAllRate > 0); break;
    case ERewardType::RW_USEREXP: bonus = event.expRate > 0; break;
    default: break;
    }
    icon.itemIcon()->SetInGameEventBonus(bonus);
}

Routine UIPanelResult::CoShowReward(List<Handle<Node>> icons)
{
    co_await Seconds(m_fDelayReward);
    for (const auto& icon : icons) {
        if (!icon)
            co_return;
        icon->GetComponent<GroupOpacity>()->alpha(1);
        co_await Seconds(m_fIntervalReward);
    }
}

std::optional<Rect> UIPanelResult::BoxOnScreen() const
{
    if (!m_trBody || !m_trBody->activeInHierarchy() || LayoutBox::passCount() <= m_uOpenedAtPass)
        return std::nullopt;
    return Canvas::ScreenRectOf(*m_trBody);
}

// Mended: at 4:3 a panel with two rows of rewards stood on the cards and left the party a strip too short for it and
// the bars over it.
void UIPanelResult::LeaveTheHeroesTheirRoom()
{
    const auto above = m_trAbove ? m_trAbove->GetComponent<LayoutItem>() : nullptr;
    const Handle<Node> room = m_trAbove ? m_trAbove->parent() : nullptr;
    const auto column = room ? room->GetComponent<LineLayout>() : nullptr;
    if (!above || !column || !m_trBody || !m_trBody->activeInHierarchy())
        return;
    const Handle<Canvas> root = Canvas::RootOf(*node());
    if (!root)
        return;
    const Vector2 canvas = root->pixelRect().size() / Math::Max(root->scaleFactor(), 0.001f);
    MeasureTheRoomsInTheNewShape(canvas);
    const auto below = m_trBelow->GetComponent<LayoutItem>();
    KeepTheTemplatesRooms(*room, *column, below ? &*below : nullptr);
    // Mended: once the word on the stars was tapped away the band was the rooms' again, and the panel moved down by it
    // under the pointer, so that a quick tap meant for Continue fell between the rewards and the buttons.
    m_bKeepsTheFootBand = m_bKeepsTheFootBand || TutorialLobby::s_eTutorialKind == TUTORIAL_KIND::CLEAR_GRADE;
    StandAtTheRightOverTheFootBand(*column, canvas);
    const FootBand band = ShareTheFootBand(*room, *column);
    const float least = LeastRoomAboveAt(canvas, *column, band.free, band.belowMost);
    const PanelPlace place = PlaceBesideTheTopRow(*root, *room, *column, band.free, least);
    SetTheRooms(*room, *above, below ? &*below : nullptr, band, place);
}

void UIPanelResult::SetTheRooms(Node& room, LayoutItem& above, LayoutItem* below, const FootBand& band,
                                const PanelPlace& place) const
{
    if (const auto body = m_trBody->GetComponent<LayoutItem>(); body && body->maxSize().x != place.width)
        body->maxSize({place.width, body->maxSize().y});
    if (below && below->maxSize().y != band.belowMost)
        below->maxSize({below->maxSize().x, band.belowMost});
    if (room.offsetMin().y != band.foot)
        room.offsetMin({room.offsetMin().x, band.foot});
    if (above.minSize().y != place.least)
        above.minSize({above.minSize().x, place.least});
}

// Mended: the room above was the least of its own and what it and the room below held together, which kept what the
// room above already held, so that after a live resize the panel stood where the window's earlier shape had left it:
// from 4:3 past its column's foot and over the line spoken at the window's foot, from 16:9 high over the cards. It is
// measured from the window's room, the panel and the band at the window's foot alone.
UIPanelResult::FootBand UIPanelResult::ShareTheFootBand(const Node& room, const LineLayout& column) const
{
    const float height = room.size().y + room.offsetMin().y;
    const float panel = m_trBody->size().y + column.padding().Along(1) + column.gap() * 2;
    FootBand band;
    // A panel taller than the room above the band takes what it lacks from the band.
    band.foot = m_bKeepsTheFootBand ? Math::Clamp(height - panel, 0.0f, m_fFootBand) : 0;
    band.free = height - band.foot - panel;
    // The room below reaches up to the cards' top from the window's foot, the band or not.
    band.belowMost = m_fBelowMost + m_fFootBand - band.foot;
    return band;
}

void UIPanelResult::MeasureTheRoomsInTheNewShape(Vector2 canvas)
{
    // After a live resize the panel is measured in the new shape, so that it stands there in the resize's own frame.
    if (canvas != m_vRoomsCanvas) {
        m_vRoomsCanvas = canvas;
        Canvas::UpdateAll();
    }
}

void UIPanelResult::KeepTheTemplatesRooms(const Node& room, const LineLayout& column, const LayoutItem* below)
{
    if (m_fFootBand < 0) {
        m_fFootBand = room.offsetMin().y;
        m_fBelowMost = below ? below->maxSize().y : 0;
        m_fAtTheRightFrom = column.alignEndFrom();
    }
    if (const auto body = m_trBody->GetComponent<LayoutItem>(); body && m_fBodyWidest < 0)
        m_fBodyWidest = body->maxSize().x;
}

// Mended: at 16:9, where the band that the word on the stars keeps at the window's foot holds the panel off the cards,
// the panel stood in the middle and left the party a strip 260 pixels wide at its left, where three heroes stood a
// fifth of the window tall; it stands at the right, as on an ultrawide window, and leaves them the room at its left.
void UIPanelResult::StandAtTheRightOverTheFootBand(LineLayout& column, Vector2 canvas) const
{
    const bool isShortAndWide = canvas.x > canvas.y && CanvasScaler::IsAtDesignHeight(canvas);
    const float from = m_bKeepsTheFootBand && isShortAndWide ? AtTheRightOfAnyWidth : m_fAtTheRightFrom;
    if (column.alignEndFrom() != from)
        column.alignEndFrom(from);
}

float UIPanelResult::LeastRoomAboveAt(Vector2 canvas, const LineLayout& column, float free, float belowMost) const
{
    const bool isAtTheRight = column.alignEndFrom() > 0 && canvas.x >= column.alignEndFrom();
    if (isAtTheRight)
        return 0;
    // Mended: on a narrow phone the panel stood at the top and left the party the strip down to the steering buttons,
    // where five heroes stood a fifth of the window tall; it stands at the window's foot over the idle cards and
    // buttons, as at 16:9, and leaves them the room up to the top row.
    if (canvas.y > canvas.x)
        return Math::Max(free, 0.0f);
    // Mended: at 16:9 the panel stood in the middle of the window, on its cards, and left the party the 200 units
    // above it, where they stood a sixth of the window tall with their bars at its top edge; the cards are idle once
    // the fight is over, and the panel stands over them at the window's foot, short of a canvas so wide that it stands
    // at the right.
    if (CanvasScaler::IsAtDesignHeight(canvas))
        return Math::Max(free, 0.0f);
    // Mended: on a squarer canvas too short for the heroes' room above a panel on the cards, as at 800x600, the panel
    // stood partly over the cards, their skills showing below it, and left the party a strip where it stood small with
    // its bars against the window's top edge; it stands on the cards where that leaves the heroes their room, and else
    // at the window's foot over them.
    return free - belowMost >= m_fHeroesRoom ? m_fHeroesRoom : Math::Max(free, 0.0f);
}

// Mended: at 16:9 the panel stood over the HUD's top row, the mission's name and the view button: it stands below the
// pieces of that row that it would lie over where the room lets it, and else, as while the word on the stars speaks
// under two rows of rewards, narrows to stand between them. Mended too: on a phone, where the panel stands at the top,
// it lay over that row.
UIPanelResult::PanelPlace UIPanelResult::PlaceBesideTheTopRow(const Canvas& root, const Node& room,
                                                              const LineLayout& column, float free, float least) const
{
    PanelPlace place{least, m_fBodyWidest};
    if (const TopRow row = TopRowOver(root, m_fBodyWidest); row.foot > 0) {
        const float below = row.foot - (-room.offsetMax().y + column.padding().Before(1));
        if (below <= free)
            place.least = Math::Max(place.least, below);
        else if (row.between - 2 * column.gap() >= LeastNarrowedPanel)
            place.width = Math::Min(m_fBodyWidest, row.between - 2 * column.gap());
        else
            place.least = Math::Max(place.least, free);
    }
    return place;
}

UIPanelResult::TopRow UIPanelResult::TopRowOver(const Canvas& root, float width) const
{
    const float scale = Math::Max(root.scaleFactor(), 0.001f);
    const Rect window = root.pixelRect();
    const float middle = Canvas::ScreenRectOf(*m_trBody).center().x;
    const float reach = width * scale / 2;
    float foot = 0, left = window.xMin(), right = window.xMax();
    for (const Rect& piece : UIIngameHUD::TopRowsOnScreen()) {
        if (piece.xMin() >= middle + reach || piece.xMax() <= middle - reach)
            continue;
        foot = Math::Max(foot, window.yMax() - piece.yMin());
        if (piece.center().x < middle)
            left = Math::Max(left, piece.xMax());
        else
            right = Math::Min(right, piece.xMin());
    }
    return {foot / scale, 2 * Math::Min(middle - left, right - middle) / scale};
}

void UIPanelResult::RunTutorialClearGrade(bool isForce)
{
    if (!m_transContentsTutorial)
        return;
    TutorialLobby::SetTutorialLobbyByKind(m_transContentsTutorial, TUTORIAL_KIND::CLEAR_GRADE, isForce);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "battle result", &UIPanelResult::RestoreDefaults);

} // namespace

void UIPanelResult::RestoreDefaults()
{
    bIsEventDataSet = false;
}

} // namespace orvex
