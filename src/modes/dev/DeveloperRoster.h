#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Fills the player state of a developer scene, which no login fills: every robot of the tables becomes owned, the
/// first one equipped, and every hero joins the roster. It does so once, as soon as the robot table is loaded and no
/// load of all tables is under way.
class DeveloperRoster final : public Component {
public:
    static void Describe(Type<DeveloperRoster>& type);

    /// Whether it has filled the player state.
    bool isFilled() const { return m_isFilled; }

private:
    void OnUpdate() override;
    static void FillRobots();
    static void FillHeroes();

    bool m_isFilled = false;
};

} // namespace orvex
