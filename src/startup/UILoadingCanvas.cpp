/*
 * Dresses the loading screen once at its start, then redraws the bar each frame from the progress
 * that LoadingScene and EngineManager report. Preloading fills the first part of the bar and the
 * scene's own load the rest.
 */
#include "startup/UILoadingCanvas.h"

#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UILoadingCanvas, Component)
{
    FIELDS(m_sprLoadingBG, m_arLoadingBGPath, m_objTipText, m_objTipTitle, m_objTipDesc, m_objLoading);
    FIELDS(m_txtTipSubject, m_txtTipDescription, m_sliderPreloading, m_fProgressCachingRate);
    METHODS(OnClickTipPrev, OnClickTipNext);
}

void UILoadingCanvas::OnStart()
{
    SetBG();
    // The parts start hidden because SetTipText only shows them; without a tip they stay hidden.
    for (const auto& part : {m_objTipText, m_objTipTitle, m_objTipDesc, m_objLoading})
        SetActiveEx(part, false);
    SetTipText(LoadingTip::RandomTip());
}

void UILoadingCanvas::OnUpdate()
{
    if (!LoadingScene::isPreLoadingCompleted()) {
        // With a caching rate of 0.7, preloading that is half done puts the bar at 0.35.
        m_sliderPreloading->value(LoadingScene::currentLoadingRate() * m_fProgressCachingRate);
        return;
    }
    // With a caching rate of 0.7, a loading rate of 1, a loaded rate of 0 and a scene half loaded,
    // the bar stands at 0.7 + 0.3 * 0.5 = 0.85.
    const float sceneShare = (1 - m_fProgressCachingRate) * LoadingScene::sceneLoadingRate;
    m_sliderPreloading->value(m_fProgressCachingRate + LoadingScene::sceneLoadedRate +
                              sceneShare * EngineManager::sceneLoadingProgress());
}

void UILoadingCanvas::SetBG()
{
    if (!m_arLoadingBGPath.IsEmpty())
        SetSprite(m_sprLoadingBG, m_arLoadingBGPath[Random::Range(0, m_arLoadingBGPath.Count())]);
}

void UILoadingCanvas::SetTipText(const Ref<const LoadingTip>& tipData)
{
    if (!tipData)
        return;
    m_objTipText->SetActive(true);
    m_objLoading->SetActive(true);
    TextEx::SetLocalizedText(m_txtTipSubject, tipData->m_szSubject);
    m_objTipTitle->SetActive(static_cast<bool>(m_txtTipSubject));
    TextEx::SetLocalizedText(m_txtTipDescription, tipData->m_szDescription);
    m_objTipDesc->SetActive(static_cast<bool>(m_txtTipDescription));
}

void UILoadingCanvas::ApplyFonts(const UIFontManager::Fonts* lstFont)
{
    constexpr int BodyGroup = 0;
    constexpr int TitleGroup = 2;
    const auto fonts = UIFontManager::Instance();
    // The argument only shows that a font list exists. The fonts themselves come from the manager.
    if (!lstFont && !fonts->GetFontList())
        return;
    m_txtTipSubject->font(fonts->GetFont(TitleGroup).m_font);
    m_txtTipDescription->font(fonts->GetFont(BodyGroup).m_font);
}

} // namespace orvex
