#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;
class UIAsyncSprite;

/// A hero that players favour on a floor of the tower.
class UITowerPreferKestrelItem final : public Component {
public:
    static void Describe(Type<UITowerPreferKestrelItem>& type);

    void SetKestrelIcon(std::string_view sprPath);
    void SetPreferRate(std::string_view szRate);

private:
    Handle<UIAsyncSprite> m_sprKestrelIcon;
    Handle<Label> m_txtPreferRate;
};

} // namespace orvex
