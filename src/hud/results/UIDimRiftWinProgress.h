#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;
class Slider;

/// A row of pips for the matches of a series, a line through them and a caption: the normal wins of a rift stage, or
/// its promotion series. The rift's result block and its lobby show it.
class UIDimRiftWinProgress final : public Component {
public:
    static void Describe(Type<UIDimRiftWinProgress>& type);

    void InitProgress(int iCurrentCount, int iTotalCount);
    /// A loss that left no win from none: no current match.
    void InitZero_to_ZeroProgress(int iCurrentCount, int iTotalCount);
    /// A loss on the top stage, which has no promotion.
    void InitNoPromotionProgress(int iCurrentCount, int iTotalCount);

private:
    void ShowPips(int iCurrentCount, int iTotalCount, bool bShowCurrent);
    void SetBar(int iTotalCount, int iValue);

    List<Handle<Node>> m_arProgressBG;
    List<Handle<Node>> m_arProgressCurrent;
    List<Handle<Node>> m_arProgressComplete;
    Handle<Node> m_objZero_to_ZeroProgress;
    Handle<Node> m_objNoPromotionLoseProgress;
    Handle<Slider> m_sliderProgress;
    Handle<Label> m_txtPromotionWinProgress;
};

} // namespace orvex
