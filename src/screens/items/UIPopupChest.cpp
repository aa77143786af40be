/*
 * Stages a draw whose rewards are already known: a chest waits for a tap, its opening plays, and
 * then one result panel or ten face-down cards appear. InitGachaResult resets and prepares
 * everything from the reward list; from there OnUpdate moves the popup on by watching the animator
 * state and the flags that ClearChest resets. Cards report through two callbacks, one at the tap
 * of a hero card and one after a turn. The ten-card draw ends when the flip count reaches ten and
 * no flip-all is running. The music stays lowered until the draw finishes or the popup is
 * disabled.
 */
#include "screens/items/UIPopupChest.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorObject.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/shops/ShopData.h"
#include "ui/UIGridRoot.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UICharacterRarity.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(UIPopupChestItem, Component)
{
    FIELDS(m_objCard, m_objLightImage, m_objStarFx, m_objItem, m_compItem, m_objFlippedItem, m_objFxItem,
           m_compItemOpenSound, m_objKestrel, m_compKestrel, m_uiKestrelRarity, m_objFlippedKestrel, m_objFxKestrel,
           m_compKestrelOpenSound, m_objRareKestrel, m_compRareKestrel, m_uiRareKestrelRarity, m_objFlippedRareKestrel,
           m_objFxRareKestrel, m_compRareKestrelOpenSound);
    METHODS(OnClickItem);
}

REFLECT(UIPopupChest::ChestResultKestrel)
{
    FIELDS(m_transKestrelRoot, m_txtKestrelName, m_txtTip, m_fKestrelScale, m_vKestrelPosition, m_vKestrelRotation,
           m_compPrice, m_uiRarity);
}

REFLECT(UIPopupChest::ChestResultItem)
{
    FIELDS(m_compIcon, m_compPrice, m_txtName, m_txtAmount);
}

REFLECT(UIPopupChest, UIPopupWindowBase)
{
    FIELDS(m_objChestRoot, m_btnChest, m_fChestObjectScale, m_vChestObjectPosition, m_ResultKestrel, m_objResultKestrel,
           m_objResultItem, m_objTapGuide, m_objKestrelAgain, m_objCloseKestrelResult, m_Animator,
           m_szShowKestrelResult, m_szShowRareKestrelResult, m_szOpenItemChest, m_szOpenKestrelChest,
           m_szOpenKestrelRareChest, m_ResultItem, m_gridItemRoot, m_compPrice, m_objOpenAllButton, m_objAfterAllOpen,
           m_compAfterAllOpenSound);
    METHODS(OnClickChestObject, OnClickFlipAllCards, OnClickCloseKestrelResult, OnClickClose, OnClickAgain,
            OnClickGoldChest, OnClickGoldChest10, OnClickCrystalChest, OnClickCrystalChest10, OnClickConfirmGoldChest,
            OnClickConfirmGoldChest10, OnClickConfirmCrystalChest, OnClickConfirmCrystalChest10);
}

namespace {

constexpr float BgmFadeSeconds = 0.5f;
constexpr float LoweredBgmShare = 0.75f;
constexpr float DealInterval = 0.05f;
constexpr float DealEffectSeconds = 1;
constexpr float FlipPollInterval = 0.01f;
constexpr float FlipReportDelay = 0.05f;
// The lowest evolution that counts as rare: 4 takes the rare card face and chest opening, 3 does
// not.
constexpr int RareStars = 4;
constexpr auto StateWaiting = "Wait";
/// Every opening ends in this state.
constexpr auto StateOpened = "Opened";

/// A hero, or the pieces of a hero already owned.
bool IsKestrelResult(const S_GACHA_REWARD& reward)
{
    // Pieces arrive as RW_ITEM with the hero's id in OriginalKestrelId, so the type alone cannot
    // tell them from a plain item, where that id is 0.
    return ERewardType(reward.RewardType()) != ERewardType::RW_ITEM || reward.OriginalKestrelId() != 0;
}

bool IsRareKestrelResult(const S_GACHA_REWARD& reward)
{
    return IsKestrelResult(reward) && reward.RewardEvolution() >= RareStars;
}

void SetActiveIf(const Handle<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void EnableIf(const Handle<Component>& component, bool enabled)
{
    if (component)
        component->enabled(enabled);
}

/// A pooled model placed on the UI layer below a root, waiting.
Handle<ActorObject> PlaceModel(std::string_view path, const Handle<Node>& root, Vector3 position, float scale,
                               Vector3 rotation = {})
{
    const auto model = Cast<ActorObject>(ObjectPoolManager::PopInstance(path));
    if (!model)
        return nullptr;
    model->SetLayer(Vorn5DataManager::LAYER_UI);
    model->SetAniSpeed(1);
    const Handle<Node> node = model->node();
    // The parent comes first because position, scale and angles are local to it; setting all three
    // replaces whatever the pooled model carried before.
    node->SetParent(root, false);
    node->localPosition(position);
    node->localScale({scale, scale, scale});
    node->localEulerAngles(rotation);
    node->SetActive(true);
    model->PlayAction(ActorController::ACTION::WAIT);
    return model;
}

void ReturnModel(Handle<ActorObject>& model)
{
    // The handle is emptied as the model goes back, so a second call finds nothing and cannot push
    // the same model twice.
    if (model)
        ObjectPoolManager::PushInstance(std::exchange(model, nullptr));
}

} // namespace

// ---- One card ----

bool UIPopupChestItem::IsRare() const
{
    return m_iKestrelEvolution >= RareStars;
}

// Prepares the card for a new reward: flags back to untouched, the three faces off, then the one
// that fits on with its animator disabled, so it lies still until OnClickItem enables it. Hero
// cards leave the face to _InitKestrelCard.
void UIPopupChestItem::InitItem(const S_GACHA_REWARD& sReward, EventOnFlip onFlip,
                                EventOnOpenKestrelResult onOpenKestrelResult)
{
    m_sReward = sReward;
    m_bIsFlipped = false;
    m_bIsTurning = false;
    m_bIsOwnKestrel = sReward.OriginalKestrelId() != 0;
    m_bIsKestrel = IsKestrelResult(sReward);
    m_objItem->node()->SetActive(false);
    m_objKestrel->node()->SetActive(false);
    m_objRareKestrel->node()->SetActive(false);
    if (m_bIsKestrel) {
        _InitKestrelCard();
    } else {
        m_objItem->node()->SetActive(true);
        m_objItem->enabled(false);
        m_objFlippedItem->SetActive(false);
        m_compItem->InitReward(sReward);
        m_compItem->ShowNewMark(UserManager::IsItemNeedKestrelExist(sReward.RewardId()));
    }
    s_OnFlipCard = std::move(onFlip);
    s_OnOpenKestrelResult = std::move(onOpenKestrelResult);
    SetActiveIf(m_objLightImage, true);
    SetActiveIf(m_objStarFx, true);
    SetInteractable(true);
}

void UIPopupChestItem::_InitKestrelCard()
{
    // IsRare reads this value, so it has to be stored before the face is chosen.
    m_iKestrelEvolution = m_sReward.RewardEvolution();
    const bool rare = IsRare();
    const Handle<Animator>& face = rare ? m_objRareKestrel : m_objKestrel;
    face->node()->SetActive(true);
    face->enabled(false);
    (rare ? m_objFlippedRareKestrel : m_objFlippedKestrel)->SetActive(false);
    (rare ? m_compRareKestrel : m_compKestrel)->InitReward(m_sReward);
    (rare ? m_uiRareKestrelRarity : m_uiKestrelRarity)->InitCharacter(m_iKestrelEvolution);
}

void UIPopupChestItem::_ShowKestrelCardEffect()
{
    (IsRare() ? m_objRareKestrel : m_objKestrel)->enabled(true);
}

void UIPopupChestItem::SetInteractable(bool bInteractable)
{
    if (const auto button = m_objCard->GetComponent<Button>())
        button->interactable(bInteractable);
}

void UIPopupChestItem::HideEffects()
{
    SetActiveIf(m_objLightImage, false);
    SetActiveIf(m_objStarFx, false);
}

void UIPopupChestItem::HideLightImage()
{
    SetActiveIf(m_objLightImage, false);
}

void UIPopupChestItem::OnClickItem()
{
    // A card still turning counted twice when flip-all tapped it again, ending the draw with a card face down.
    if (m_bIsFlipped || m_bIsTurning)
        return;
    // Set before the routines start; m_bIsFlipped follows only once the animation has shown the
    // face, and until then this flag alone keeps a second tap out.
    m_bIsTurning = true;
    if (!m_bIsKestrel) {
        m_objItem->enabled(true);
        EnableIf(m_compItemOpenSound, true);
        // An item card starts its report along with the turn, so it is counted about 0.05 s after
        // the tap. A hero card reports only after its face has shown, since
        // CheckKestrelCardFlipped starts that routine.
        StartRoutine(CheckItemCardFlipped());
        StartRoutine(_SendOnFlipCard());
    } else {
        _ShowKestrelCardEffect();
        EnableIf(IsRare() ? m_compRareKestrelOpenSound : m_compKestrelOpenSound, true);
        StartRoutine(CheckKestrelCardFlipped());
        // Called at the tap, not at the flip, so that the popup locks the other cards before the
        // hero's result can open.
        if (s_OnOpenKestrelResult)
            s_OnOpenKestrelResult();
    }
    SetInteractable(false);
}

// Watches for the animation to activate the flipped face. The pass that sees it stops the animator
// and the effect; the next pass, at least 0.01 s later, turns the sound component off and ends.
Routine UIPopupChestItem::CheckItemCardFlipped()
{
    while (true) {
        if (m_bIsFlipped) {
            EnableIf(m_compItemOpenSound, false);
            co_return;
        }
        if (m_objFlippedItem->activeInHierarchy()) {
            m_bIsFlipped = true;
            m_objItem->enabled(false);
            SetActiveIf(m_objFxItem, false);
        }
        co_await Seconds(FlipPollInterval);
    }
}

// The same two-pass watch as for items, with the parts picked by rarity, but the last pass also
// starts the report, so the result panel cannot cover a card still turning.
Routine UIPopupChestItem::CheckKestrelCardFlipped()
{
    const bool rare = IsRare();
    const Handle<Animator>& face = rare ? m_objRareKestrel : m_objKestrel;
    while (true) {
        if (m_bIsFlipped) {
            EnableIf(rare ? m_compRareKestrelOpenSound : m_compKestrelOpenSound, false);
            StartRoutine(_SendOnFlipCard());
            co_return;
        }
        if ((rare ? m_objFlippedRareKestrel : m_objFlippedKestrel)->activeInHierarchy()) {
            m_bIsFlipped = true;
            face->enabled(false);
            SetActiveIf(rare ? m_objFxRareKestrel : m_objFxKestrel, false);
        }
        co_await Seconds(FlipPollInterval);
    }
}

Routine UIPopupChestItem::_SendOnFlipCard()
{
    // The delay keeps the report out of OnClickItem's own call: FlipAllCards clears
    // m_bCanFlipNextCard right after that call, and a report arriving earlier would have its true
    // overwritten, leaving the wait without end.
    co_await Seconds(FlipReportDelay);
    if (s_OnFlipCard)
        s_OnFlipCard(m_sReward);
}

// ---- The result panels ----

void UIPopupChest::ChestResultItem::InitItem(const S_GACHA_REWARD& sReward)
{
    m_compIcon->InitReward(sReward, true);
    iItemID = sReward.RewardId();
    iAmount = sReward.RewardCount();
    if (const auto item = ItemData::GetTableData(iItemID)) {
        m_txtName->text(StringData::GetLocalizedString(item->m_szName));
        m_txtAmount->text(Format("x{0:N0}", iAmount));
    }
}

void UIPopupChest::ChestResultItem::SetCostInfo(int iGachaId)
{
    if (const auto shop = ShopData::GetTableData(iGachaId))
        m_compPrice->InitPriceList(shop->m_iPriceListID, 0, 1);
}

void UIPopupChest::ChestResultKestrel::InitKestrel(const S_GACHA_REWARD& sReward)
{
    switch (ERewardType(sReward.RewardType())) {
    case ERewardType::RW_KESTREL:
        _InitKestrel(sReward.RewardId(), sReward.RewardEvolution(), false);
        m_iRewardCount = 1;
        break;
    case ERewardType::RW_ITEM:
        // The count goes in first because _InitKestrel prints it in the piece message; for a new
        // hero that message is hidden.
        m_iRewardCount = sReward.RewardCount();
        _InitKestrel(sReward.OriginalKestrelId(), sReward.RewardEvolution(), true);
        break;
    default: break;
    }
}

void UIPopupChest::ChestResultKestrel::_InitKestrel(int iKestrelId, int iEvolution, bool bHasKestrel)
{
    // The reply has added a new hero to the player already; without one the panel stays as it was.
    m_Kestrel = UserManager::GetCharacterID(iKestrelId);
    if (!m_Kestrel)
        return;
    SetKestrelModel(m_Kestrel);
    m_uiRarity->InitCharacter(iEvolution);
    const auto hero = KestrelData::GetTableData(iKestrelId);
    const std::string name = hero ? StringData::GetLocalizedString(hero->m_szName) : std::string();
    if (bHasKestrel) {
        m_txtTip->text(
            StringData::FormatLocalizedString("STRING_CODE_GACHA_KESTREL_REWARD_DESC", name, m_iRewardCount));
        m_txtTip->node()->SetActive(true);
    } else {
        m_txtTip->node()->SetActive(false);
    }
    m_txtKestrelName->text(name);
}

void UIPopupChest::ChestResultKestrel::SetKestrelModel(const Ref<Character>& kestrel)
{
    // The old model goes back before the checks, so a hero without character data leaves the stage
    // empty rather than showing the last one.
    ReturnModel(m_KestrelActorObject);
    if (!kestrel || !kestrel->characterData())
        return;
    m_KestrelActorObject = PlaceModel(kestrel->characterData()->m_szModelPath, m_transKestrelRoot, m_vKestrelPosition,
                                      m_fKestrelScale, m_vKestrelRotation);
}

void UIPopupChest::ChestResultKestrel::SetCostInfo(int iGachaId)
{
    if (const auto shop = ShopData::GetTableData(iGachaId))
        m_compPrice->InitPriceList(shop->m_iPriceListID, 0, 1);
}

// ---- Staging a draw ----

void UIPopupChest::InitGachaResult(const List<S_GACHA_REWARD>& listRewards, int iGachaId)
{
    // A draw passed without a positive id keeps the earlier one, which the price and OnClickAgain
    // then use.
    if (iGachaId > 0)
        m_iGachaId = iGachaId;
    // The order matters: ClearChest wipes the flags and cards that the init calls set, and
    // m_eGachaType must be set before _SetResultKestrel picks its trigger by it. A single draw
    // replaces the trigger chosen from the whole list; a ten-card draw keeps it until a hero card
    // has turned.
    ClearChest();
    _SetChestOpenEffect(listRewards);
    if (listRewards.Count() == 1) {
        m_eGachaType = GACHA_TYPE::GACHA1;
        _Init_Gacha_1(listRewards[0]);
    } else if (listRewards.Count() == TenDrawCount) {
        m_eGachaType = GACHA_TYPE::GACHA10;
        _Init_Gacha_10(listRewards);
    }
    _SetBGMVolumeLow();
    _ShowChestObject();
}

void UIPopupChest::ClearChest()
{
    // Routines stop before the card list is emptied, because ShowAllCards and FlipAllCards keep
    // walking that list across their waits.
    StopAllRoutines();
    m_iFlipCount = 0;
    m_bCanFlipNextCard = true;
    m_bIsFlipAllCard = false;
    m_bIsChestOpened = false;
    m_bIsChestClick = false;
    m_bIsCardShow = false;
    m_bIsFinishGacha = false;
    m_btnChest->interactable(true);
    m_objOpenAllButton->SetActive(false);
    m_objAfterAllOpen->SetActive(false);
    EnableIf(m_compAfterAllOpenSound, false);
    m_objResultItem->SetActive(false);
    m_objResultKestrel->SetActive(false);
    m_objTapGuide->SetActive(true);
    m_bIsSingleKestrel = false;
    if (m_Animator)
        m_Animator->Play(StateWaiting);
    // OnFlipCard hides the grid behind a hero result, and a close at that point would leave it
    // hidden for the next draw.
    m_gridItemRoot->node()->SetActive(true);
    m_gridItemRoot->ClearItems();
    m_lstChestItems.Clear();
}

void UIPopupChest::_SetChestOpenEffect(const List<S_GACHA_REWARD>& listRewards)
{
    bool anyRare = false;
    bool anyKestrel = false;
    for (const S_GACHA_REWARD& reward : listRewards) {
        anyRare = anyRare || IsRareKestrelResult(reward);
        anyKestrel = anyKestrel || IsKestrelResult(reward);
    }
    // The best reward decides for the whole chest: nine items and one hero of 3 stars give the
    // hero opening, while one hero of 4 stars among them gives the rare one.
    m_szTrigger = anyRare ? m_szOpenKestrelRareChest : anyKestrel ? m_szOpenKestrelChest : m_szOpenItemChest;
}

void UIPopupChest::_Init_Gacha_1(const S_GACHA_REWARD& sReward)
{
    m_objKestrelAgain->SetActive(true);
    m_objCloseKestrelResult->SetActive(false);
    if (!IsKestrelResult(sReward)) {
        _SetResultItem(sReward);
        return;
    }
    m_bIsSingleKestrel = true;
    _SetResultKestrel(sReward);
    if (m_ResultKestrel.m_compPrice)
        m_ResultKestrel.SetCostInfo(m_iGachaId);
}

void UIPopupChest::_SetResultItem(const S_GACHA_REWARD& sReward)
{
    m_ResultItem.InitItem(sReward);
    m_szTrigger = m_szOpenItemChest;
    if (m_ResultItem.m_compPrice)
        m_ResultItem.SetCostInfo(m_iGachaId);
}

void UIPopupChest::_SetResultKestrel(const S_GACHA_REWARD& sReward)
{
    m_ResultKestrel.InitKestrel(sReward);
    const bool rare = sReward.RewardEvolution() >= RareStars;
    // In a ten-card draw the chest is already open, so the trigger brings up the hero's result; in
    // a single draw the same choice by stars picks the chest's opening.
    if (m_eGachaType == GACHA_TYPE::GACHA10)
        m_szTrigger = rare ? m_szShowRareKestrelResult : m_szShowKestrelResult;
    else
        m_szTrigger = rare ? m_szOpenKestrelRareChest : m_szOpenKestrelChest;
}

void UIPopupChest::_Init_Gacha_10(const List<S_GACHA_REWARD>& listRewards)
{
    if (listRewards.IsEmpty())
        return;
    m_iFlipCount = 0;
    m_lstChestItems.Clear();
    m_objKestrelAgain->SetActive(false);
    m_objCloseKestrelResult->SetActive(true);
    for (const S_GACHA_REWARD& reward : listRewards) {
        const auto card = m_gridItemRoot->CreateItem<UIPopupChestItem>(true);
        if (!card)
            continue;
        card->InitItem(reward, {this, &UIPopupChest::OnFlipCard}, {this, &UIPopupChest::OnOpenKestrelResult});
        card->node()->SetActive(false);
        m_lstChestItems.Add(card);
    }
    if (const auto shop = ShopData::GetTableData(m_iGachaId))
        m_compPrice->InitPriceList(shop->m_iPriceListID, 0, 1);
}

void UIPopupChest::_SetBGMVolumeLow()
{
    const auto sound = SoundManager::Instance();
    if (!sound)
        return;
    // Lowered already: the volume to come back to stays the one from before the first draw.
    if (!m_bIsBGMLowered)
        fPrevBGMVolume = sound->volumeBGM();
    m_bIsBGMLowered = true;
    // From a volume of 0.8 this fades to 0.6. A second draw while still lowered aims at 0.6 again,
    // where a fresh reading would have given 0.45.
    sound->FadeBgmVolume(BgmFadeSeconds, fPrevBGMVolume * LoweredBgmShare);
}

void UIPopupChest::_SetBGMVolumeHigh()
{
    // FinishGacha and OnDisable both come here; the flag makes the second call do nothing, so a
    // volume changed in between is not overwritten.
    if (!m_bIsBGMLowered)
        return;
    m_bIsBGMLowered = false;
    if (const auto sound = SoundManager::Instance())
        sound->FadeBgmVolume(BgmFadeSeconds, fPrevBGMVolume);
}

void UIPopupChest::_ShowChestObject()
{
    ReturnModel(m_ChestActorObject);
    m_ChestActorObject = PlaceModel(ChestModelPath, m_objChestRoot, m_vChestObjectPosition, m_fChestObjectScale);
    if (m_ChestActorObject)
        m_objChestRoot->SetActive(true);
}

// ---- The chest ----

void UIPopupChest::OnClickChestObject()
{
    if (m_bIsChestClick)
        return;
    m_btnChest->interactable(false);
    m_bIsChestClick = true;
    m_objTapGuide->SetActive(false);
    if (m_ChestActorObject)
        m_ChestActorObject->PlayAttack(0);
    if (m_Animator)
        m_Animator->SetTrigger(m_szTrigger);
}

void UIPopupChest::_CheckChestOpenAnimation()
{
    // The tap is part of the test so that an Opened state left from the last draw cannot count as
    // the new chest's opening.
    if (m_bIsChestClick && !m_bIsChestOpened && m_Animator && m_Animator->GetCurrentState().IsName(StateOpened))
        m_bIsChestOpened = true;
}

void UIPopupChest::OnUpdate()
{
    _CheckChestOpenAnimation();
    _CheckChestOpenFinished();
    if (m_eGachaType == GACHA_TYPE::GACHA10 && !m_bIsFinishGacha)
        _Check10GachaFinish();
}

void UIPopupChest::_CheckChestOpenFinished()
{
    // m_bIsChestOpened stays true after the opening, so m_bIsCardShow is what keeps the deal from
    // starting again each frame.
    if (!m_bIsChestOpened || m_bIsFinishGacha || m_bIsCardShow)
        return;
    if (m_eGachaType == GACHA_TYPE::GACHA10) {
        m_bIsCardShow = true;
        StartRoutine(ShowAllCards());
        return;
    }
    if (m_eGachaType == GACHA_TYPE::GACHA1) {
        m_objResultItem->SetActive(!m_bIsSingleKestrel);
        m_objResultKestrel->SetActive(m_bIsSingleKestrel);
    }
    FinishGacha();
}

void UIPopupChest::FinishGacha()
{
    m_bIsFinishGacha = true;
    _SetBGMVolumeHigh();
    UIPopupQuestNotice::ResumeNotice();
}

Routine UIPopupChest::ShowAllCards()
{
    if (m_lstChestItems.IsEmpty())
        co_await NextFrame();
    m_objOpenAllButton->SetActive(true);
    // Ten cards take about 0.5 s at 0.05 s each, and each loses its light before the next appears;
    // the star effects go about 1 s after the last.
    for (const auto& card : m_lstChestItems) {
        card->node()->SetActive(true);
        co_await Seconds(DealInterval);
        card->HideLightImage();
    }
    co_await Seconds(DealEffectSeconds);
    _HideCardEffect();
}

void UIPopupChest::_HideCardEffect()
{
    for (const auto& card : m_lstChestItems)
        card->HideEffects();
}

void UIPopupChest::_SetAllCardsInteractable(bool bInteractable)
{
    for (const auto& card : m_lstChestItems) {
        // Turning and flipped cards are passed over, so unlocking the rest does not make a used
        // card tappable.
        if (!card->IsFlipped() && !card->IsTurning())
            card->SetInteractable(bInteractable);
    }
}

// ---- The cards ----

void UIPopupChest::OnOpenKestrelResult()
{
    _SetAllCardsInteractable(false);
}

void UIPopupChest::OnFlipCard(const S_GACHA_REWARD& sReward)
{
    // An item is counted here at once. A hero is counted in OnClickCloseKestrelResult instead, so
    // m_bCanFlipNextCard stays as it is and flip-all waits until the player closes the result.
    if (!IsKestrelResult(sReward)) {
        m_bCanFlipNextCard = true;
        ++m_iFlipCount;
        return;
    }
    _SetResultKestrel(sReward);
    m_objOpenAllButton->SetActive(false);
    m_gridItemRoot->node()->SetActive(false);
    m_objResultKestrel->SetActive(true);
    if (m_Animator)
        m_Animator->SetTrigger(m_szTrigger);
}

void UIPopupChest::OnClickCloseKestrelResult()
{
    if (!m_objResultKestrel)
        return;
    m_bCanFlipNextCard = true;
    m_gridItemRoot->node()->SetActive(true);
    m_objResultKestrel->SetActive(false);
    ++m_iFlipCount;
    // A close that brings the count to nine still returns the button for the last card; at ten
    // none is left. During flip-all the cards stay locked, because the routine turns them itself.
    if (!m_bIsFlipAllCard && m_iFlipCount <= TenDrawCount - 1) {
        m_objOpenAllButton->SetActive(true);
        _SetAllCardsInteractable(true);
    }
}

void UIPopupChest::OnClickFlipAllCards()
{
    if (m_bIsFlipAllCard || m_bIsFinishGacha || m_lstChestItems.IsEmpty())
        return;
    m_bIsFlipAllCard = true;
    _SetAllCardsInteractable(false);
    StartRoutine(FlipAllCards());
    m_objOpenAllButton->SetActive(false);
}

Routine UIPopupChest::FlipAllCards()
{
    if (m_lstChestItems.IsEmpty())
        co_await NextFrame();
    for (const auto& card : m_lstChestItems) {
        if (!card->IsFlipped() && !card->IsTurning()) {
            card->OnClickItem();
            // Cleared after the tap; the item's report, or the close of the hero's result, sets it
            // true and lets the loop go on.
            m_bCanFlipNextCard = false;
        }
        co_await WaitCardFlip();
    }
    // _Check10GachaFinish holds back while this is set, so the draw cannot finish before the loop
    // has.
    m_bIsFlipAllCard = false;
}

Routine UIPopupChest::WaitCardFlip()
{
    while (!m_bCanFlipNextCard)
        co_await Seconds(FlipPollInterval);
}

void UIPopupChest::_Check10GachaFinish()
{
    if (m_iFlipCount < TenDrawCount || m_bIsFlipAllCard)
        return;
    FinishGacha();
    m_objOpenAllButton->SetActive(false);
    m_objAfterAllOpen->SetActive(true);
    EnableIf(m_compAfterAllOpenSound, true);
}

// ---- Closing and buying again ----

void UIPopupChest::OnClickClose()
{
    ClearChest();
    UIPopupWindowBase::OnClickClose();
}

void UIPopupChest::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    // A close before the draw has finished once left the music lowered; every way out restores it.
    _SetBGMVolumeHigh();
}

void UIPopupChest::OnEventEscape()
{
    // Escape works only after the draw is finished, so it cannot close a chest half opened. The
    // call goes to UIFocusWindow directly, past UIPopupWindowBase.
    if (m_bIsChestOpened && m_bIsFinishGacha)
        UIFocusWindow::OnEventEscape();
}

void UIPopupChest::OnClickAgain()
{
    OnClickClose();
    // ClearChest leaves m_iGachaId alone, so the id is still there for the purchase after the
    // close.
    if (m_iGachaId >= 0)
        OnClickShopVari();
}

void UIPopupChest::OnClickShopVari()
{
    // The confirmation runs the purchase at once for a row that costs nothing or goes at the market's price.
    if (ShopData::GetTableData(m_iGachaId))
        CommonUI::OpenConfirmBuy(m_iGachaId, {this, &UIPopupChest::OnClickConfirmShopVari});
}

void UIPopupChest::OnClickConfirmShopVari()
{
    NetworkManager::RequestShopPick(m_iGachaId, false);
}

} // namespace orvex
