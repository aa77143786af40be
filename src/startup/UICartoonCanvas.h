#pragma once

#include "platform/scene/Component.h"
#include "tables/records/story/CartoonData.h"

namespace orvex {

class Graphic;
class Image;
class Label;
class Sprite;

/// A cartoon's screen: a track of pictures and one of captions between two bars, each fading at its own pace on real
/// time.
class UICartoonCanvas final : public Component {
public:
    static void Describe(Type<UICartoonCanvas>& type);

    /// Pages of up to three lines. "/n" breaks a line too.
    static List<std::string> SplitIntoPages(std::string_view script);

    /// With nothing to show it ends at once.
    void Init(const Ref<const CartoonData>& data);
    /// Starts both tracks from their beginning.
    void Run();
    bool IsEnd() const { return isImageEnd && isScriptEnd; }
    void OnClickSkip() { isImageEnd = isScriptEnd = true; }
    /// The loading indicator stands in for a hidden button.
    void EnableSkipButton(bool bEnable);
    /// Fades out over the scene beneath.
    RoutineHandle StartDisappear();

private:
    void LoadPictures();
    void StopTracks();
    Routine CoRunImage();
    Routine CoRunScript();
    Routine CoWaitForUnscaledTimeCartoon(float second);
    Routine CoStartDisappear();

    Handle<Image> imgCartoon;
    /// Black behind the pictures, so that what a scene loads behind the story never shows between two of them.
    Handle<Image> imgBackdrop;
    Handle<Label> txtScript;
    Handle<Node> rectTransTopLetterBox, rectTransBottomLetterBox;
    Handle<Node> buttonSkip, loadingIndicator;
    Handle<Camera> cartoonCamera;

    Handle<Image> topLetterBoxImage, bottomLetterBoxImage;
    Ref<const CartoonData> cartoonData;
    List<Ref<Sprite>> cartoonImageList;
    List<std::string> scriptList;
    bool isImageEnd = false;
    bool isScriptEnd = false;
    RoutineHandle m_imageTrack, m_scriptTrack;
};

} // namespace orvex
