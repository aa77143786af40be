#pragma once

#include "foundation/GameConstants.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"

namespace orvex {

class AudioClip;
class Character;
class Image;
class KestrelData;
class Label;
class Slider;
class UIAsyncSprite;
class UICharacterRarity;
class UIPriceListData;

/// The hero card, for an owned hero, a friend's, or only a table row. Every part is optional.
class UIKestrelIcon final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using ENewKestrelBG = GameConstants::ENewKestrelBG;
    using EventOnClickIcon = Callback<void(int64_t lKestrelUID)>;
    using EventOnSelectKestrel = Event<int64_t>;

    static constexpr int MAX_NEW_COUNT = 9;

    static void Describe(Type<UIKestrelIcon>& type);

    /// Clears the card first, and with it the click callback.
    void InitKestrel(const Ref<Character>& charKestrel);
    /// Without health and badges of its own.
    void InitFriendKestrel(const Ref<Character>& charKestrel);
    /// A rarity of 0 is the one that the hero starts with. `iGrade` is the upgrade step.
    void InitKestrelData(const Ref<const KestrelData>& kestrelData, int iRarity = 0, int iGrade = 0);
    void ClearKestrel();

    int64_t IconKestrelID() const { return m_lKestrelUID; }
    int KestrelID() const { return m_iKestrelID; }
    bool IsSameKestrelData(const Ref<Character>& charKestrel) const { return m_charKestrel == charKestrel; }

    void SetLevel(int iLevel);
    /// The level's text size; 0 for the label's own.
    void levelTextSize(int value) { m_iLevelSize = value; }
    void SetLevelAndExp(const Ref<const Character>& charKestrel);
    /// What the hero could improve now.
    void SetNewCount(const Ref<const Character>& charKestrel);
    void SetNewCount(int iCount);
    void RefreshNewSign();
    /// The pieces held, against those for summoning the hero or for its next step.
    void SetPieceInfo(const Ref<const KestrelData>& kestrelData, bool bHasKestrel);
    void SetPushRewardCount(int iCount);
    void SetSkillIcon();
    void SetDead(bool bDead);
    void SetDisable(bool bDisable);
    void HideRiftBotInfo() { HideGrowth(); }
    void HideEventDungeon() { HideGrowth(); }

    /// Gives the energy that the hero's next rift entry costs.
    int ShowRiftPEnergyInfo();
    void ClearRiftPEnergyInfo();
    void UpdateRiftFreeEnterRemainTime();

    /// The shine on a grade background.
    static void SetKestrelFaceBGFX(const Handle<Image>& image, ENewKestrelBG eKind, int iGrade);
    static void SetUILayerFXMaterial(const Handle<Image>& image, std::string_view materialName);
    /// Loads a grade's background, with the shine if the hero has one.
    static void LoadGradeBG(const Handle<UIAsyncSprite>& sprite, std::string_view basePath,
                            const KestrelData& kestrelData, ENewKestrelBG eKind, int iGrade);

    /// The hero whose selectable cards all show their frame; 0 for none.
    static int64_t selectedKestrel() { return s_lSelectedKestrelUID; }
    static void selectedKestrel(int64_t lKestrelUID);
    static void ClearSelectedKestrel() { selectedKestrel(0); }
    void OnSelectedKestrel(int64_t lKestrelUID);
    void OnItemUpdated() { RefreshNewSign(); }

    /// For a card that is not selectable.
    void SetClickEvent(EventOnClickIcon onClick) { s_onClickKestrelIcon = std::move(onClick); }
    void OnPressInput();
    void OnExitInput();
    void OnClickIcon();
    void OnClickIconForEventDungeon();
    void OnClickKestrel();

    static inline EventOnSelectKestrel s_onSelectKestrel;

    /// The grade backgrounds' path without its colour; empty for none. The theme's cards come with theirs.
    std::string propertyBGPath;
    bool bIsShowEmpty = true;
    bool m_bSelectable = false;
    /// A held press opens the hero's details.
    bool m_bUseLongTab = false;
    bool m_bIsDimWarRewardSelect = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void ShowHero(const Ref<Character>& charKestrel);
    void HideGrowth();
    int NeededPieces(const KestrelData& kestrelData, bool bHasKestrel) const;
    void OpenInfoByLongPress();

    static inline int64_t s_lSelectedKestrelUID = 0;

    Handle<UIAsyncSprite> m_compKestrelSprite;
    Handle<UICharacterRarity> m_compRarity;
    Handle<UIAsyncSprite> m_sprPosition;
    Handle<UIAsyncSprite> m_sprPropertyBG;
    ENewKestrelBG m_eNewKestrelBG = ENewKestrelBG::KESTREL_CARD;
    Handle<UIAsyncSprite> m_spriteSkillIcon;
    Handle<Label> m_txtGrade;
    Handle<Label> m_txtLevel;
    /// The hero's name, on the cards that show one.
    Handle<Label> m_txtName;
    int m_iLevelSize = 0;
    Handle<Slider> m_sliderHP;
    Handle<Slider> m_sliderExp;
    Handle<Node> m_objSelected;
    Handle<Node> m_objDisable;
    Handle<Node> m_objDead;
    Handle<Node> m_objHaveKestrel;
    Handle<Node> m_objNewSign;
    Handle<Label> m_txtNewCount;
    Handle<Node> m_objPiece;
    Handle<Slider> m_sliderPiece;
    Handle<Label> m_txtPiece;
    Handle<Node> m_objPieceFull;
    Handle<Node> m_objKestrelGet;
    Handle<Label> m_txtKestrelGetPrice;
    Handle<UIPriceListData> m_compRiftPEnergyPrice;
    Handle<Label> m_txtRiftFreeEnterRemainTime;
    Handle<Node> m_objPushReward;
    Handle<Label> m_txtPushRewardCount;
    float m_fInfoOpenDragDistMax = 50;
    float m_fPressedWaitTime = 0.5f;
    Ref<AudioClip> m_infoOpenSound;

    int64_t m_lKestrelUID = 0;
    int m_iKestrelID = 0;
    Ref<Character> m_charKestrel;
    EventOnClickIcon s_onClickKestrelIcon;
    bool m_bPressed = false;
    float m_fPressedTime = 0;
    Vector2 m_vPressPosition;
};

} // namespace orvex
