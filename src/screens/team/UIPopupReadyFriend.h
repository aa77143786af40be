#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "tables/records/Vocabulary.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Character;
class IUser;
class Image;
class Label;
class StageDailyDungeonData;
class UIGridRoot;
class UIKestrelIcon;

/// One friend of the helper list. The chosen friend is one value for the whole game: the team screen shows it, the
/// start request carries it, and the battle takes its leader hero along.
class UIPopupReadyFriendItem final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using EventOnSelect = Event<int64_t>;
    /// A friend's leader may be borrowed once in this time.
    static constexpr int HelperCoolSeconds = 72'000;

    static void Describe(Type<UIPopupReadyFriendItem>& type);

    /// The chosen friend's user number; 0 for no helper.
    static int64_t selectedFriend() { return s_selectedFriend; }
    static void selectedFriend(int64_t lGuid);
    static void ClearSelectedFriend() { selectedFriend(0); }

    void InitFriendItem(const Ref<IUser>& user);
    void OnSelectedItem(int64_t lGuid);
    void OnClickSelect();
    void UpdateHelperCooltime();

    int64_t uid() const { return m_lUID; }

    static inline EventOnSelect onSelectFriend;

private:
    void OnStart() override { onSelectFriend.Add(this, &UIPopupReadyFriendItem::OnSelectedItem); }
    void OnDestroy() override { onSelectFriend.Remove(this, &UIPopupReadyFriendItem::OnSelectedItem); }
    void OnUpdate() override { UpdateHelperCooltime(); }
    void RefreshTap();

    Handle<UIKestrelIcon> m_iconKestrel;
    Handle<Label> m_txtName;
    Handle<Node> m_objHelperBlock;
    Handle<Label> m_txtHelperCooltime;
    Handle<Label> m_txtGuildName;
    Handle<Label> m_txtLastLoginTime;
    Handle<Node> m_objAlreadyJoinedKestrel;
    Handle<Node> m_objSelected;
    int64_t m_lUID = 0;
    DateTime m_dateHelperTime;
    int m_iLastHelperRemainSeconds = -1;

    static inline int64_t s_selectedFriend = 0;
};

/// Whether a weekday dungeon's friend list keeps a friend whose leader hero has `property`.
using WeekdayFriendFilter = bool (*)(const StageDailyDungeonData& dungeon, CHARACTER_PROPERTY property);
/// The helper popup's: friends whose leader the dungeon admits, who can come along.
bool KeepAdmittedLeaders(const StageDailyDungeonData& dungeon, CHARACTER_PROPERTY property);
/// The ready popup's: friends whose leader the dungeon refuses.
bool KeepRefusedLeaders(const StageDailyDungeonData& dungeon, CHARACTER_PROPERTY property);

/// Rebuilds a friend list: every friend in the friend state, in the list's order, those whose helper can come now moved
/// to the top. In a weekday dungeon, `keep` decides on the friends who have a leader; elsewhere all stay.
void ListReadyFriends(UIGridRoot& grid, PLAY_MODE playMode, int mapId, WeekdayFriendFilter keep);

/// The friends whose leader hero may help in the next stage; those who can help now come first.
class UIPopupReadyFriend final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupReadyFriend>& type);

    void InitReadyFriend(int iMapID, int iDifficulty, PLAY_MODE ePlayMode);
    void OnUpdatedFriendList() { ListFriends(); }
    void OnSelectFriend(int64_t /*lGuid*/) { OnClickClose(); }
    void OnClickSelect() { OnClickClose(); }
    void OnClickFriend();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void ListFriends();

    Handle<UIGridRoot> m_gridFriendRoot;
    Handle<Label> m_txtStageName;
    int m_iMapID = 0;
    int m_iDifficulty = 0;
    PLAY_MODE m_ePlayMode = PLAY_MODE::MISSION;
};

/// The battle's button that calls the friend's hero in.
class UIFriendSummonIcon final : public Component {
public:
    static void Describe(Type<UIFriendSummonIcon>& type);

    void InitFriendKestrel(const Ref<Character>& charKestrel);
    void SetSummon(bool bSummon);
    void OnClickSummon();
    void OnSummonFriend(bool bSummoned);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Handle<Image> m_imgKestrel;
    Array<Handle<Node>> m_arrActives;
    Handle<Label> m_txtRemainDuration;
    Handle<Node> m_objTimePlus;
    Handle<Node> m_objFriendSpeech;
    Ref<Character> m_charFriendKestrel;
};

} // namespace orvex
