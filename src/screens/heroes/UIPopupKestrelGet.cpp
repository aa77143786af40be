#include "screens/heroes/UIPopupKestrelGet.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "state/character/Character.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <limits>

namespace orvex {

REFLECT(UIPopupKestrelGet, Component)
{
    FIELDS(m_fShowDuration, m_txtKestrelName);
}

REFLECT(UIPopupKestrelLevelUp, Component)
{
    FIELDS(m_txtKestrelLevel, m_txtContent);
}

namespace {

constexpr float NoNotice = std::numeric_limits<float>::lowest();

} // namespace

float UIPopupKestrelGet::s_fHideTime = NoNotice;

const FrameStep UIPopupKestrelGet::s_resetAtShutdown(Phase::Shutdown, "hero notice", [] { s_fHideTime = NoNotice; });

void UIPopupKestrelGet::NoticeKestrelGet(const Ref<Character>& newKestrel)
{
    if (const auto notice = UIWindowManager::Open<UIPopupKestrelGet>(WindowNames::KESTREL_GET_NOTICE_WINDOW_NAME))
        notice->SetKestrelGet(newKestrel);
}

bool UIPopupKestrelGet::isShow()
{
    return s_fHideTime > Time::time();
}

void UIPopupKestrelGet::SetKestrelGet(const Ref<Character>& newKestrel)
{
    if (!newKestrel)
        return;
    s_fHideTime = Time::time() + m_fShowDuration;
    m_txtKestrelName->text(StringData::FormatLocalizedString("STRING_CODE_GET_KESTREL",
                                                             StringData::GetLocalizedString(newKestrel->name())));
}

void UIPopupKestrelGet::OnUpdate()
{
    if (Time::time() < s_fHideTime)
        return;
    node()->SetActive(false);
    UIPopupQuestNotice::ShowQuestComplete();
}

void UIPopupKestrelGet::OnDisable()
{
    s_fHideTime = NoNotice;
}

void UIPopupKestrelLevelUp::InitPopup(const Ref<Character>& /*charData*/, int /*iPrevLv*/, int /*iNextLv*/) {}

} // namespace orvex
