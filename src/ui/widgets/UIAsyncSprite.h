#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Sprite;
template <class T>
class AssetRequest;

/// Fills the image on its node with a sprite that is loaded by path, without stalling a frame.
class UIAsyncSprite final : public Component {
public:
    using OnLoadComplete = Callback<>;

    static void Describe(Type<UIAsyncSprite>& type);

    /// Takes the place of a pending load. A sprite that is in memory shows at once; an empty path changes nothing.
    void SetSpriteAsync(std::string_view szPath, OnLoadComplete onComplete = {});
    /// Back to the template's sprite. A pending load goes on.
    void RestoreDefaultSprite();
    /// Until the next load.
    void HideImageByAlpha(bool bHide);
    /// Drops a pending load with its callback.
    void CancelLoad();

    /// Also before the node was ever shown.
    Handle<Image> ImgSprite();

private:
    void OnCreate() override { ImgSprite(); }
    void OnUpdate() override { CheckCompletion(); }
    void CheckCompletion();

    bool hideOnFail = false;
    bool setNativeSize = false;
    Ref<Sprite> m_spriteLoading;

    Handle<Image> m_imgSprite;
    Ref<Sprite> m_spriteDefalut;
    Ref<AssetRequest<Sprite>> m_asyncPortrait;
    OnLoadComplete onLoadComplete;
};

} // namespace orvex
