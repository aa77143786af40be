#pragma once

#include "tables/records/characters/ICharacterData.h"

#include <string>

namespace orvex {

/// A character record made in code, with a model and no skills, such as a research target.
class EmptyCharacterData final : public ICharacterData {
public:
    EmptyCharacterData(int id, const std::string& name, const std::string& modelPath, float modelScale)
    {
        TID = id;
        m_szName = name;
        m_szModelPath = modelPath;
        m_fModelScale = modelScale;
    }

    int skillIndexToID(int) const override { return 0; }
    bool isNormalAttack(int) const override { return true; }
    int manualSkillIndex() const override { return 0; }
    int manualSkillIndex2() const override { return 0; }
};

} // namespace orvex
