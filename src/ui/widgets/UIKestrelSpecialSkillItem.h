#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class KestrelData;
class UIAsyncSprite;

/// A hero that a special skill needs, covered until it can take part. A click says why.
class UIKestrelSpecialSkillItem final : public Component {
public:
    static void Describe(Type<UIKestrelSpecialSkillItem>& type);

    void InitKestrelIcon(const Ref<const KestrelData>& kestrelData);
    void OnClickItem();

private:
    Handle<UIAsyncSprite> m_compComboSprite;
    Handle<Node> m_objNoKestrel;
    int m_iKestrelID = 0;
};

} // namespace orvex
