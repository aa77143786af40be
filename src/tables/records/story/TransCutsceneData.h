#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// One step of a robot's transformation sequence. The keys order the steps.
class TransCutsceneData final : public TableData<int, TransCutsceneData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TRANS_CUTSCENE";
    static void Describe(Type<TransCutsceneData>& type);

    /// `NONE` is a pooled scene object that carries the transformation handler.
    ENUM(ECutsceneType, NONE, UI, MOVIE);
    ENUM(EHUDState, NONE, ON, OFF);

    /// Registers a robot's steps with the loading screen and appends the bare names of their templates.
    static void Precaching(int titanframeID, List<std::string>& outTemplateNames);

    int m_iTitanframeID = 0;
    int m_iGroup = 0;
    ECutsceneType m_eCutsceneType{};
    std::string m_szPath;
    float m_fDelay = 0;
    float m_fPlayTime = 0;
    EHUDState m_eStartHUD{};
    EHUDState m_eEndHUD{};
};

} // namespace orvex
