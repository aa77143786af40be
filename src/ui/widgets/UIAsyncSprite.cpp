/*
 * Keeps one request at a time with its callback: SetSpriteAsync stores both, and CheckCompletion,
 * run at once and then on each update, puts the finished sprite on the image. ImgSprite finds that
 * image on first use, and the methods that touch it go through there.
 */
#include "ui/widgets/UIAsyncSprite.h"

#include "assets/AssetManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace orvex {

REFLECT(UIAsyncSprite, Component)
{
    FIELDS(hideOnFail, setNativeSize, m_spriteLoading);
}

Handle<Image> UIAsyncSprite::ImgSprite()
{
    if (!m_imgSprite) {
        m_imgSprite = GetComponent<Image>();
        // Taken before any method here replaces the sprite, or RestoreDefaultSprite would bring
        // back a loaded one.
        m_spriteDefalut = m_imgSprite ? m_imgSprite->sprite() : nullptr;
    }
    return m_imgSprite;
}

void UIAsyncSprite::SetSpriteAsync(std::string_view szPath, OnLoadComplete onComplete)
{
    if (szPath.empty())
        return;

    CancelLoad();
    if (m_spriteLoading && ImgSprite()) {
        m_imgSprite->sprite(m_spriteLoading);
        SetActive(true);
    }
    HideImageByAlpha(false);

    m_asyncPortrait = AssetManager::LoadAssetAsync<Sprite>(szPath);
    onLoadComplete = std::move(onComplete);
    CheckCompletion();
}

void UIAsyncSprite::RestoreDefaultSprite()
{
    if (!ImgSprite())
        return;
    m_imgSprite->sprite(m_spriteDefalut);
    SetActive(true);
}

void UIAsyncSprite::HideImageByAlpha(bool bHide)
{
    if (ImgSprite())
        m_imgSprite->alpha(bHide ? 0 : 1);
}

void UIAsyncSprite::CancelLoad()
{
    m_asyncPortrait = nullptr;
    onLoadComplete = {};
}

void UIAsyncSprite::CheckCompletion()
{
    if (!m_asyncPortrait || !m_asyncPortrait->isDone() || !ImgSprite())
        return;

    const Ref<Sprite> sprite = m_asyncPortrait->asset();
    // A failed load never runs the callback.
    if (!sprite) {
        // The request stays, so the image hides again whenever it is shown.
        if (hideOnFail)
            SetActive(false);
        return;
    }

    m_imgSprite->sprite(sprite);
    SetActive(true);
    if (setNativeSize)
        m_imgSprite->SetNativeSize();
    // Cleared before the callback runs, since that may call SetSpriteAsync: cleared afterwards, it
    // would drop the new request.
    m_asyncPortrait = nullptr;
    std::exchange(onLoadComplete, {})();
}

} // namespace orvex
