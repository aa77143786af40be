/*
 * Keeps the player's decks as text in local settings, one key per deck number. Saving joins the
 * character UIDs and the special skill into one string, and loading hands that string to
 * DeckSaveData to build the deck again. Where nothing is stored, a default deck is made and saved
 * under the same number: for ordinary decks if the caller asks for it, for rift decks in every
 * case.
 */
#include "tables/Vorn5DataManager.h"

#include "assets/DeckSaveData.h"
#include "assets/EncryptPrefs.h"
#include "platform/runtime/Text.h"

namespace orvex {

namespace {

constexpr auto KeyClientDeck = "KEY_CLIENT_DECK";
constexpr auto KeyClientDeckPosition = "KEY_CLIENT_DECK_POSITION";
constexpr auto KeyClientRiftDeck = "KEY_CLIENT_RIFT_DECK";
constexpr int HellModeDeckNo = 10;

LocalSetting<std::string> Stored(const char* name, int deckNo)
{
    return {Concat(name, deckNo), ESettingScope::SERVER_AND_USER};
}

std::string TextOf(const DeckSaveData& team, std::string_view separator)
{
    // UIDs 11, 12 and 13 with skill 7 and the separator ", " give "11, 12, 13,7": the skill comes
    // last, after a plain comma.
    return Concat(Text::Join(separator, team.listCharUIDs()), ",", team.specialSkillID());
}

} // namespace

void Vorn5DataManager::SaveClientDeck(int iDeckNo, const Ref<DeckSaveData>& saveData)
{
    if (!saveData)
        return;
    Stored(KeyClientDeck, iDeckNo).Write(TextOf(*saveData, ", "));
    if (!saveData->listPositions().IsEmpty())
        Stored(KeyClientDeckPosition, iDeckNo).Write(Text::Join(",", saveData->listPositions()));
    // One call after both writes, so the deck and its positions are saved together.
    EncryptPrefs::Save();
}

Ref<DeckSaveData> Vorn5DataManager::LoadClientDeck(int iDeckNo, bool bDefault)
{
    if (const std::string text = Stored(KeyClientDeck, iDeckNo)(); !text.empty())
        return DeckSaveData::CreateLoadData(text, Stored(KeyClientDeckPosition, iDeckNo)());
    if (!bDefault)
        return nullptr;
    const Ref<DeckSaveData> team =
        iDeckNo == HellModeDeckNo ? DeckSaveData::CreateDefaultHellModeData() : DeckSaveData::CreateDefaultData();
    // Stored at once, so that the next load finds this deck.
    SaveClientDeck(iDeckNo, team);
    return team;
}

void Vorn5DataManager::DeleteClientDeck(int iDeckNo)
{
    Stored(KeyClientDeck, iDeckNo)("");
}

void Vorn5DataManager::SaveClientRiftDeck(int iDeckNo, const Ref<DeckSaveData>& saveData)
{
    if (saveData)
        Stored(KeyClientRiftDeck, iDeckNo)(TextOf(*saveData, ","));
}

Ref<DeckSaveData> Vorn5DataManager::LoadClientRiftDeck(int iDeckNo)
{
    if (const std::string text = Stored(KeyClientRiftDeck, iDeckNo)(); !text.empty())
        return DeckSaveData::CreateLoadData(text);
    const Ref<DeckSaveData> team = DeckSaveData::CreateDefaultData();
    SaveClientRiftDeck(iDeckNo, team);
    return team;
}

void Vorn5DataManager::DeleteClientRiftDeck(int iDeckNo)
{
    Stored(KeyClientRiftDeck, iDeckNo)("");
}

} // namespace orvex
