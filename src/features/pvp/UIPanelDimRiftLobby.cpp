/*
 * Runs the rift lobby, from showing the stage, quest, team and opponent to sending the battle
 * request, and shows the battle's result in a second component. Events of the rift state, the
 * decks and the user drive the redrawing while the panel is enabled. InitDimRiftLobby redraws
 * everything; drawing the team also computes the start cost and asks for opponents of its power,
 * and changes of the opponent list or selection redraw the other side. Starting a battle relies on
 * the crystal amount that RefreshStartButton stored last, so that method has to run after any
 * change to the team or its cost.
 */
#include "features/pvp/UIPanelDimRiftLobby.h"

#include "features/pvp/UIPopupDimRiftInfo.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "hud/results/UIDimRiftResult.h"
#include "hud/results/UIDimRiftWinProgress.h"
#include "lobby/hub/HubServices.h"
#include "modes/pvp/ArenaScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/items/UIPopupRiftTierUp.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "ui/EventSystemManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

REFLECT(UIPanelDimRiftLobby, UIPanelWithDimRiftEnergy)
{
    FIELDS(m_txtStageName, m_txtRiftEnergyMultiplier, m_txtRiftDEnergyQuestName, m_sliderRiftEnergyQuest,
           m_txtRiftEnergyQuestProgress, m_objNormalWinProgress, m_objPromotionWinProgress, m_arTeamToggle,
           m_arCompUserDeck, m_arCompEnemyDeck, m_txtUserName, m_txtUserCombatPower, m_txtEnemyName,
           m_txtEnemyCombatPower, m_objEarnRiftEnergy, m_txtEarnRiftEnergy, m_objRiftPEnergy, m_txtUseRiftPEnergy,
           m_arWorldSpaceObjects, m_newRewardInfo);
    METHODS(OnClickTeamPreset, OnClickPrevEnemy, OnClickNextEnemy, OnClickTeamSet, OnClickShowInfo, OnClickStartBattle);
}

REFLECT(UIPanelDimRiftResult, Component)
{
    FIELDS(m_compWinResult, m_compLoseResult);
    METHODS(OnClickContinue);
}

namespace {

constexpr float WorldSpaceDepth = -1500.0f;
// Seconds to let pass before UpdateDeckKestrelRiftInit starts to ask the models.
constexpr float DailyCheckDelay = 1.0f;
constexpr int EnemyCount = DimRiftManager::MAX_ENEMY_DECK_COUNT;
constexpr auto BgmWin = "010_Bundles/Sound/BGM/11 BGM_STAGE_CLEAR_00.wav";
constexpr auto BgmLose = "010_Bundles/Sound/BGM/12 BGM_STAGE_FAIL_00.wav";
constexpr float MusicChangeSeconds = 1;

/// The rift state, when it has its information.
Handle<DimRiftManager> ReadyRift()
{
    // Callers get null both for a missing manager and for one without its information, so one test
    // covers the two cases.
    if (!DimRiftManager::IsInstantiated())
        return nullptr;
    const auto rift = DimRiftManager::Instance();
    return rift->IsInitialized() ? rift : nullptr;
}

} // namespace

// ---- Its life ----

void UIPanelDimRiftLobby::OnStart()
{
    UIPanelWithDimRiftEnergy::OnStart();
    for (const TUTORIAL_KIND kind :
         {TUTORIAL_KIND::DIM_RIFT_LOBBY, TUTORIAL_KIND::DIM_RIFT_SELECT, TUTORIAL_KIND::DIM_RIFT_NO_RIFT})
        UserManager::CompleteTutorialKind(kind);
}

void UIPanelDimRiftLobby::OnEnable()
{
    UIPanelWithDimRiftEnergy::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (const auto rift = ReadyRift()) {
        // These four need a ready rift, while the deck and user events below are static and are
        // joined regardless. Whatever is added in this method needs its counterpart in OnDisable,
        // with the same method, or the hidden panel would go on being called.
        rift->onUpdateRiftInfo.AddOnce(this, &UIPanelDimRiftLobby::RefreshRiftLobby);
        rift->SelectedEnemyNo().AddObserverOnce({this, &UIPanelDimRiftLobby::OnChangedSelectedEnemyNo}, true);
        rift->onChangedEnemyList.AddOnce(this, &UIPanelDimRiftLobby::OnChangedEnemyList);
        rift->onUpdateDEnergyQuest.AddOnce(this, &UIPanelDimRiftLobby::RefreshRewardInfoNewIcon);
    }
    DimRiftDeck::s_onChangedSelectedRiftDeck.AddOnce(this, &UIPanelDimRiftLobby::OnSelectedRiftDeck);
    UserManager::onKestrelUpdated.AddOnce(this, &UIPanelDimRiftLobby::ForceRefreshDeck);
    Vorn5DataManager::ShowRiftNewIcon(false);
}

void UIPanelDimRiftLobby::OnDisable()
{
    UIPanelWithDimRiftEnergy::OnDisable();
    // Mended: these went only while the rift state was initialised, so a lobby closed after a new rift or a log-out
    // had cleared it kept them and ran them later on a hidden window.
    if (DimRiftManager::IsInstantiated()) {
        const auto rift = DimRiftManager::Instance();
        rift->onUpdateRiftInfo.Remove(this, &UIPanelDimRiftLobby::RefreshRiftLobby);
        rift->SelectedEnemyNo().DelObserver({this, &UIPanelDimRiftLobby::OnChangedSelectedEnemyNo});
        rift->onChangedEnemyList.Remove(this, &UIPanelDimRiftLobby::OnChangedEnemyList);
        rift->onUpdateDEnergyQuest.Remove(this, &UIPanelDimRiftLobby::RefreshRewardInfoNewIcon);
    }
    DimRiftDeck::s_onChangedSelectedRiftDeck.Remove(this, &UIPanelDimRiftLobby::OnSelectedRiftDeck);
    UserManager::onKestrelUpdated.Remove(this, &UIPanelDimRiftLobby::ForceRefreshDeck);
}

void UIPanelDimRiftLobby::OnFocused()
{
    UIPanelWithDimRiftEnergy::OnFocused();
    HubServices::SetPanelTitle("차원균열");
    ShowKestrelModel(true);
    ShowWorldSpaceObject(true);
    // Runs each time the panel gains focus, so coming back from a window above it also checks for
    // the daily energy.
    if (const auto rift = ReadyRift())
        rift->CheckDailyPEnergyReceive();
}

void UIPanelDimRiftLobby::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithDimRiftEnergy::OnUnfocused(gotFocusWindow);
    ShowKestrelModel(false);
    ShowWorldSpaceObject(false);
}

void UIPanelDimRiftLobby::OnUpdate()
{
    UpdateDeckKestrelRiftInit();
}

// ---- Setting up ----

void UIPanelDimRiftLobby::InitDimRiftLobby()
{
    // This test comes before the one for a ready rift, which would otherwise return without
    // telling the player anything. Confirming the popup closes the lobby.
    if (DimRiftManager::IsDimRiftWaitForInit()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_DIM_RIFT_INIT_TIME", {this, &UIPanelDimRiftLobby::OnClickClose});
        return;
    }
    const auto rift = ReadyRift();
    if (!rift)
        return;
    // Kept in a member because RefreshWinProgress and RefreshEnemyDeck read it too, so it has to
    // be set before they are called below.
    m_stageData = DimRiftStageData::GetTableData(rift->RiftStageNo());
    if (!m_stageData)
        return;
    m_txtStageName->text(StringData::GetLocalizedString(m_stageData->m_szName));
    // The multiplier depends on the wins so far, and the format gives it two decimals: 1.5 reads
    // "x1.50".
    const float weight = m_stageData->GetCurrentEnergyWeight(rift->NormalWinCount(), rift->PromotionWinCount());
    m_txtRiftEnergyMultiplier->text(Format("x{0:0.00}", weight));

    RefreshDEnergyQuest();
    RefreshWinProgress();
    // Passing the current deck turns its toggle on if needed, draws the team and asks for
    // opponents. The next call draws the opponent already held, without waiting for that request.
    OnSelectedRiftDeck(DimRiftDeck::CurrentDeckNo());
    OnChangedEnemyList();
    // The reserved stage is read before the reservation is cleared. Clearing happens even if the
    // popup did not open, so the next refresh does not try again.
    if (rift->IsReserveOpenTierUpPopup()) {
        if (const auto popup = UIWindowManager::Open<UIPopupRiftTierUp>(WindowNames::DIM_RIFT_TIER_UP_POPUP_NAME))
            popup->InitRiftTierUp(rift->ReservedTierUpStageID());
        rift->ClearTierUpPopupReserve();
    }
    RefreshRewardInfoNewIcon();
}

// The manager passed by the event is not used; InitDimRiftLobby fetches it again through
// ReadyRift, with all its checks.
void UIPanelDimRiftLobby::RefreshRiftLobby(DimRiftManager&)
{
    InitDimRiftLobby();
}

void UIPanelDimRiftLobby::RefreshDEnergyQuest()
{
    const auto rift = ReadyRift();
    if (!rift || !rift->CurrRiftData())
        return;
    // The quest is found by the rift's quest type and the current index within it. When there is
    // no such row, the last quest stays on display.
    const auto quest = DimRiftEnergyQuestData::GetDEnergyQuestData(rift->CurrRiftData()->m_iEnergyQuestSubType,
                                                                   rift->CurrRiftDEnergyQuestIndex());
    if (!quest)
        return;
    m_txtRiftDEnergyQuestName->text(StringData::GetLocalizedString(quest->m_szName));
    // The range comes before the value, so that the value is set against this quest's goal and not
    // the previous one's.
    m_sliderRiftEnergyQuest->minValue(0);
    m_sliderRiftEnergyQuest->maxValue(float(quest->m_iConditionValue));
    m_sliderRiftEnergyQuest->wholeNumbers(true);
    m_sliderRiftEnergyQuest->value(float(rift->CurrRiftDEnergy()));
    // Mended fault: in plain digits, "1233/10000" stood under the goal's "10,000" and beside the win's "+1,233", and
    // the result wrote it grouped; it is grouped here too.
    m_txtRiftEnergyQuestProgress->text(Format("{0}/{1}",
                                              StringData::FormatNumberWithCommaString(rift->CurrRiftDEnergy()),
                                              StringData::FormatNumberWithCommaString(quest->m_iConditionValue)));
}

void UIPanelDimRiftLobby::RefreshWinProgress()
{
    const auto rift = ReadyRift();
    if (!rift || !m_stageData)
        return;
    // The promotion series begins once the normal wins are complete, but only if a next stage
    // exists. With 5 normal wins required, 4 wins show the normal bar at 4 of 5 and the fifth
    // switches to the series. On the last stage, whose next id is 0, the normal bar stays at 5 of
    // 5.
    const bool inSeries = rift->NormalWinCount() == m_stageData->m_iNormalWinCount && m_stageData->m_iNextStageID != 0;
    m_objPromotionWinProgress->SetActive(inSeries);
    m_objNormalWinProgress->SetActive(!inSeries);
    if (inSeries)
        m_objPromotionWinProgress->InitProgress(rift->PromotionWinCount(), m_stageData->m_iPromotionWinCount);
    else
        m_objNormalWinProgress->InitProgress(rift->NormalWinCount(), m_stageData->m_iNormalWinCount);
}

// Also the listener for quest changes, which is why it redraws the quest's bar and text along with
// the icon.
void UIPanelDimRiftLobby::RefreshRewardInfoNewIcon()
{
    m_newRewardInfo->RefreshDimRiftDEnergyQuestNew();
    RefreshDEnergyQuest();
}

// ---- The player's team ----

void UIPanelDimRiftLobby::OnSelectedRiftDeck(int iDeckNo)
{
    const Handle<Toggle> toggle = m_arTeamToggle.Get(iDeckNo);
    if (iDeckNo < 0 || !toggle)
        return;
    // A toggle that is off is turned on only for the deck that is current. If deck 2 is reported
    // while deck 1 is current, the report is out of date and nothing is drawn.
    if (!toggle->isOn()) {
        if (iDeckNo != DimRiftDeck::CurrentDeckNo())
            return;
        toggle->isOn(true);
    }
    ForceRefreshDeck();
}

void UIPanelDimRiftLobby::OnClickTeamPreset(int iDeckNo)
{
    // The toggle's state is checked so that a toggle that has just been switched off does not
    // select its deck. Drawing is left to OnSelectedRiftDeck, which listens for the selected deck.
    const Handle<Toggle> toggle = m_arTeamToggle.Get(iDeckNo);
    if (toggle && toggle->isOn())
        DimRiftDeck::CurrentDeckNo(iDeckNo);
}

void UIPanelDimRiftLobby::ForceRefreshDeck()
{
    RefreshMyDeck(DimRiftDeck::GetDeck());
}

void UIPanelDimRiftLobby::RefreshMyDeck(const Ref<DimRiftDeck>& deck)
{
    if (!deck)
        return;
    // A team that is too small stops here while the panel has focus: nothing is drawn, no
    // opponents are requested, and confirming the popup leads to the team screen. Without focus no
    // popup is raised over the other window, and the members that exist are drawn.
    if (!deck->IsEnoughNeedKestrelCount() && isFocused()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_RIFT_NOT_ENOUGH_DECK_KESTREL_COUNT",
                                 {this, &UIPanelDimRiftLobby::OnClickTeamSet});
        return;
    }
    for (int i = 0; i < m_arCompUserDeck.Count(); ++i) {
        if (const Ref<Character> hero = deck->GetCharacter(i))
            m_arCompUserDeck[i]->InitCharacter(hero, false);
    }
    m_txtUserName->playerName(UserManager::UserName());
    // Mended: the power rounded to the nearest read one above the same team's on every other screen and above the
    // power that the rift matches opponents to; it is rounded down as they are.
    const int power = Math::FloorToInt(deck->GetCombatPower());
    m_txtUserCombatPower->text(StringData::FormatNumberWithCommaString(power));
    // Has to follow the loop above, because the cost is asked of the models and they must hold the
    // new team first.
    RefreshStartButton();
    // Opponents are requested on every redraw of the team with the same rounded figure that is
    // shown: a power of 12345.9 asks for 12345.
    if (const auto rift = ReadyRift())
        rift->RequestEnemies(power);
}

void UIPanelDimRiftLobby::RefreshStartButton()
{
    int cost = 0;
    // The call does two jobs: each model updates its own energy display and returns what it adds
    // to the cost.
    for (const auto& model : m_arCompUserDeck)
        cost += model->ShowRiftPEnergyInfo();
    m_objRiftPEnergy->SetActive(cost != 0);
    m_txtUseRiftPEnergy->text(StringData::FormatNumberWithCommaString(cost));
    const auto rift = ReadyRift();
    const int energy = rift ? int(rift->UserRiftPEnergy()) : 0;
    // Holds how much energy is missing, to be paid with one crystal per point. A cost of 30 with
    // 20 energy gives 10; with 30 or more energy, or no cost at all, it is 0. Without a ready rift
    // the energy counts as 0.
    m_iReplaceNeedUseCrystalAmount = cost != 0 && cost > energy ? cost - energy : 0;
}

void UIPanelDimRiftLobby::UpdateDeckKestrelRiftInit()
{
    // Frames only add up their time until the delay is reached; after that the models are asked.
    if (m_fElpasedRiftDeckRefreshTime < DailyCheckDelay) {
        m_fElpasedRiftDeckRefreshTime += Time::deltaTime();
        return;
    }
    for (const auto& model : m_arCompUserDeck) {
        // One model reporting its daily reset is enough, since RefreshStartButton goes over the
        // whole team again.
        if (model && model->CheckDailyRiftInit()) {
            RefreshStartButton();
            return;
        }
    }
}

// ---- The opponent ----

void UIPanelDimRiftLobby::OnChangedEnemyList()
{
    if (const auto rift = ReadyRift())
        RefreshEnemyDeck(rift->GetSelectedEnemyDeckInfo());
}

void UIPanelDimRiftLobby::OnChangedSelectedEnemyNo(int iEnemyNo)
{
    // Uses the number that the observer delivers, whereas a changed list is drawn from the
    // manager's own selection.
    if (const auto rift = ReadyRift())
        RefreshEnemyDeck(rift->GetEnemyDeckInfo(iEnemyNo));
}

void UIPanelDimRiftLobby::RefreshEnemyDeck(const Ref<DimRiftDeckInfo>& snapshot)
{
    if (!snapshot) {
        ShowUnavailableEnemy();
        return;
    }
    // Bounded by both counts, because the recorded team and the places on screen need not have the
    // same length. An entry can also be null or have an id without a table row, so both are
    // checked before use.
    for (int i = 0; i < m_arCompEnemyDeck.Count() && i < snapshot->KestrelInfoList.Count(); ++i) {
        const auto& hero = snapshot->KestrelInfoList[i];
        if (const auto row = hero ? KestrelData::GetTableData(hero->Id) : nullptr)
            m_arCompEnemyDeck[i]->InitKestrel(row, false);
    }
    m_txtEnemyName->playerName(StringData::FormatRiftEnemyName(snapshot->Nickname.value_or("")));
    m_txtEnemyCombatPower->text(StringData::FormatNumberWithCommaString(snapshot->CombatPower));

    const auto rift = ReadyRift();
    // An opponent can be drawn before InitDimRiftLobby has stored the stage, so the row is then
    // looked up by the rift's stage number. If there is still no stage or no rift, the gain shows
    // as "+0".
    const auto stage = m_stageData ? m_stageData : DimRiftStageData::GetTableData(rift ? int(rift->RiftStageNo()) : 0);
    const int earned =
        stage && rift ? stage->GetEarnDEnergy(snapshot->CombatPower, rift->NormalWinCount(), rift->PromotionWinCount())
                      : 0;
    m_txtEarnRiftEnergy->text("+" + StringData::FormatNumberWithCommaString(earned));
    // Mended: before an opponent, or beside one that cannot be read, the energy's word stood without its figure.
    m_objEarnRiftEnergy->SetActive(true);
}

void UIPanelDimRiftLobby::ShowUnavailableEnemy()
{
    // Mended: a place of the offer whose recorded team could not be read went on showing the team before it, whose
    // battle the start then refused without a word. Before any offer there is nothing to tell.
    const auto rift = ReadyRift();
    if (!rift || rift->listEnemies().IsEmpty())
        return;
    // A null row stands for no hero, so no place goes on showing a member of the previous
    // opponent.
    for (const auto& model : m_arCompEnemyDeck)
        model->InitKestrel(nullptr, false);
    m_txtEnemyName->text(StringData::GetLocalizedString("STRING_RIFT_ENEMY_UNAVAILABLE"));
    m_txtEnemyCombatPower->text("");
    m_txtEarnRiftEnergy->text("");
    // Hidden together with its figure; RefreshEnemyDeck turns it on again for the next opponent
    // that can be read.
    m_objEarnRiftEnergy->SetActive(false);
}

void UIPanelDimRiftLobby::OnClickPrevEnemy()
{
    if (const auto rift = ReadyRift()) {
        const int previous = rift->SelectedEnemyNo() - 1;
        // Wraps below the first: with three opponents, going back from 0 selects 2. Setting the
        // value is enough, as OnChangedSelectedEnemyNo observes it and redraws the opponent.
        rift->SelectedEnemyNo().Value(previous < 0 ? EnemyCount - 1 : previous);
    }
}

void UIPanelDimRiftLobby::OnClickNextEnemy()
{
    if (const auto rift = ReadyRift()) {
        const int next = rift->SelectedEnemyNo() + 1;
        // Wraps past the last: with three opponents, going on from 2 selects 0.
        rift->SelectedEnemyNo().Value(next > EnemyCount - 1 ? 0 : next);
    }
}

// ---- The way on ----

void UIPanelDimRiftLobby::OnClickTeamSet()
{
    Places::OpenRiftTeamSet();
}

void UIPanelDimRiftLobby::OnClickShowInfo()
{
    if (!ReadyRift())
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupDimRiftInfo>(WindowNames::DIM_RIFT_REWARD_INFO_POPUP_NAME))
        popup->InitRiftInfo();
}

void UIPanelDimRiftLobby::OnClickStartBattle()
{
    if (!ReadyRift())
        return;
    // With no energy missing there is nothing to ask, so the battle starts without the question
    // about crystals.
    if (m_iReplaceNeedUseCrystalAmount < 1) {
        ConfirmStartBattle();
        return;
    }
    // The one figure fills both places in the text, because the missing energy and its price in
    // crystals are equal.
    const std::string amount = StringData::FormatNumberWithCommaString(m_iReplaceNeedUseCrystalAmount);
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_RIFT_NOT_ENOUGH_ENERGY", amount, amount)),
        {this, &UIPanelDimRiftLobby::OnPayAndStart});
}

void UIPanelDimRiftLobby::OnPayAndStart()
{
    // The balance is compared when the player agrees, not when the question opens, so a change in
    // between counts. No crystals are deducted here; this only decides whether the request may go
    // out.
    if (UserManager::UserCrystal() < m_iReplaceNeedUseCrystalAmount)
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::CRYSTAL);
    else
        ConfirmStartBattle();
}

void UIPanelDimRiftLobby::ConfirmStartBattle()
{
    // A press while input is blocked is dropped without a message, and no request is sent.
    if (!EventSystemManager::Instance()->IsAllowInput())
        return;
    const auto rift = ReadyRift();
    const Ref<DimRiftDeck> deck = DimRiftDeck::GetDeck();
    // The opponent is null when the rift is, so the test below also covers the later use of the
    // rift.
    const Ref<DimRiftDeckInfo> enemy = rift ? rift->GetSelectedEnemyDeckInfo() : nullptr;
    if (!deck || !enemy)
        return;
    // Either conversion can come back empty, and both results are dereferenced in the request, so
    // both are checked before anything is sent.
    const auto mine = DimRiftDeckInfo::RiftMyDeckInfoToServer(deck);
    const auto theirs = DimRiftDeckInfo::RiftDeckInfoToServer(enemy);
    if (!mine || !theirs)
        return;
    OrvexRPGNetwork::Instance()->SEND_P_DIM_RIFT_START_REQ(UserManager::UserNo(), rift->CurrRiftNo(), deck, *mine,
                                                           *theirs);
}

void UIPanelDimRiftLobby::ShowKestrelModel(bool bShow)
{
    for (const auto& model : m_arCompUserDeck)
        model->ShowModel(bShow);
    for (const auto& model : m_arCompEnemyDeck)
        model->ShowModel(bShow);
}

void UIPanelDimRiftLobby::ShowWorldSpaceObject(bool bActive)
{
    for (const auto& item : m_arWorldSpaceObjects) {
        // Only the depth changes; the objects keep their place across the screen. They are moved
        // to the world space depth with focus and back to 0 without it.
        if (item)
            item->localPosition(item->localPosition().WithZ(bActive ? WorldSpaceDepth : 0.0f));
    }
    // Losing focus can coincide with the panel being hidden. In that case the objects are still
    // moved, but no routine is started and the canvas mode is left as it is.
    if (activeInHierarchy())
        StartRoutine(CoSwitchCanvasRenderMode(bActive));
}

Routine UIPanelDimRiftLobby::CoSwitchCanvasRenderMode(bool bActive)
{
    // Only the switch to world mode waits for the frame to end; the return to camera mode happens
    // as soon as the routine runs.
    if (bActive)
        co_await EndOfFrame();
    HubServices::SwitchCanvasMode(bActive ? CanvasMode::World : CanvasMode::Camera);
    co_await EndOfFrame();
}

// ---- The result ----

void UIPanelDimRiftResult::InitDimRiftResult(const P_DIM_RIFT_END_ACK& ack)
{
    SetActive(true);
    // Puts the base speed back to normal for the result. The value has to be set before
    // ApplyGameSpeed, which puts it into effect.
    EngineManager::baseTimeScale.Value(1.0f);
    EngineManager::ApplyGameSpeed();
    const bool isWin = ack.IsWin();
    (isWin ? m_compLoseResult : m_compWinResult)->SetActive(false);
    // The track follows the outcome, as does the body chosen below; the body for the other outcome
    // has already been hidden in case an earlier result left it on.
    SoundManager::Instance()->ChangeBGM(isWin ? BgmWin : BgmLose, MusicChangeSeconds, true);
    const Handle<UIDimRiftResult>& body = isWin ? m_compWinResult : m_compLoseResult;
    // The body is made active before it is filled, so its setup runs on an active object.
    body->SetActive(true);
    body->InitDimRiftResult(ack);
}

void UIPanelDimRiftResult::OnClickContinue()
{
    // With the hub already live, hiding the result is enough to uncover it. Otherwise the start
    // mode is set before leaving the arena, so that it is in place by the time the hub comes up.
    if (HubServices::IsLive()) {
        SetActive(false);
        return;
    }
    HubServices::startMode(START_MODE::DIM_RIFT);
    ArenaScene::ExitArena();
}

} // namespace orvex
