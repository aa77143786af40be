#pragma once

#include "foundation/StringData.h"
#include "platform/scene/Component.h"
#include "tables/records/stages/MapAdventureData.h"

#include <deque>
#include <optional>

namespace orvex {

class Canvas;
class Control;
class Graphic;
class Label;

/// The strip at the top of the screen that tells of a finished quest or a newly opened stage. It shows one notice at a
/// time; the others wait, also while no scene has the strip.
class UIPopupQuestNotice final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    ENUM(ENoticeType, NONE, QUEST, GUIDE_QUEST, STAGE_OPEN, TEXT);

    static void Describe(Type<UIPopupQuestNotice>& type);

    /// Whether a new notice would show at once.
    static bool isNoticeAvailable();

    static void NoticeQuestComplete(int iQuestID) { Raise({Kind::QUEST, iQuestID}); }
    static void NoticeEventQuestComplete(int iQuestID) { Raise({Kind::EVENT_QUEST, iQuestID}); }
    static void NoticeGuildQuestComplete(int iQuestID) { Raise({Kind::GUILD_QUEST, iQuestID}); }
    static void NoticeGuideQuestComplete(int iQuestID) { Raise({Kind::GUIDE_QUEST, iQuestID}); }
    /// Takes the place of one that still waits.
    static void NoticeStageOpen(int iStageID, DIFFICULTY eDifficulty)
    {
        Raise({Kind::STAGE_OPEN, iStageID, eDifficulty});
    }
    static void NoticeSimpleString(std::string szTitle, std::string szContent);

    /// Shows the next notice that waits.
    static void ShowQuestComplete();
    /// Has new notices wait. A strip that is on screen goes on.
    static void PauseNotice() { s_bPauseNotice = true; }
    static void ResumeNotice();
    /// Drops all that waits, at log-out.
    static void ForgetNotices();
    /// Once every frame: shows what waited for the popups in front to close, once they have.
    static void ShowHeldNotices();

    ENoticeType noticeType() const { return m_eNoticeType; }
    void OnClick() { SetActive(false); }

private:
    /// In the order in which waiting notices are shown.
    enum class Kind { STAGE_OPEN, GUIDE_QUEST, QUEST, EVENT_QUEST, GUILD_QUEST, TEXT };

    struct Notice {
        Kind kind;
        int id = 0;
        DIFFICULTY difficulty{};
        std::string title{}, content{};
    };

    static constexpr float NeverShown = std::numeric_limits<float>::lowest();

    /// What the strip stands clear of on the screens and layers under it, as one look through the scenes found it.
    struct Surroundings {
        uint32_t hierarchyVersion = 0;
        bool isFound = false;
        Handle<Node> screen;
        List<Handle<Node>> kept;
        List<std::pair<Handle<Canvas>, List<Handle<Graphic>>>> layers;
        List<Handle<Label>> screenLabels;
        List<Handle<Control>> screenControls;
    };

    static void Raise(Notice notice);
    /// A notice of a guide's step that is no longer the guide's current one, its reward taken.
    static bool IsStale(const Notice& notice);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override { UpdateNotice(); }
    void OnEnable() override;
    void OnDisable() override;
    /// Stands the strip at its place once the frame is laid out: lifted, and clear of the controls and layers below.
    void StandClear();
    /// Words the notice on screen anew, for as long as it was to stay.
    void OnLanguage(LANGUAGE language);
    void UpdateNotice();
    /// A notice whose id its table lacks leaves the strip as it is.
    void Fill(const Notice& notice);
    void Show(ENoticeType eType, std::string_view szTitle, std::string_view szContent);
    /// How far, in its canvas's units, the strip stands above its designed place. It stays there unless it would lie
    /// over a text or a control of the screen in front, and the band between that screen's top room and its first
    /// row holds it: it then stands in that band, just above the row, as the day's dungeons' weekday tabs stand
    /// below a band on a tall window that is not tall enough for the strip's designed place to clear them.
    float Lift() const;
    /// How far, in its canvas's units, the strip at `place` on screen moves to leave in sight what the layers between
    /// the screens and it show, as a guide's line, its hand and the control that it points at, and to stand in sight
    /// beside them: along its row where that is clear, else lower, nearest first; nowhere where no place is clear.
    Vector2 ClearOfLayersBelow(const Rect& place) const;
    /// Where the strip at `place` on screen stands clear of the controls of the screens under it, their icons that
    /// answer a press and their figures' places: there, where it covers none; else in the nearest row lower down that
    /// leaves a stretch at least `LeastWidth` wide free, narrowed to it, as between the columns of a narrow phone's hub
    /// or below a tall window's tiers of the day's dungeons; else in such a row free of all but the entries of lists,
    /// which scroll, lying over those; else at `place`.
    Rect ClearOfControlsBelow(const Rect& place) const;
    /// The nearest row at or below `place` with a stretch free of `controls` as wide as the strip or its least width.
    std::optional<Rect> FreeStretchBelow(const Rect& place, const List<Rect>& controls) const;
    /// What the scenes hold that the strip stands clear of, looked for again only where they have changed since.
    const Surroundings& Surrounding() const;

    static inline float s_fHideTime = NeverShown;
    static inline bool s_bPauseNotice = false;
    /// Set while a notice waits for the popups in front.
    static inline bool s_bHeldForPopup = false;
    static std::deque<Notice> s_queueNotices;

    ENoticeType m_eNoticeType = ENoticeType::NONE;
    std::optional<Notice> m_shown;
    float m_fShowDuration = 3;
    /// Where the template puts the strip, and how wide it makes it.
    std::optional<Vector2> m_designedPosition;
    float m_fDesignedWidth = 0;
    Handle<Label> m_txtQuestType, m_txtQuestName;
    mutable Surroundings m_surroundings;
};

} // namespace orvex
