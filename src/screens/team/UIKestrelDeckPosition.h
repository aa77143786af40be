#pragma once

#include "platform/scene/Component.h"
#include "state/IDeck.h"

namespace orvex {

class Character;
class DimWarDeck;
class UIKestrelIcon;

/// A league deck drawn as five hero cards where the heroes stand on the arena: at the place that the deck keeps for
/// each, or at the default place of its slot, which mirrors between the attack deck and the others. It follows the
/// deck's changes.
class UIKestrelDeckPosition final : public Component {
public:
    /// The field is this deep, and the view's free length is divided into as many units.
    static constexpr int GRID_SIZE = 120;

    static void Describe(Type<UIKestrelDeckPosition>& type);

    /// The depth across the field and the side off its middle of a slot's place.
    struct GridPlace {
        int depth = 0;
        int side = 0;
    };
    /// Of a stored place, or of the slot's default place when it is 0.
    static GridPlace PlaceOf(int iPosition, int iSlot, bool isAttackDeck);

    void InitDeckPosition(const Ref<DimWarDeck>& deckData);
    void InitDeckPosition();
    void OnChangedDeck(const Ref<IDeck>& deckData);
    /// False without a card or a hero; a card without a hero is hidden.
    static bool SetKestrelIcon(const Handle<UIKestrelIcon>& compIcon, const Ref<Character>& charDeck);

private:
    void OnDestroy() override;
    /// Stretches or narrows the cards' places about their group's middle to fill `room`, and puts that middle at
    /// `middle`; heroes of one column, each drawing `drawn`, stand clear of each other where the room holds them.
    static void SpreadOverTheView(List<std::pair<Handle<Node>, Vector2>>& placed, Vector2 middle, Vector2 room,
                                  Vector2 drawn);
    /// How far what a shown card draws reaches past its own box, in its own units: left and foot, right and top.
    static std::pair<Vector2, Vector2> ReachPastTheBox(const Node& card);
    /// A view drawn before the layout had settled its size draws again once it has.
    void OnRectChanged() override { InitDeckPosition(); }

    bool m_isDefenceDeck = false;
    bool m_bHorizontal = false;
    /// How far in from the view's edges the cards keep, clear of its rim and rounded corners.
    float m_fInset = 0;
    Handle<Node> m_rectTransform;
    List<Handle<UIKestrelIcon>> m_arrDeckIcon;
    Ref<DimWarDeck> m_currentDeck;
};

} // namespace orvex
