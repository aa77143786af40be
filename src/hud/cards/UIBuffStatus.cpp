/*
 * Keeps a row of icons in step with the buffs of one actor. Binding subscribes to the actor's buff
 * events and then adds the buffs it already has through the same method that the add event calls.
 * A dictionary from buff to icon lets a removal find its icon. Every icon holds its buff and reads
 * the remaining time from it each frame, so no event is needed for the countdown.
 */
#include "hud/cards/UIBuffStatus.h"

#include "battle/actors/ActorController.h"
#include "battle/combat/BuffObject.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "platform/scene/Destruction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIBuffIcon, Component)
{
    FIELDS(m_imgIcon, m_imgDuration, m_txtDuration);
}

REFLECT(UIBuffStatus, Component)
{
    FIELDS(m_objBuffIcon);
}

void UIBuffIcon::InitBuff(const Ref<BuffObject>& buffObj)
{
    m_objBuff = buffObj;
    if (!buffObj)
        return;
    // A picture that fails to load leaves the sprite of the copied pattern in place.
    if (const auto picture = LoadSprite(buffObj->data()->m_szIcon); picture && m_imgIcon)
        m_imgIcon->sprite(picture);
    m_imgDuration->fillAmount(0);
    m_txtDuration->text("");
}

void UIBuffIcon::ClearBuff()
{
    m_objBuff = nullptr;
}

void UIBuffIcon::OnUpdate()
{
    // An endless buff keeps the empty overlay and blank text that InitBuff set.
    if (!m_objBuff || m_objBuff->isEndless())
        return;
    m_imgDuration->fillAmount(1 - m_objBuff->durationRate());
    m_txtDuration->text(HudContext::Countdown(m_objBuff->duration()));
}

void UIBuffStatus::OnCreate()
{
    m_objBuffIcon->SetActive(false);
}

void UIBuffStatus::InitBuffs(Handle<ActorController> buffCtrl)
{
    // Unbinds from the former actor first, so a null handle leaves the row empty and following
    // nobody.
    ClearBuffs(true);
    if (!buffCtrl)
        return;
    m_actorCtrl = buffCtrl;
    buffCtrl->onAddBuff.Add(this, &UIBuffStatus::AddBuffIcon);
    buffCtrl->onDelBuff.Add(this, &UIBuffStatus::DelBuffIcon);
    buffCtrl->onClearBuff.Add(this, &UIBuffStatus::OnClearBuff);
    buffCtrl->onClear.Add(this, &UIBuffStatus::OnClearActor);
    for (const auto& buff : buffCtrl->listBuffs())
        AddBuffIcon(buff);
}

void UIBuffStatus::ClearBuffs(bool bClearCtrl)
{
    for (const auto& [buff, icon] : m_dicBuffIcons) {
        if (!icon)
            continue;
        // Out of the row at once, so that the row closes up before the icon is gone.
        icon->node()->SetParent(nullptr, false);
        // Drops the buff so that an update before the node is gone does nothing.
        icon->ClearBuff();
        Destroy(icon->node());
    }
    m_dicBuffIcons.Clear();
    if (bClearCtrl && m_actorCtrl) {
        m_actorCtrl->onAddBuff.Remove(this, &UIBuffStatus::AddBuffIcon);
        m_actorCtrl->onDelBuff.Remove(this, &UIBuffStatus::DelBuffIcon);
        m_actorCtrl->onClearBuff.Remove(this, &UIBuffStatus::OnClearBuff);
        m_actorCtrl->onClear.Remove(this, &UIBuffStatus::OnClearActor);
        m_actorCtrl = nullptr;
    }
}

void UIBuffStatus::AddBuffIcon(const Ref<BuffObject>& buff)
{
    // A permanent passive is skipped only if it is also endless; one that runs out still gets its
    // countdown.
    if (!buff || (buff->isPermanentPassive() && buff->isEndless()) || buff->data()->m_szIcon.empty() || !m_objBuffIcon)
        return;
    const auto copy = Instantiate(m_objBuffIcon, m_objBuffIcon->parent());
    const auto icon = copy->GetComponent<UIBuffIcon>();
    if (!icon) {
        Destroy(copy);
        return;
    }
    copy->SetActive(true);
    icon->InitBuff(buff);
    m_dicBuffIcons.Set(buff, icon);
}

void UIBuffStatus::DelBuffIcon(const Ref<BuffObject>& buff)
{
    // Buffs that AddBuffIcon turned away have no entry, so their removal ends here.
    const auto icon = m_dicBuffIcons.Get(buff);
    if (!icon)
        return;
    icon->ClearBuff();
    Destroy(icon->node());
    m_dicBuffIcons.Remove(buff);
}

} // namespace orvex
