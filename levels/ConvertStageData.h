#pragma once
// Reads the optional card-sequence files "enput/level%d.txt" that fix the
// deal of given attempts at a level.

#include <vector>

class ConvertStageData {
public:
    // The process-wide converter, created on first use.
    static ConvertStageData* getInstance();

    // Record `attempt` of the level's file, marker first (the codes after it
    // are the deck in dealing order, zeros to be skipped); empty when the
    // file is missing, empty, too large or short of records, or when the
    // record's marker is −1 — the attempt is then dealt at random. The file
    // is read anew on every call.
    std::vector<int> readCardSeq(int level, int attempt);

private:
    ConvertStageData() = default;
    static ConvertStageData* m_pInstance;
};
