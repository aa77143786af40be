/*
 * Declares the popup that plays a chest draw, together with the cards it deals. The popup keeps
 * the state of the whole draw, meaning its type, its progress flags and the number of flips, while
 * each card keeps only its own reward and how far it has turned. Cards report back through the two
 * callbacks handed to InitItem. A draw ends in one of two nested result panels or in the list of
 * cards, and code outside reads its progress through const accessors.
 */
#pragma once

#include "platform/runtime/Vector.h"
#include "platform/scene/Routine.h"
#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ActorObject;
class Animator;
class AudioSource;
class Button;
class Character;
class Label;
class UICharacterRarity;
class UIGridRoot;
class UIItemIcon;
class UIPriceListData;
class UIRewardIcon;

/// One face-down card of a ten-draw: an item, a normal hero or a rare hero face, turned by its own animator.
class UIPopupChestItem final : public Component {
public:
    using EventOnFlip = Callback<void(const S_GACHA_REWARD& sReward)>;
    using EventOnOpenKestrelResult = Callback<void()>;

    static void Describe(Type<UIPopupChestItem>& type);

    // The callback types match UIPopupChest::OnFlipCard and UIPopupChest::OnOpenKestrelResult, so
    // a card can report to the popup without knowing its class. Changing a signature on one side
    // means changing it on the other.
    void InitItem(const S_GACHA_REWARD& sReward, EventOnFlip onFlip, EventOnOpenKestrelResult onOpenKestrelResult);
    void OnClickItem();
    // Takes precedence over IsTurning: once m_bIsFlipped is true, IsTurning answers false whatever
    // m_bIsTurning still holds. A card is therefore idle, turning or flipped, and never two of
    // these at once to a caller.
    bool IsFlipped() const { return m_bIsFlipped; }
    /// Tapped, and not yet turned.
    bool IsTurning() const { return m_bIsTurning && !m_bIsFlipped; }
    void SetInteractable(bool bInteractable);
    void HideEffects();
    void HideLightImage();
    // Gives a reference into the card, not a copy. A caller that needs the reward after the card
    // is gone must copy it first.
    const S_GACHA_REWARD& reward() const { return m_sReward; }
    bool isKestrel() const { return m_bIsKestrel; }

    // Public and writable, unlike the rest of the card's state, so code outside the card can set
    // it without a method.
    bool m_bIsOwnKestrel = false;

private:
    void _InitKestrelCard();
    void _ShowKestrelCardEffect();
    Routine CheckItemCardFlipped();
    Routine CheckKestrelCardFlipped();
    Routine _SendOnFlipCard();
    bool IsRare() const;

    // The card carries three faces side by side: item, hero and rare hero. Each has its own
    // animator, icon, flipped node, effect node and opening sound, and the two hero faces add a
    // rarity display. A change to one face usually needs the same change in the others.
    Handle<Node> m_objCard;
    Handle<Node> m_objLightImage;
    Handle<Node> m_objStarFx;
    Handle<Animator> m_objItem;
    Handle<UIItemIcon> m_compItem;
    Handle<Node> m_objFlippedItem;
    Handle<Node> m_objFxItem;
    Handle<AudioSource> m_compItemOpenSound;
    Handle<Animator> m_objKestrel;
    Handle<UIItemIcon> m_compKestrel;
    Handle<UICharacterRarity> m_uiKestrelRarity;
    Handle<Node> m_objFlippedKestrel;
    Handle<Node> m_objFxKestrel;
    Handle<AudioSource> m_compKestrelOpenSound;
    Handle<Animator> m_objRareKestrel;
    Handle<UIItemIcon> m_compRareKestrel;
    Handle<UICharacterRarity> m_uiRareKestrelRarity;
    Handle<Node> m_objFlippedRareKestrel;
    Handle<Node> m_objFxRareKestrel;
    Handle<AudioSource> m_compRareKestrelOpenSound;

    // Both start false, so a card that nobody has tapped is neither turning nor flipped.
    bool m_bIsFlipped = false;
    bool m_bIsTurning = false;
    bool m_bIsKestrel = false;
    int m_iKestrelEvolution = 0;
    S_GACHA_REWARD m_sReward;
    // Ordinary members in spite of the s_ prefix: every card holds its own pair, so setting one
    // card's callbacks leaves the other cards alone.
    EventOnFlip s_OnFlipCard;
    EventOnOpenKestrelResult s_OnOpenKestrelResult;
};

/// The result of a chest draw: the chest is tapped open, then one result is shown, or ten cards are dealt and turned
/// one by one or all at once. The music is lowered while the chest plays.
class UIPopupChest final : public UIPopupWindowBase {
public:
    ENUM(GACHA_TYPE, NONE, GACHA1, GACHA10);

    static constexpr auto ChestModelPath = "010_Bundles/UI/Lobby/Reader.prefab";
    static constexpr int TenDrawCount = 10;

    /// The hero result panel.
    struct ChestResultKestrel {
        // The panel is a plain struct held by value in m_ResultKestrel, so it lives exactly as
        // long as the popup and has its own Describe to reflect its fields.
        static void Describe(Type<ChestResultKestrel>& type);

        void InitKestrel(const S_GACHA_REWARD& sReward);
        // Takes the id, evolution and ownership as plain values, so the panel can be filled
        // without a whole S_GACHA_REWARD.
        void _InitKestrel(int iKestrelId, int iEvolution, bool bHasKestrel);
        void SetKestrelModel(const Ref<Character>& kestrel);
        void SetCostInfo(int iGachaId);

        Handle<Node> m_transKestrelRoot;
        Handle<Label> m_txtKestrelName;
        Handle<Label> m_txtTip;
        // Starts at 1, the scale that leaves a model at its own size.
        float m_fKestrelScale = 1;
        Vector3 m_vKestrelPosition;
        Vector3 m_vKestrelRotation;
        Handle<UIPriceListData> m_compPrice;
        Handle<UICharacterRarity> m_uiRarity;
        Ref<Character> m_Kestrel;
        Handle<ActorObject> m_KestrelActorObject;
        int m_iRewardCount = 0;
    };

    /// The item result panel of a single draw.
    struct ChestResultItem {
        static void Describe(Type<ChestResultItem>& type);

        void InitItem(const S_GACHA_REWARD& sReward);
        void SetCostInfo(int iGachaId);

        Handle<UIRewardIcon> m_compIcon;
        Handle<UIPriceListData> m_compPrice;
        Handle<Label> m_txtName;
        Handle<Label> m_txtAmount;
        int iItemID = 0;
        int iAmount = 0;
    };

    static void Describe(Type<UIPopupChest>& type);

    // The rewards and the gacha id arrive together, and the private steps split by draw size:
    // _Init_Gacha_1 takes a single reward, _Init_Gacha_10 the whole list.
    void InitGachaResult(const List<S_GACHA_REWARD>& listRewards, int iGachaId);
    void OnClickChestObject();
    void OnClickFlipAllCards();
    void OnClickCloseKestrelResult();
    // Both ways out, the close button and the escape event, are overridden here, so a rule about
    // when the popup may close has to hold in both.
    void OnClickClose() override;
    void OnEventEscape() override;
    void OnClickAgain();
    void OnClickShopVari();
    void OnClickConfirmShopVari();
    void OnClickGoldChest() {}
    void OnClickGoldChest10() {}
    void OnClickCrystalChest() {}
    void OnClickCrystalChest10() {}
    void OnClickConfirmGoldChest() {}
    void OnClickConfirmGoldChest10() {}
    void OnClickConfirmCrystalChest() {}
    void OnClickConfirmCrystalChest10() {}
    // Receivers for the card callbacks. The reward comes along with a flip, while the request to
    // open the hero result carries no data.
    void OnFlipCard(const S_GACHA_REWARD& sReward);
    void OnOpenKestrelResult();

    void ClearChest();

    GACHA_TYPE gachaType() const { return m_eGachaType; }
    int gachaId() const { return m_iGachaId; }
    int flipCount() const { return m_iFlipCount; }
    bool isChestClicked() const { return m_bIsChestClick; }
    bool isChestOpened() const { return m_bIsChestOpened; }
    bool isFinished() const { return m_bIsFinishGacha; }
    bool isFlippingAll() const { return m_bIsFlipAllCard; }
    const std::string& trigger() const { return m_szTrigger; }
    // The list itself cannot be changed through this reference, but its handles are not const: a
    // caller can still act on the cards they lead to.
    const List<Handle<UIPopupChestItem>>& cards() const { return m_lstChestItems; }
    const ChestResultKestrel& kestrelResult() const { return m_ResultKestrel; }
    const ChestResultItem& itemResult() const { return m_ResultItem; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    void _SetChestOpenEffect(const List<S_GACHA_REWARD>& listRewards);
    void _Init_Gacha_1(const S_GACHA_REWARD& sReward);
    void _Init_Gacha_10(const List<S_GACHA_REWARD>& listRewards);
    void _SetBGMVolumeLow();
    void _SetBGMVolumeHigh();
    void _ShowChestObject();
    void _SetResultItem(const S_GACHA_REWARD& sReward);
    void _SetResultKestrel(const S_GACHA_REWARD& sReward);
    void _HideCardEffect();
    void _SetAllCardsInteractable(bool bInteractable);
    void _CheckChestOpenFinished();
    void _Check10GachaFinish();
    void FinishGacha();
    void _CheckChestOpenAnimation();
    // These return a Routine, so dealing and turning can stretch over several frames. Other
    // handlers may run in between, which makes the flags below the shared record of how far the
    // draw has come.
    Routine ShowAllCards();
    Routine FlipAllCards();
    Routine WaitCardFlip();

    // NONE until a draw is set up, which tells an unused popup from one showing a single or a
    // ten-draw.
    GACHA_TYPE m_eGachaType = GACHA_TYPE::NONE;
    Handle<Node> m_objChestRoot;
    Handle<Button> m_btnChest;
    Handle<ActorObject> m_ChestActorObject;
    float m_fChestObjectScale = 1;
    Vector3 m_vChestObjectPosition;
    ChestResultKestrel m_ResultKestrel;
    Handle<Node> m_objResultKestrel;
    Handle<Node> m_objResultItem;
    Handle<Node> m_objTapGuide;
    /// The hero panel buys again in a single draw and goes back to the cards in a ten-draw.
    Handle<Node> m_objKestrelAgain;
    Handle<Node> m_objCloseKestrelResult;
    Handle<Animator> m_Animator;
    std::string m_szTrigger;
    std::string m_szShowKestrelResult;
    std::string m_szShowRareKestrelResult;
    std::string m_szOpenItemChest;
    std::string m_szOpenKestrelChest;
    std::string m_szOpenKestrelRareChest;
    // Separate flags and not one state value, so several can be true together, for example an
    // opened chest whose cards are all being flipped. All start false.
    bool m_bIsChestOpened = false;
    bool m_bIsChestClick = false;
    bool m_bIsCardShow = false;
    bool m_bIsFinishGacha = false;
    bool m_bIsFlipAllCard = false;
    // Starts at -1 so that having no draw yet cannot be mistaken for gacha id 0.
    int m_iGachaId = -1;
    ChestResultItem m_ResultItem;
    List<Handle<UIPopupChestItem>> m_lstChestItems;
    Handle<UIGridRoot> m_gridItemRoot;
    Handle<UIPriceListData> m_compPrice;
    Handle<Node> m_objOpenAllButton;
    Handle<Node> m_objAfterAllOpen;
    Handle<AudioSource> m_compAfterAllOpenSound;
    // Starts true, unlike the other flags, so that the first card is not held back by a flip that
    // never happened.
    bool m_bCanFlipNextCard = true;
    int m_iFlipCount = 0;
    // Starts at 1, so a restore from this field before any volume was stored gives 1 and not
    // silence.
    float fPrevBGMVolume = 1;
    bool m_bIsSingleKestrel = false;
    /// Whether the music is lowered now, so that a close restores it once.
    bool m_bIsBGMLowered = false;
};

} // namespace orvex
