/*
 * Plays a story cartoon as two routines, one for pictures and one for captions, that run side by
 * side and share two end flags. Init loads the data, prepares the graphics and calls Run, which
 * hides the loading screen and starts both tracks from the top. OnClickSkip raises both flags, and
 * IsEnd then cuts the tracks' waits short. StartDisappear stops the tracks before it fades the
 * graphics, because both would write the same alpha.
 */
#include "startup/UICartoonCanvas.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/UILoadingCanvas.h"

namespace orvex {

REFLECT(UICartoonCanvas, Component)
{
    FIELDS(imgCartoon, imgBackdrop, txtScript, rectTransTopLetterBox, rectTransBottomLetterBox);
    FIELDS(buttonSkip, loadingIndicator, cartoonCamera);
    METHODS(OnClickSkip);
}

namespace {

constexpr int LinesPerPage = 3;

// In alpha a second.
constexpr float PictureFadeRate = 2;
constexpr float CaptionFadeRate = 4;
constexpr float DisappearRate = 1.5f;
/// The long frames of a scene's start must not swallow the fade.
constexpr float LargestDisappearStep = 0.15f;

void Resize(const Handle<Node>& part, float height)
{
    part->size({part->size().x, height});
}

// Gives back the bar's image for the closing fade, or null for a bar that is not set, which that
// fade passes over.
Handle<Image> SetUpBar(const Handle<Node>& bar, float height, float alpha)
{
    if (!bar)
        return nullptr;
    Resize(bar, height);
    const auto image = bar->GetComponent<Image>();
    if (image)
        image->alpha(alpha);
    return image;
}

Routine CoFade(Handle<Graphic> graphic, float target, float rate)
{
    // MoveTowards lands exactly on the target, so comparing floats for equality ends the loop. A
    // graphic already there costs no frame.
    while (graphic->alpha() != target) {
        graphic->alpha(Math::MoveTowards(graphic->alpha(), target, rate * Time::unscaledDeltaTime()));
        co_await EndOfFrame();
    }
}

/// True once nothing of it is left.
bool Darken(Graphic& graphic, float step)
{
    // A channel set to exactly zero makes the comparison below reliable.
    const Color color = graphic.color();
    graphic.color(color.a < step ? Color{0, 0, 0, 0}
                                 : Color{color.r - step, color.g - step, color.b - step, color.a - step});
    return graphic.alpha() == 0;
}

} // namespace

List<std::string> UICartoonCanvas::SplitIntoPages(std::string_view script)
{
    List<std::string> pages;
    int lineCount = 0;
    for (const std::string& line : Text::SplitAny(Text::Replace(script, "/n", "\n"), "\r\n", Text::Empty::Remove)) {
        // The count before its increment is 0, 3, 6 and so on where a page opens, so the other
        // branch always has a page to add to. Five lines make a page of three and one of two.
        if (lineCount++ % LinesPerPage == 0)
            pages.Add(line);
        else
            pages[pages.Count() - 1] += "\n" + line;
    }
    return pages;
}

void UICartoonCanvas::Init(const Ref<const CartoonData>& data)
{
    // This comes before the flags are cleared, since it can itself end the cartoon through
    // OnClickSkip.
    EnableSkipButton(false);
    isImageEnd = isScriptEnd = false;
    cartoonData = data;
    LoadPictures();
    if (cartoonImageList.IsEmpty() || !imgCartoon || !txtScript) {
        OnClickSkip();
        return SetActive(false);
    }

    // Both start transparent, so each track's first fade-out is over at once.
    imgCartoon->alpha(0);
    txtScript->alpha(0);
    imgBackdrop->color(Color::black);
    Resize(txtScript->node(), data->m_fScriptHeight);
    topLetterBoxImage = SetUpBar(rectTransTopLetterBox, data->m_fTopLetterBoxHeight, data->m_fTopLetterBoxAlpha);
    bottomLetterBoxImage =
        SetUpBar(rectTransBottomLetterBox, data->m_fBottomLetterBoxHeight, data->m_fBottomLetterBoxAlpha);
    // Both texts are split as one, so the second may start on the first one's last page: two lines
    // and two lines make pages of three and one.
    scriptList = SplitIntoPages(StringData::GetLocalizedString(data->m_szStringCode) + "\n" +
                                StringData::GetLocalizedString(data->m_szStringCode2));
    cartoonCamera->clearMode(ClearMode::Color);
    cartoonCamera->backgroundColor(Color::black);
    Run();
}

void UICartoonCanvas::LoadPictures()
{
    cartoonImageList.Clear();
    for (const std::string& path : cartoonData->m_lstImageFilenameList) {
        if (const Ref<Sprite> picture = LoadSprite(path))
            cartoonImageList.Add(picture);
    }
}

void UICartoonCanvas::Run()
{
    SetActiveEx(SceneManager::FindComponent<UILoadingCanvas>(), false);
    // Without this a second Run would leave two routines fighting over each graphic.
    StopTracks();
    m_imageTrack = StartRoutine(CoRunImage());
    m_scriptTrack = StartRoutine(CoRunScript());
}

void UICartoonCanvas::StopTracks()
{
    m_imageTrack.Stop();
    m_scriptTrack.Stop();
}

void UICartoonCanvas::EnableSkipButton(bool bEnable)
{
    loadingIndicator->SetActive(!bEnable);
    if (!SetActiveEx(buttonSkip, bEnable))
        OnClickSkip();
}

Routine UICartoonCanvas::CoRunImage()
{
    isImageEnd = false;
    // The loop walks a copy, so an Init that refills the list meanwhile does not disturb it.
    for (const Ref<Sprite>& picture : List(cartoonImageList)) {
        co_await CoFade(imgCartoon, 0, PictureFadeRate);
        imgCartoon->sprite(picture);
        co_await CoFade(imgCartoon, 1, PictureFadeRate);
        co_await CoWaitForUnscaledTimeCartoon(cartoonData->m_fImageDealy);
    }
    // Without m_bSkip the last picture stays until OnClickSkip. The |= keeps a skip that came
    // during the track.
    isImageEnd |= cartoonData->m_bSkip;
}

Routine UICartoonCanvas::CoRunScript()
{
    isScriptEnd = false;
    for (const std::string& page : List(scriptList)) {
        co_await CoFade(txtScript, 0, CaptionFadeRate);
        txtScript->text(page);
        co_await CoFade(txtScript, 1, CaptionFadeRate);
        co_await CoWaitForUnscaledTimeCartoon(cartoonData->m_fScriptDealy);
    }
    isScriptEnd |= cartoonData->m_bSkip;
}

Routine UICartoonCanvas::CoWaitForUnscaledTimeCartoon(float second)
{
    for (float waited = 0; waited < second && !IsEnd(); waited += Time::unscaledDeltaTime())
        co_await EndOfFrame();
}

RoutineHandle UICartoonCanvas::StartDisappear()
{
    cartoonCamera->clearMode(ClearMode::Depth);
    StopTracks();
    return StartRoutine(CoStartDisappear());
}

Routine UICartoonCanvas::CoStartDisappear()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    const List<Handle<Graphic>> graphics{imgCartoon, imgBackdrop, txtScript, bottomLetterBoxImage, topLetterBoxImage};
    for (bool isGone = false; !isGone;) {
        // At 60 frames a second the step is 0.025. With the cap, an opaque graphic takes at least
        // seven frames.
        const float step = std::min(DisappearRate * Time::unscaledDeltaTime(), LargestDisappearStep);
        isGone = true;
        // The &= does not short-circuit, so each graphic darkens in each frame and the loop ends
        // with the last of them.
        for (const auto& graphic : graphics)
            isGone &= !graphic || Darken(*graphic, step);
        co_await EndOfFrame();
    }
}

} // namespace orvex
