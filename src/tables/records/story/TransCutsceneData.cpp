/*
 * Registers the columns of a transformation step and walks the whole table to have one robot's
 * templates loaded early.
 */
#include "tables/records/story/TransCutsceneData.h"

#include "platform/io/File.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(TransCutsceneData, TableRow)
{
    FIELDS(m_iTitanframeID, m_iGroup, m_eCutsceneType, m_szPath, m_fDelay, m_fPlayTime, m_eStartHUD, m_eEndHUD);
}

void TransCutsceneData::Precaching(int titanframeID, List<std::string>& outTemplateNames)
{
    for (const auto& [key, step] : dataDictionary()) {
        // Movies are skipped entirely: they are neither loaded here nor named in the output.
        if (step->m_iTitanframeID != titanframeID || step->m_eCutsceneType == ECutsceneType::MOVIE)
            continue;
        if (step->m_eCutsceneType == ECutsceneType::NONE)
            RecordContext::Precache(step->m_szPath);
        else if (step->m_eCutsceneType == ECutsceneType::UI)
            RecordContext::Preload(step->m_szPath);
        // Names are appended to what the caller already has, and two steps with the same path add
        // it twice.
        outTemplateNames.Add(Path::Stem(step->m_szPath));
    }
}

} // namespace orvex
