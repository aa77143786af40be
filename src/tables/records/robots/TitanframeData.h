#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/characters/ICharacterData.h"

#include <string>

namespace orvex {

/// A giant robot that a team can summon. Keyed by robot id.
class TitanframeData final : public TableData<int, TitanframeData, ICharacterData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME";
    static void Describe(Type<TitanframeData>& type);

    /// `APPEAR`: the player triggers the start skill. Otherwise the finish skill.
    ENUM(SKILL_TIMING, NONE, APPEAR, LEAVE);

    static constexpr int MAX_SKILL_COUNT = 5;
    static constexpr int SKILL_INDEX_NORMAL_ATTACK = 0;
    static constexpr int SKILL_INDEX_MANUAL_SKILL = -1;
    static constexpr int SKILL_INDEX_START_SKILL = 1;
    static constexpr int SKILL_INDEX_FINISH_SKILL = 4;
    static constexpr int MAX_TITANFRAME_PARTS = 6;
    static constexpr int MAX_TITANFRAME_ENERGY = 100;

    TitanframeData();

    /// Derives each robot's attack interval.
    static void PostProcessAfterTables();
    /// The robot of a hero series, or 0.
    static int GetSeriesTitanframeId(int seriesId);

    int manualSkillIndex() const override;
    void Precaching() const override;

    std::string m_szCallDesc;
    KESTREL_POSITION m_eJobClass{};
    int m_iSeriesID = 0;
    std::string m_szAI;
    float m_fHellSpeed = 0;
    float m_fWeight = 0;
    SKILL_TIMING m_eSkillTiming{};
    std::string m_szHellIconPath;
    float m_fHellModelScale = 0;
    int m_iOpenStarCount = 0;
    int m_iOpenKestrelCount = 0;
    std::string m_szTitanframeStory;
    std::string m_szTitanframeInfoDesc;
    float m_fDashSpeed = 0;
    float m_fDashDuration = 0;
    float m_fJumpCoolTime = 0;
    float m_fAttackSpeed = 0;
    std::string m_szSummonFxPath;
    std::string m_szSummonSoundPath;
    std::string m_szDropFxPath;
    std::string m_szDropSoundPath;
    std::string m_szLandingSymbolFxPath;
    std::string m_szLandingFxPath;
    std::string m_szLandingSoundPath;
    std::string m_szRiseFxPath;
    std::string m_szRiseSoundPath;
    /// The default part id by `TitanframePartsData::PARTS_TYPE`.
    Dictionary<int, int> m_dicDefaultEquip;
};

} // namespace orvex
