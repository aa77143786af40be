#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;

/// One buff, with the time that it has left.
class UIBuffIcon final : public Component {
public:
    static void Describe(Type<UIBuffIcon>& type);

    void InitBuff(const Ref<BuffObject>& buffObj);
    void ClearBuff();

private:
    void OnUpdate() override;

    Handle<Image> m_imgIcon, m_imgDuration;
    Handle<Label> m_txtDuration;
    Ref<BuffObject> m_objBuff;
};

/// A row of icons that follows an actor's buffs.
class UIBuffStatus final : public Component {
public:
    static void Describe(Type<UIBuffStatus>& type);

    void InitBuffs(Handle<ActorController> buffCtrl);
    /// With `bClearCtrl` it also stops following the actor.
    void ClearBuffs(bool bClearCtrl);
    /// Lasting passives and buffs without a picture get no icon.
    void AddBuffIcon(const Ref<BuffObject>& buff);
    void DelBuffIcon(const Ref<BuffObject>& buff);

private:
    void OnCreate() override;
    void OnClearBuff() { ClearBuffs(false); }
    void OnClearActor() { ClearBuffs(true); }

    /// The hidden pattern. Its copies become its siblings.
    Handle<Node> m_objBuffIcon;
    Handle<ActorController> m_actorCtrl;
    Dictionary<Ref<BuffObject>, Handle<UIBuffIcon>> m_dicBuffIcons;
};

} // namespace orvex
