#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace orvex {

class ActorController;
class EventDungeonMapListData;
class Label;
class PointerEntries;
class SkillData;
class SkillObject;
class UIAsyncSprite;

/// A block over the battle that has buttons of its own above the heroes' skills, lights those that are ready, and hands
/// touches on the ground to the HUD.
class UITutorialSkillBlockScreen final : public Component {
public:
    static constexpr int HeroCount = 5;
    static constexpr int ButtonCount = 2 * HeroCount;

    static void Describe(Type<UITutorialSkillBlockScreen>& type);

    /// The buttons are numbered from the left, and the first hero's are in the middle. `skillIndex` is 0 or 1.
    static void GetNumToSkillIndex(int num, int& kestrelIndex, int& skillIndex);

    /// Takes the party as it is now.
    void Init();
    void Term();
    void CancelAllReserveSkill();

    /// While a skill is aimed, it only cancels that.
    void OnClickBlockSkill(int num);

private:
    void OnCreate() override;
    void OnUpdate() override;

    List<Handle<Node>> skillHighlights;
    /// The battlefield under the block, whose touches go on to the battle's controls.
    Handle<PointerEntries> m_ground;

    std::array<Handle<ActorController>, HeroCount> actorControllers;
    std::array<Ref<SkillObject>, ButtonCount> skillObjects;
    bool isInit = false;
};

/// Lists the skills of the hero that an event dungeon lends. In other battles it stays as authored.
class UITutorialSkillInfoPopup final : public Component {
public:
    struct SkillInfo {
        static void Describe(Type<SkillInfo>& type);

        void Init(const Ref<const SkillData>& skillData, const EventDungeonMapListData& dungeon) const;

        Handle<Node> m_objSkillInfo;
        Handle<UIAsyncSprite> m_sprSkillIcon;
        Handle<Label> m_txtSkillName, m_txtSkillActive, m_txtSkillCooltime, m_txtSkillDesc;
    };

    static void Describe(Type<UITutorialSkillInfoPopup>& type);

    void InitSkillInfo();

private:
    void OnStart() override { InitSkillInfo(); }

    List<SkillInfo> m_arSkillInfo;
    Handle<Label> m_txtKestrelName;
};

/// Moves to the enemy that the current tutorial dialog selects, once.
class UITutorialTarget final : public Component {
public:
    static void Describe(Type<UITutorialTarget>& type);

private:
    void OnStart() override;
};

} // namespace orvex
