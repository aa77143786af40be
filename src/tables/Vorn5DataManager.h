#pragma once

#include "tables/DataManager.h"

#include <string>
#include <string_view>

namespace orvex {

enum class LANGUAGE : int32_t;

/// The game's data singleton: it registers every table, derives what needs several of them, and empties them at
/// log-out.
class Vorn5DataManager final : public DataManager<Vorn5DataManager> {
public:
    static void Describe(Type<Vorn5DataManager>& type);

    static constexpr int LAYER_DEFAULT = 0;
    static constexpr int LAYER_UI = 5;
    static constexpr int LAYER_PLAYER = 8;
    static constexpr int LAYER_MONSTER = 9;
    static constexpr int LAYER_PROJECTILE = 10;
    static constexpr int LAYER_WALL = 11;
    static constexpr int LAYER_GROUND = 12;
    static constexpr int LAYER_EFFECT = 13;
    static constexpr int LAYER_LOBBYCONTENT = 14;
    static constexpr int LAYER_INGAME_HIGHLIGHT = 15;
    static constexpr int LAYER_INGAME_HIGHLIGHT_UI = 16;
    static constexpr int LAYER_UI_MODEL = 17;

    // TODO(assets): add BundleVersion(), the Version "1.0.5", and the local settings with their events
    // s_onStoryAlwaysOn, s_onBloomOn, s_onNoticePush, s_onGamePush, s_onIdleSuggestion and s_onShowAllCombo.

    /// The build label that the login screen shows.
    static std::string BuildVersion();
    /// The asset path of a table's file. Safe on any thread.
    static std::string GetTablePath(std::string_view tableName);

    /// The language that the player chose, or `NONE`.
    static LANGUAGE selectedLanguage();
    static void selectedLanguage(LANGUAGE value);

    void InitOnApp() override;
    /// A step that fails is logged, skips the later ones and fails the load.
    void PostProcessOnLoadTables() override;
    /// Empties every table. The document databases stay open until they are loaded again.
    void ClearLoadedTable();

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnLogOut();
};

} // namespace orvex
