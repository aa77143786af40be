#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// One mark for each mission deck that a hero stands in.
class UIKestrelTeamMark final : public Component {
public:
    static void Describe(Type<UIKestrelTeamMark>& type);

    void InitTeamMark(int64_t lKestrelUID);

private:
    List<Handle<Node>> m_arrMissionTeams;
};

} // namespace orvex
