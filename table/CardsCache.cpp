/*
 * Fills banks of card models one at a time. initOneCard appends the next model, and getCard calls
 * it until the requested index exists, so both callers share the same progress.
 */
#include "table/CardsCache.h"

#include <string>

CardsCache* CardsCache::m_pInstance = nullptr;

CardsCache* CardsCache::getInstance() {
    if (!m_pInstance) m_pInstance = new CardsCache();
    return m_pInstance;
}

engine::RefPtr<engine::Sprite3D> CardsCache::buildCard(int backType) {
    engine::RefPtr<engine::Sprite3D> model = engine::Sprite3D::create(kModelFile);
    if (!model) return nullptr;
    // The model carries a back per card back ("back1" … "back4"); only the
    // bank's own shows.
    for (int b = 1; b <= kBackTypes; ++b) {
        std::string name = "back";
        name += std::to_string(b);
        if (engine::Mesh* back = model->getMeshByName(name)) back->setVisible(b == backType);
    }
    return model;
}

bool CardsCache::initOneCard(int backType) {
    if (backType < 1 || backType > kBackTypes) return false;
    Bank& bank = m_banks[backType - 1];
    if (bank.done) return true;
    // A failed build is stored as null and still takes a slot, so the bank keeps growing and the
    // loop in getCard ends.
    bank.models.push_back(buildCard(backType));
    bank.done = static_cast<int>(bank.models.size()) >= kBankSize;
    return bank.done;
}

engine::Sprite3D* CardsCache::getCard(int index, int backType) {
    if (index < 0 || index >= kBankSize || backType < 1 || backType > kBackTypes) return nullptr;
    // Index 5 in an empty bank builds models 0 to 5. The range check above keeps the index below
    // the size at which building stops.
    Bank& bank = m_banks[backType - 1];
    while (static_cast<int>(bank.models.size()) <= index) initOneCard(backType);
    return bank.models[index].get();
}

int CardsCache::getBuiltCount(int backType) const {
    if (backType < 1 || backType > kBackTypes) return 0;
    return static_cast<int>(m_banks[backType - 1].models.size());
}
