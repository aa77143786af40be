#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Keeps every control of the hub's top bar whole on a screen too narrow for its one line. The balances that the line
/// cannot hold beside the account and the buttons move, the last first, to a second line under it, and those that the
/// second cannot hold either go on to a third; the bar grows to hold its lines, and what stands below the bar moves
/// down as far. Where the line holds everything, nothing moves. It fits its lines once the frame's layout has given the
/// bar its width, and lays out again what it moves, so that the frame of a live resize is drawn with the lines and the
/// screens below them where they settle.
class UIHubTopBar final : public Component {
public:
    static void Describe(Type<UIHubTopBar>& type);

    /// Fits the lines of each shown bar to the width that the layout has just given it.
    static void FitShownBars();

    /// The first line, and the row on it that holds the balances in their order, and the spacer named Room that takes
    /// what they leave at their full widths.
    Handle<Node> m_line;
    Handle<Node> m_balances;
    /// The second line and the third, each shown only while it holds a balance.
    Handle<Node> m_secondLine;
    Handle<Node> m_thirdLine;
    /// What stands below the bar: a node stretched down the screen gives up its top to the second line, any other
    /// moves down.
    List<Handle<Node>> m_below;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fit();

    /// Where the shown balances stand: those before `first` on the first line, those before `second` on the second,
    /// the rest on the third.
    struct Split {
        int first = 0;
        int second = 0;
        bool operator==(const Split&) const = default;
    };

    List<Handle<Node>> ShownBalances() const;
    Split LinesHold(const List<Handle<Node>>& shown) const;
    Handle<Node> LineOf(const List<Handle<Node>>& shown, Split split, const Handle<Node>& balance) const;
    void Place(const List<Handle<Node>>& shown, Split split);
    /// Whether anything moved.
    bool MoveBelow(float drop);

    bool m_started = false;
    /// Every balance, shown or not, in the order of the bar.
    List<Handle<Node>> m_order;
    List<Vector2> m_designedTops;
    float m_drop = 0;
    /// What the bar's lines were last fitted to.
    struct LookedAt {
        uint32_t layoutVersion = 0;
        float lineWidth = 0;
        float secondLineHeight = 0;
        float thirdLineHeight = 0;
        bool operator==(const LookedAt&) const = default;
    };
    LookedAt m_lookedAt;
};

} // namespace orvex
