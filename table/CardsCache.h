#pragma once
// Prebuilt card models, one bank of 124 per card back 1..4, all from
// "card/card1.c3b". Building a model is expensive, so the title screen (and
// the shop, for a newly chosen back) builds one per frame ahead of play; a
// table only takes the models of its back and positions them. The cache
// lives for the process and keeps its models after a table is gone.

#include "engine/ui/Sprite3D.h"

#include <array>
#include <vector>

class CardsCache {
public:
    static constexpr int kBankSize = 124;
    static constexpr int kBackTypes = 4;
    static constexpr const char* kModelFile = "card/card1.c3b";

    static CardsCache* getInstance();

    // Model `index` (0..123) of back type 1..4; null out of range. A model
    // not built yet is built now, with those before it.
    engine::Sprite3D* getCard(int index, int backType);
    // Builds the next model of the back type's bank; true once the bank is
    // complete (later calls build nothing). False for an unknown back type.
    bool initOneCard(int backType);
    // Models built so far for a back type (0 for an unknown one).
    int getBuiltCount(int backType) const;

    // One model of a back type, not cached (null when the file is unusable).
    static engine::RefPtr<engine::Sprite3D> buildCard(int backType);

private:
    CardsCache() = default;
    struct Bank {
        std::vector<engine::RefPtr<engine::Sprite3D>> models;
        bool done = false;
    };
    std::array<Bank, kBackTypes> m_banks;
    static CardsCache* m_pInstance;
};
