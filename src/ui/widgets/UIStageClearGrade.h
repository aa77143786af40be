#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// The stars that a stage was cleared with.
class UIStageClearGrade final : public Component {
public:
    static void Describe(Type<UIStageClearGrade>& type);

    void InitClearGrade(int iClearGrade);

private:
    List<Handle<Node>> m_arClearGrade;
    Handle<Node> m_objGradeBG;
};

} // namespace orvex
