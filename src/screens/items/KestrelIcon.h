#pragma once

#include "platform/ui/RecyclingList.h"

namespace orvex {

class Character;
class KestrelData;
class Label;
class Slider;
class UIAsyncSprite;
class UICharacterRarity;

/// A hero of the hero table as a cell of a recycling list: portrait, stars, grade, class, series, name and level, and
/// for a hero the player owns the pieces toward the next summon.
class KestrelIcon final : public RecyclingCell<Ref<const KestrelData>> {
public:
    static void Describe(Type<KestrelIcon>& type);

    /// Which set of grade backgrounds the card uses.
    ENUM(KestrelIconType, INVEN = 0, TEAM_SET = 1, REWARD = 2, USER = 3);

    void UpdateContent(const Ref<const KestrelData>& data) override;
    void InitKestrelIcon(const Ref<const KestrelData>& kestrelData);
    void RefreshKestrelInfo();
    void RefreshPieceInfo();
    std::string GetKestrelGradeBG(int iKestrelGrade) const;
    void RefreshNewMark() {}

    const Ref<Character>& ownedHero() const { return m_charKestrel; }

private:
    KestrelIconType m_eKestrelIconType = KestrelIconType::INVEN;
    int m_iLevelTextSize = 0;
    Handle<UIAsyncSprite> m_sprKestrelIcon, m_sprGradeBG, m_sprClassIcon, m_sprSeriesIcon;
    Handle<Label> m_txtLevel, m_txtName;
    Handle<UICharacterRarity> m_compRarity;
    Handle<Slider> m_sliderPiece;
    Handle<Label> m_txtPieceCount;
    Handle<Node> m_objPieceFull;
    Handle<Node> m_objKestrelGet;
    Handle<Label> m_txtKestrelGetPrice;
    Ref<const KestrelData> m_kestrelData;
    Ref<Character> m_charKestrel;
};

} // namespace orvex
