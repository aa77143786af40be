/*
 * Turns each catalogue entry into a set of callbacks under its name, runs the derivations that
 * need several tables, and empties the tables at log-out. `InitOnApp` has to come first, because
 * clearing walks the dictionary that it fills. Post-processing reports through two flags, and
 * clearing waits for it before touching any row.
 */
#include "tables/Vorn5DataManager.h"

#include "battle/combat/SkillObject.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/scene/Layers.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "tables/TableCatalogue.h"
#include "tables/TableLoaderAsync.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/stages/EventDungeonMapListGroupData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

REFLECT(Vorn5DataManager, Component)
{
    FIELDS(loadTablesOnStart);
}

namespace {

// These two layers are not named below, only compared with the platform's numbers. A mismatch
// stops the build.
static_assert(Vorn5DataManager::LAYER_DEFAULT == Layers::Default && Vorn5DataManager::LAYER_UI == Layers::UI);

// The lambda runs during static initialization for its side effect. Nothing reads the resulting
// value, hence the attribute.
[[maybe_unused]] const bool areLayersNamed = [] {
    Layers::Define(Vorn5DataManager::LAYER_PLAYER, "Player");
    Layers::Define(Vorn5DataManager::LAYER_MONSTER, "Monster");
    Layers::Define(Vorn5DataManager::LAYER_PROJECTILE, "Projectile");
    Layers::Define(Vorn5DataManager::LAYER_WALL, "Wall");
    Layers::Define(Vorn5DataManager::LAYER_GROUND, "Ground");
    Layers::Define(Vorn5DataManager::LAYER_EFFECT, "Effect");
    Layers::Define(Vorn5DataManager::LAYER_LOBBYCONTENT, "LobbyContent");
    Layers::Define(Vorn5DataManager::LAYER_INGAME_HIGHLIGHT, "InGame_Highlight");
    Layers::Define(Vorn5DataManager::LAYER_INGAME_HIGHLIGHT_UI, "InGame_Highlight_UI");
    Layers::Define(Vorn5DataManager::LAYER_UI_MODEL, "UI_Model");
    return true;
}();

TableFuncs FuncsOf(const CatalogueEntry& entry)
{
    // The callbacks keep this pointer and not the entry, so the table must outlive them. One from
    // `TableData::table()` does, being a function-local static.
    Table* table = &entry.table();
    return {
        .tableLoader = entry.load,
        .tableUnloader = [table] { table->UnloadTable(); },
        .tableClear = [table] { table->ClearTableData(); },
        .tableLoadCompleteCode = [table] { return table->GetTableLoadCompleteCode(); },
        .tableFileSize = [table] { return table->GetFileSize(table->schema().path()); },
        .tableFilePosition = [table](int& length) { return table->GetFilePosition(length); },
    };
}

/// A step may read what an earlier one derived.
void DeriveAcrossTables()
{
    ItemFuncData::PostProcessAfterTables();
    MapAdventureData::PostProcessAfterTables();
    KestrelData::PostProcessAfterTables();
    TitanframeData::PostProcessAfterTables();
    KestrelComboData::PostProcessAfterTables();
    EventDungeonMapListGroupData::PostProcessAfterTables();
    VornDefines::LoadTableDependDefines();
    SkillObject::InitGlobalCooltime();
}

} // namespace

std::string Vorn5DataManager::BuildVersion()
{
    return Settings::current().buildLabel;
}

std::string Vorn5DataManager::GetTablePath(std::string_view tableName)
{
    return TablePathOf(tableName);
}

void Vorn5DataManager::InitOnApp()
{
    for (const CatalogueEntry& entry : TableCatalogue())
        dictTableLoaders.Add(entry.name, FuncsOf(entry));
}

void Vorn5DataManager::PostProcessOnLoadTables()
{
    isDonePostProcess = false;
    // `Guard` returns false when a step fails, hence the negation. The result is stored before the
    // done flag goes up, and that flag goes up after a failure too: done means finished, not
    // succeeded.
    hasPostProcessFailed = !Guard("Post-processing the tables", DeriveAcrossTables);
    isDonePostProcess = true;
}

void Vorn5DataManager::ClearLoadedTable()
{
    // The rows must not go while they are being post-processed.
    WaitForPostProcess();
    for (const auto& [name, funcs] : dictTableLoaders) {
        if (funcs.tableClear)
            funcs.tableClear();
        else
            Debug::LogError("[OnLogOut] tableClear func not found.");
    }
    // The count starts again from zero with the emptied tables. Otherwise the loads of the next
    // session would be added to those of the last.
    TableLoaderAsync::ClearTableCount();
}

void Vorn5DataManager::OnAwake()
{
    DataManager::OnAwake();
    EngineManager::onLogOut.Add(this, &Vorn5DataManager::OnLogOut);
}

void Vorn5DataManager::OnQuit()
{
    // Must name the same object and method as the `Add` in `OnAwake`, or the event would keep a
    // handler for an object that has quit.
    EngineManager::onLogOut.Remove(this, &Vorn5DataManager::OnLogOut);
}

void Vorn5DataManager::OnLogOut()
{
    // The tables are emptied before the login scene is requested, so the previous session's rows
    // are gone by then.
    ClearLoadedTable();
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_LOGIN);
}

} // namespace orvex
