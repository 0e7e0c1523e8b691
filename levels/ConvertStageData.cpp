/*
 * Turns a level number into a file name, loads the bytes and hands them to CardSeqParser, which
 * unscrambles them and picks the attempt's record.
 */
#include "levels/ConvertStageData.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "levels/CardSeqParser.h"

#include <string>

ConvertStageData* ConvertStageData::m_pInstance = nullptr;

ConvertStageData* ConvertStageData::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new ConvertStageData();
    return m_pInstance;
}

std::vector<int> ConvertStageData::readCardSeq(int level, int attempt)
{
    const std::string name = "enput/level" + std::to_string(level) + ".txt";
    const std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(name);
    // The parser rejects the same sizes silently; testing here first lets the log name the file.
    if (bytes.size() >= CardSeqParser::kMaxTextSize) {
        engine::log("card sequence %s too large (%zu bytes), dealt at random", name.c_str(), bytes.size());
        return {};
    }
    return CardSeqParser::recordFromFile(bytes, attempt);
}
