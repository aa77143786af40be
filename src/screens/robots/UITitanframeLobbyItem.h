#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"
#include "state/TitanframeInfo.h"

#include <string>

namespace orvex {

class Label;
class Slider;
class UIAsyncSprite;

/// One owned robot of the robot lobby's list: its pictures, name, combat power and energy, and marks for its part
/// upgrades (one can start, one runs, one has ended).
class UITitanframeLobbyItem final : public Component {
public:
    using OnClickTitanframe = Callback<void(const Ref<TitanframeInfo>&)>;

    static void Describe(Type<UITitanframeLobbyItem>& type);

    /// The large picture of a robot, or an empty path for a robot that has none.
    static std::string GetBigIconPath(int iTitanframeId);

    /// Without a record the entry goes.
    void initItem(const Ref<TitanframeInfo>& titanframeInfo, OnClickTitanframe onClick, bool bSelected);
    void RefreshTitanframeItem();
    void OnClickTitanframeIcon();
    void OnImageLoadComplete();

    const Ref<TitanframeInfo>& titanframeInfo() const { return m_titanframeInfo; }

private:
    void RefreshPartsMarks();
    bool CanStartPartsUpgrade(const TitanframeInfo::PartsInfo& part) const;

    Handle<UIAsyncSprite> m_compTitanframeBG;
    Handle<UIAsyncSprite> m_compTitanframeIcon;
    Handle<UIAsyncSprite> m_compTitanframeBigIcon;
    Handle<UIAsyncSprite> m_compTitanframeSeriesIcon;
    Handle<Label> m_txtTitanframeName;
    Handle<Label> m_txtTitanframeLevel;
    Handle<Label> m_txtTitanframeEnergy;
    Handle<Slider> m_sliderEnergyBar;
    Handle<Node> m_objResearchStartIcon;
    Handle<Node> m_objResearchingIcon;
    Handle<Node> m_objResearchEndIcon;
    Handle<Node> m_objSelectEffect;

    Ref<TitanframeInfo> m_titanframeInfo;
    OnClickTitanframe onClickTitanframe;
};

} // namespace orvex
