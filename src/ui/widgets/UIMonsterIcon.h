#pragma once

#include "platform/scene/Component.h"
#include "ui/filters/FilterIcons.h"

namespace orvex {

class Image;
class Slider;
class SpawnInfo;
class Sprite;
class UIAsyncSprite;
template <class T>
class AssetRequest;

/// One monster of a stage, in the colours of its element.
class UIMonsterIcon final : public Component {
public:
    static void Describe(Type<UIMonsterIcon>& type);

    /// An unknown monster leaves the icon as it is.
    void InitMonster(const Ref<const SpawnInfo>& spawnInfo, float fHpRate = 1);
    void LoadPortrait(std::string_view szPortraitPath);
    void UpdatePortrait();
    /// Shows whether the selected hero is strong or weak against the monster.
    void _SetPropertyRelation(int64_t lKestrelUID);

private:
    void OnDestroy() override { m_asyncPortrait = nullptr; }

    Handle<UIAsyncSprite> m_compMonsterSprite;
    Handle<Image> m_imgPortrait;
    Handle<Slider> m_sliderHP;
    Handle<Node> m_objBossIcon;
    CommonUI::CharacterPropertyIcon m_propertyIcons;

    int _iPropertyID = 0;
    Ref<AssetRequest<Sprite>> m_asyncPortrait;
};

} // namespace orvex
