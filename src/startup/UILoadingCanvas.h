#pragma once

#include "tables/records/story/LoadingTip.h"
#include "ui/UIFontManager.h"

namespace orvex {

class Image;
class Slider;

/// The loading screen: a background, a tip and the progress bar.
class UILoadingCanvas final : public Component {
public:
    static void Describe(Type<UILoadingCanvas>& type);

    void SetBG();
    void SetTipText(const Ref<const LoadingTip>& tipData);
    void ApplyFonts(const UIFontManager::Fonts* lstFont);
    void OnClickTipPrev() { SetTipText(LoadingTip::GetLoadingTip(true)); }
    void OnClickTipNext() { SetTipText(LoadingTip::GetLoadingTip(false)); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Image> m_sprLoadingBG;
    List<std::string> m_arLoadingBGPath;
    Handle<Node> m_objTipText, m_objTipTitle, m_objTipDesc, m_objLoading;
    Handle<Label> m_txtTipSubject, m_txtTipDescription;
    Handle<Slider> m_sliderPreloading;
    /// The part of the bar that belongs to pools and assets. The rest is the scene's.
    float m_fProgressCachingRate = 0.7f;
};

} // namespace orvex
