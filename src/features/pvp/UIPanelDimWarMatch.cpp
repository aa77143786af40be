/*
 * Shows the league's opponents and the day's rewards, and handles paid and free refreshing of the
 * opponents. InitDimWarMatch sends the requests and draws what DimWarManager already holds; the
 * opponents are drawn when the manager's onEnemies fires, one card for each. Observers on the
 * points and the daily play count keep the rest current, and a per-frame update runs two clocks.
 * Clicks send requests or open the attack team, and the screen changes when the manager reports
 * new data.
 */
#include "features/pvp/UIPanelDimWarMatch.h"

#include "features/pvp/UIPanelDimWarTeam.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "protocol/common/MakeReward.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/versus/DWarRankData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

namespace {

constexpr auto EnemyLevelColor = "\"#0078FFFF\"";
constexpr int FiveHeroes = 5;
constexpr int FourHeroes = 4;
// Four heroes stand two by two; the other small teams use rows of three.
constexpr int SmallGridColumnsForFour = 2;
constexpr int SmallGridColumns = 3;
// Wins and losses both count towards this number.
constexpr int BattlesBeforeRefresh = 3;

} // namespace

REFLECT(UIPanelDimWarMatchEnemyItem, Component)
{
    FIELDS(m_obj5Enemy, m_obj4Enemy, m_arr5EnemyDeckKestrels, m_arr4EnemyDeckKestrels, m_grid4EnemyKestrelRoot,
           m_sprEnemyLeaderKestrelIcon, m_txtEnemyUserName, m_txtDimWarPoint, m_txtCombatPower, m_objBlockStartButton);
    METHODS(OnClickStartDimWar);
}

REFLECT(UIPanelDimWarMatch, UIPanelWithHonorPoint)
{
    FIELDS(m_gridEnemyRoot, m_txtDimWarPoint, m_txtCombatPower, m_txtRefreshRemainTime, m_sliderDailyReward,
           m_arCompleteDailyReward, m_arDisableDailyReward, m_arRewardIcon, m_txtDailyRewardProgress,
           m_txtDailyRewardResetTime);
    METHODS(OnClickRefresh, OnClickReceiveReward);
}

// ---- One opponent ----

void UIPanelDimWarMatchEnemyItem::ClearEnemyInfo()
{
    // Leaves the card unable to start a battle: no opponent number, both layouts hidden, the start
    // button blocked. InitEnemyItem relies on this state when it returns early.
    m_iEnemyNo = 0;
    m_obj5Enemy->SetActive(false);
    m_obj4Enemy->SetActive(false);
    m_sprEnemyLeaderKestrelIcon->RestoreDefaultSprite();
    m_txtEnemyUserName->text("");
    m_txtCombatPower->text("0");
    m_txtDimWarPoint->text("0");
    m_objBlockStartButton->SetActive(true);
}

void UIPanelDimWarMatchEnemyItem::ShowCard(const Handle<UIKestrelIcon>& card, const Ref<Character>& hero)
{
    card->SetActive(true);
    card->propertyBGPath = CardBackgroundPath;
    card->InitKestrel(hero);
}

// Fills the card from a cleared state, so that missing opponent data, a missing deck or an empty
// card array leaves it blank and blocked rather than showing the opponent it held before.
void UIPanelDimWarMatchEnemyItem::InitEnemyItem(const Ref<DimWarUser>& enemyInfo)
{
    ClearEnemyInfo();
    if (!enemyInfo || m_arr5EnemyDeckKestrels.IsEmpty() || m_arr4EnemyDeckKestrels.IsEmpty() || !enemyInfo->deck())
        return;
    const Ref<OthersDeck>& deck = enemyInfo->deck();
    // Empty slots are dropped and the order is kept: heroes in slots 0, 2 and 4 become entries 0,
    // 1 and 2. The layout is chosen by this count, not by slot positions.
    List<Ref<Character>> heroes;
    for (int slot = 0; slot < VersusDeck::SIZE; ++slot) {
        if (const Ref<Character> hero = deck->GetCharacter(slot))
            heroes.Add(hero);
    }

    if (heroes.Count() == FiveHeroes) {
        m_obj5Enemy->SetActive(true);
        for (int i = 0; i < m_arr5EnemyDeckKestrels.Count(); ++i)
            ShowCard(m_arr5EnemyDeckKestrels[i], heroes.Get(i));
    } else {
        // Three heroes give three columns and hide the cards from index 3 on; four give two
        // columns. The hiding matters because a card may still be active from an earlier team.
        m_grid4EnemyKestrelRoot->columns(heroes.Count() == FourHeroes ? SmallGridColumnsForFour : SmallGridColumns);
        m_obj4Enemy->SetActive(true);
        for (int k = 0; k < m_arr4EnemyDeckKestrels.Count(); ++k) {
            if (k < heroes.Count())
                ShowCard(m_arr4EnemyDeckKestrels[k], heroes[k]);
            else
                m_arr4EnemyDeckKestrels[k]->SetActive(false);
        }
    }

    const Ref<Character>& leader = enemyInfo->leaderKestrel();
    // Without a leader or its table row, the default picture restored by ClearEnemyInfo stays.
    if (const auto row = leader ? leader->m_kestrelData() : nullptr)
        m_sprEnemyLeaderKestrelIcon->SetSpriteAsync(row->m_szIconPath);
    // The deck number serves as the opponent's number, by which OnClickStartDimWar finds the
    // opponent again.
    m_iEnemyNo = deck->deckNo();
    m_txtEnemyUserName->nameText(StringData::FormatUserLevelNameWithForceColor(
        enemyInfo->userLevel(), StringData::FormatArenaEnemyName(enemyInfo->name()), EnemyLevelColor));
    // Rounded up, so 1200.2 reads 1201; the player's own power in OnChangedAtteckDeck is rounded
    // down.
    m_txtCombatPower->text(std::to_string(Math::CeilToInt(deck->GetCombatPower())));
    m_txtDimWarPoint->text(std::to_string(enemyInfo->point()));
    // Lifts the block set by ClearEnemyInfo, unless this opponent is already in the DES_BATTLE_WIN
    // state.
    m_objBlockStartButton->SetActive(enemyInfo->enemyState() == EDimWarEnemyState::DES_BATTLE_WIN);
}

void UIPanelDimWarMatchEnemyItem::OnClickStartDimWar()
{
    // Looked up afresh in the manager, because the opponent's state may have changed, or the
    // opponent may be gone, since the card was drawn.
    const Ref<DimWarUser> enemy = DimWarManager::Instance()->GetEnemyUser(m_iEnemyNo);
    if (!enemy || enemy->enemyState() == EDimWarEnemyState::DES_BATTLE_WIN) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_NOT_ENABLE_BATTLE");
        return;
    }
    Places::OpenLeagueAttackTeam(m_iEnemyNo);
}

// ---- The screen ----

void UIPanelDimWarMatch::OnCreate()
{
    UIPanelWithHonorPoint::OnCreate();
    const auto league = DimWarManager::Instance();
    if (!league)
        return;
    // What is added here is taken off in OnDestroy with the same object and method pairs; a new
    // listener needs its line in both places.
    league->point().AddObserver({this, &UIPanelDimWarMatch::OnChangedPoint});
    league->DailyPlayCount().AddObserver({this, &UIPanelDimWarMatch::OnChangedDailyRewardCount});
    league->onEnemies.Add(this, &UIPanelDimWarMatch::OnChangedEnemies);
    league->onDailyReward.Add(this, &UIPanelDimWarMatch::OnChangedDailyReward);
}

void UIPanelDimWarMatch::OnDestroy()
{
    if (DimWarManager::IsInstantiated()) {
        const auto league = DimWarManager::Instance();
        league->point().DelObserver({this, &UIPanelDimWarMatch::OnChangedPoint});
        league->DailyPlayCount().DelObserver({this, &UIPanelDimWarMatch::OnChangedDailyRewardCount});
        league->onEnemies.Remove(this, &UIPanelDimWarMatch::OnChangedEnemies);
        league->onDailyReward.Remove(this, &UIPanelDimWarMatch::OnChangedDailyReward);
    }
    UIPanelWithHonorPoint::OnDestroy();
}

void UIPanelDimWarMatch::OnEnable()
{
    UIPanelWithHonorPoint::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelDimWarMatch::OnUpdateInGameEvent);
}

void UIPanelDimWarMatch::OnDisable()
{
    UIPanelWithHonorPoint::OnDisable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.Remove(this, &UIPanelDimWarMatch::OnUpdateInGameEvent);
}

void UIPanelDimWarMatch::OnStart()
{
    UIPanelWithHonorPoint::OnStart();
    if (!UserManager::DidTutorialKind(TUTORIAL_KIND::DWAR_MATCHING))
        HubServices::SetTutorialLobby(TUTORIAL_KIND::DWAR_MATCHING);
}

void UIPanelDimWarMatch::OnFocused()
{
    UIPanelWithHonorPoint::OnFocused();
    HubServices::SetPanelTitle("차원 대전");
}

void UIPanelDimWarMatch::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithHonorPoint::OnUnfocused(gotFocusWindow);
}

void UIPanelDimWarMatch::OnUpdate()
{
    UpdateRefreshEnemyTime();
}

// The requests go out first, and the rest is drawn at once from the values already held. The grid
// of opponents is not touched here: it waits for onEnemies, which calls OnChangedEnemies.
void UIPanelDimWarMatch::InitDimWarMatch()
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    league->RequestEnemies();
    league->RefreshDailyRewardInfo();
    OnChangedPoint(league->point());
    OnChangedDailyRewardCount(league->DailyPlayCount());
    OnChangedDailyReward();
    OnChangedAtteckDeck();
    InitRewards();
}

void UIPanelDimWarMatch::OnChangedPoint(int iPoint)
{
    m_txtDimWarPoint->text(StringData::FormatNumberWithCommaString(iPoint));
}

void UIPanelDimWarMatch::OnChangedAtteckDeck()
{
    const float power = DimWarManager::Instance()->GetAttackDeck()->GetCombatPower();
    m_txtCombatPower->text(StringData::FormatNumberWithCommaString(Math::FloorToInt(power)));
}

void UIPanelDimWarMatch::OnChangedEnemies(const DimWarManager::Enemies& listEnemies)
{
    // Copied so that the per-frame clock has its end time without asking the manager; it is
    // renewed with each new list of opponents.
    m_dateRefreshEndTime = DimWarManager::Instance()->dateRefreshEndTime();
    m_gridEnemyRoot->ClearItems();
    for (const auto& [enemyNo, enemy] : listEnemies) {
        if (const auto cell = m_gridEnemyRoot->CreateItem<UIPanelDimWarMatchEnemyItem>())
            cell->InitEnemyItem(enemy);
    }
}

// ---- Refreshing the opponents ----

void UIPanelDimWarMatch::OnClickRefresh()
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    // One win and one loss make 2, which is still refused; a third battle of either outcome opens
    // the refresh.
    if (league->win() + league->lose() < BattlesBeforeRefresh) {
        GlobalTopUI::OpenOkPopUp(
            PopupText::Id(OrvexRPGNetwork::GetErrorStringCode(EResultCode::RC_CANNOT_REFRESH_DIM_WAR_ENEMY)));
        return;
    }
    // Once the waiting time is over, the refresh is free and is sent without a question. Before
    // that, the code below asks about a paid one.
    if (league->dateRefreshEndTime() <= OrvexRPGNetwork::currentServerTime()) {
        OrvexRPGNetwork::Instance()->SEND_P_DIM_WAR_REFRESH_ENEMY_REQ(UserManager::UserNo(),
                                                                      ERefreshType::RT_FREE_REFRESH, league->weekId());
        return;
    }

    // The price depends on how many refreshes were already made, so the same count picks the price
    // and appears in the question.
    const int buyCount = league->refreshCount();
    std::string amount = "0";
    std::string currency;
    if (const auto list = PriceListData::GetTableData(VornDefines::DEFINE_VS_DWAR_BATTLELIST_REFRESHPRICE)) {
        const PriceData price = list->GetPrice(buyCount);
        amount = StringData::FormatNumberWithCommaString(price.m_iAmount);
        currency = StringData::GetTextMoneyName(price.m_ePriceType);
    }
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                                    "STRING_CODE_ASK_REFRESH_DIM_WAR_ENEMY", amount, currency, buyCount)),
                                {this, &UIPanelDimWarMatch::OnConfirmRefresh});
}

// Runs after the player agrees. The count and the price list are read again, since time has passed
// since the question, and a failed condition ends it without a request.
void UIPanelDimWarMatch::OnConfirmRefresh()
{
    const auto league = DimWarManager::Instance();
    const auto list = PriceListData::GetTableData(VornDefines::DEFINE_VS_DWAR_BATTLELIST_REFRESHPRICE);
    if (list && !list->CheckCondition(league->refreshCount()))
        return;
    OrvexRPGNetwork::Instance()->SEND_P_DIM_WAR_REFRESH_ENEMY_REQ(UserManager::UserNo(), ERefreshType::RT_PAID_REFRESH,
                                                                  league->weekId());
}

// ---- The clocks ----

void UIPanelDimWarMatch::UpdateRefreshEnemyTime()
{
    m_txtDailyRewardResetTime->text(StringData::FormatTimeCount(
        Math::TruncateToInt(OrvexRPGNetwork::currentServerRemainSecondsToday()), StringData::TIME_FORMAT::HH_MM_SS));

    // Rounded up and held at 0 or above: 0.4 seconds left still shows 1, and 5 seconds past the
    // end shows 0. The clock therefore reaches 0 only when the end time has come, the moment from
    // which OnClickRefresh treats a refresh as free.
    const double seconds = (m_dateRefreshEndTime - OrvexRPGNetwork::currentServerTime()).totalSeconds();
    const int remain = std::max(0, Math::CeilToInt(static_cast<float>(seconds)));
    // This runs every frame, so the text is rebuilt only when the whole second changes.
    if (remain == m_iLastRefreshRemainTime)
        return;
    m_iLastRefreshRemainTime = remain;
    m_txtRefreshRemainTime->text(StringData::FormatTimeCount(remain, StringData::TIME_FORMAT::HH_MM_SS));
}

// ---- The day's rewards ----

void UIPanelDimWarMatch::OnChangedDailyRewardCount(int iCount)
{
    // A negative count is ignored and leaves the display as it was.
    if (iCount < 0)
        return;
    // Plays beyond the day's total are not shown: with 2 more than the total, the text still reads
    // as total out of total.
    m_txtDailyRewardProgress->text(
        StringData::FormatProgressCount(std::min(iCount, DAILY_REWARD_TOTAL_COUNT), DAILY_REWARD_TOTAL_COUNT));
    m_sliderDailyReward->wholeNumbers(true);
    m_sliderDailyReward->minValue(0);
    m_sliderDailyReward->maxValue(DAILY_REWARD_TOTAL_COUNT);
    OnChangedSliderValue(static_cast<float>(iCount));
    // Whether a reward is due depends on the play count, so the marks are worked out again with
    // it.
    OnChangedDailyReward();
}

void UIPanelDimWarMatch::OnChangedSliderValue(float fValue)
{
    if (m_sliderDailyReward)
        m_sliderDailyReward->value(fValue);
}

// Sets two marks for each reward step. If a step needs 5 plays, neither shows at 4; at 5 the
// complete mark appears; after claiming, it gives way to the disable mark. With no states held
// yet, the marks stay as they are.
void UIPanelDimWarMatch::OnChangedDailyReward()
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    const auto& states = league->DailyRewardState();
    if (states.IsEmpty())
        return;
    for (const auto& [step, claimed] : states) {
        // The step's numeric value is the position in both mark arrays, and OnClickReceiveReward
        // turns such a position back into a step. The order of the arrays must match the enum.
        const int index = ToInt(step);
        const bool due = !claimed && league->DailyPlayCount() >= DimWarManager::GetDailyRewardConditionCount(step);
        if (const Handle<Node> mark = m_arCompleteDailyReward.Get(index))
            mark->SetActive(due);
        if (const Handle<Node> mark = m_arDisableDailyReward.Get(index))
            mark->SetActive(claimed);
    }
}

void UIPanelDimWarMatch::InitRewards()
{
    // The reward amounts come from the rank row for the current points; without a row the icons
    // keep what they show.
    const auto row = DWarRankData::GetRankData(int(DimWarManager::Instance()->point()));
    if (m_arRewardIcon.IsEmpty() || !row)
        return;
    const auto events = InGameEventManager::Instance();
    const bool isEvent = events->HasInGameEvent(EInGameEventType::EET_DIM_WAR_HONOR);
    const float bonus = isEvent ? events->GetIngameEventData(EInGameEventType::EET_DIM_WAR_HONOR).GetBonusRate() : 0;
    for (int i = 0; i < m_arRewardIcon.Count(); ++i) {
        const int base = row->arDailyReward().Get(i);
        // The rate multiplies the base amount and the result is rounded up: a base of 15 at a rate
        // of 1.5 gives 22.5, shown as 23. Without the event the base is used unchanged.
        const int amount = isEvent ? Math::CeilToInt(float(base) * bonus) : base;
        m_arRewardIcon[i]->itemIcon()->SetInGameEventBonus(isEvent);
        m_arRewardIcon[i]->InitReward(MakeReward(ERewardType::RW_HONOR, 0, amount), false);
    }
}

// An event that starts or ends changes both the amounts and the bonus sign on the icons, so they
// are set again.
void UIPanelDimWarMatch::OnUpdateInGameEvent()
{
    InitRewards();
}

void UIPanelDimWarMatch::OnClickReceiveReward(int iDailyReward)
{
    // The bound keeps a number outside the reward steps from being cast to the enum and sent.
    if (iDailyReward < 0 || iDailyReward >= m_arCompleteDailyReward.Count())
        return;
    // Nothing is marked as claimed here; OnChangedDailyReward redraws the marks when the manager's
    // onDailyReward fires.
    OrvexRPGNetwork::Instance()->SEND_P_DIM_WAR_DAY_REWARD_REQ(
        UserManager::UserNo(), EDimWarDayRewardType(iDailyReward), DimWarManager::Instance()->weekId());
}

} // namespace orvex
