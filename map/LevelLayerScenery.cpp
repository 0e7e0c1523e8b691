// The map's scenery: page-1 decorations, the player marker, the map
// animals and their idle play, and the two background sheets that
// leapfrog up the map as it scrolls.

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/LoadSkeleton.h"
#include "engine/actions/Actions.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SkeletonAnimation.h"
#include "map/LevelLayer.h"
#include "map/MapItemPos.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct MapAnimal {
    const char* placeholder;
    const char* folder;
    const char* animation;
    float scale;
    bool mirrored; // flipped, and played at 0.85
};

constexpr MapAnimal kAnimals[] = {
    {"mup_flower_1", "mup_flower", "animation", 0.8f, false},
    {"mup_flower_2", "mup_flower", "animation", 0.8f, false},
    {"mup_Scarecrow", "mup_Scarecrow", "animation", 1, false},
    {"mup_pig", "mup_pig", "animation", 1, false},
    {"mup_watermelon_2", "mup_watermelon", "2_saidow", 0.8f, false},
    {"mup_watermelon", "mup_watermelon", "1_watermelon", 0.8f, false},
    {"mup_pumpkin_2", "mup_pumpkin", "2_shadow", 1, false},
    {"mup_pumpkin", "mup_pumpkin", "1_pumpkin", 1, false},
    {"bee_1", "bee", "bee1_animation", 1, true},
    {"bee_2", "bee", "bee1_animation", 1, false},
    {"sheep_1", "sheep", "sheep3", 1, false},
    {"sheep_2", "sheep", "sheep3", 1, true},
    {"sheep_3", "sheep", "sheep2", 1, true},
    {"sheep_4", "sheep", "sheep3", 1, true},
    {"sheep_5", "sheep", "sheep3", 1, true},
    {"dog", "dog", "idle", 1, false},
    {"butterfly", "butterfly", "animation", 1, false},
    {"mole", "mole", "mole up", 1, false},
};

constexpr float kMirroredSpeed = 0.85f;
// The pig on the piggy-bank button.
constexpr float kPiggyFigureSpeed = 0.9f, kPiggyFigureScale = 0.28f;
// The animals' idle timer: +0.01 a frame, a new play at 5.
constexpr float kMoleStep = 0.01f, kMolePeriod = 5.0f;
// The windmill sails: a turn every 6 s.
constexpr float kWindTurnSeconds = 6;
// The player marker's bob: 15 up and down again, 0.9 s each way.
constexpr float kBobHeight = 15, kBobSeconds = 0.9f;

// A figure from "spine/<folder>/<folder>.json" on `holder` at `at`, playing
// `animation` in a loop; null when the skeleton cannot be read.
engine::SkeletonAnimation* addLoopingFigure(engine::Node* holder, const std::string& folder, const char* animation,
                                            engine::Vec2 at) {
    engine::SkeletonData* data =
        LoadSkeleton::getInstance()->GetSkeletonData("spine/" + folder + "/", folder + ".json", folder + ".atlas");
    if (data == nullptr) return nullptr;
    engine::RefPtr<engine::SkeletonAnimation> figure = engine::SkeletonAnimation::createWithData(data);
    figure->setAnchorPoint({0.5f, 0.5f});
    figure->setPosition(at);
    figure->setAnimation(0, animation, true);
    holder->addChild(figure);
    return figure.get();
}

} // namespace

void LevelLayer::buildScenery(engine::Node* page1) {
    const char* L = kLayoutName;
    m_pBackgrounds[0] = findLayoutChild<engine::Node>(page1, "nodeBg_1", L);
    m_pBackgrounds[1] = findLayoutChild<engine::Node>(page1, "nodeBg_2", L);
    m_pAnimalLayers[0] = findLayoutChild<engine::Node>(page1, "node_ani_1", L);
    m_pAnimalLayers[1] = findLayoutChild<engine::Node>(page1, "node_ani_2", L);
    for (engine::Node* layer : m_pAnimalLayers) {
        if (layer == nullptr) continue;
        layer->setLocalZOrder(6);
        if (engine::Node* wind = layer->findDescendant("wind_"))
            wind->runAction(engine::RepeatForever::create(engine::RotateBy::create(kWindTurnSeconds, 360)));
    }
    createMapSpineAni();

    const int slot = m_nCurLevel - 1;
    m_pUserMarker->setAnchorPoint({0.55f, 0});
    m_pUserMarker->setPosition(mapItemPos[slot] + engine::Vec2{5, 30});
    m_pUserMarker->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, kBobHeight}),
                                 engine::MoveBy::create(kBobSeconds, {0, -kBobHeight}))));
    addLoopingFigure(m_pUserMarker, "level_icon", "stanby", {27, 38});

    // The side buttons' figures: the piggy bank's red dot and pig, the
    // planet gift's birds in place of its picture.
    const engine::Size dot = m_pPiggyRedCircle->getContentSize();
    addLoopingFigure(m_pPiggyRedCircle, "red_dot2", "animation", {dot.width / 2, dot.height / 2});
    if (engine::Node* holder = m_pBtnPiggyBank->getChildByName("ic_piggy")) {
        if (engine::SkeletonAnimation* pig = addLoopingFigure(holder, "piggybank", "animation2", {23.5f, -25})) {
            pig->setTimeScale(kPiggyFigureSpeed);
            pig->setScale(kPiggyFigureScale);
        }
    }
    if (engine::Node* gift = m_pPlanetGiftNode->getChildByName("planet_gift")) {
        if (addLoopingFigure(m_pPlanetGiftNode, "icon", "animation", gift->getPosition())) gift->setVisible(false);
    }

    m_pCurrentParticle->setLocalZOrder(4);
    const bool onFirstPage = m_nCurLevel >= 1 && m_nCurLevel <= kMapSlotsPerPage;
    m_pCurrentParticle->setVisible(onFirstPage);
    if (onFirstPage) m_pCurrentParticle->setPosition(mapItemPos[slot]);
}

void LevelLayer::createMapSpineAni() {
    for (engine::Node* layer : m_pAnimalLayers) {
        if (layer == nullptr) continue;
        for (const MapAnimal& animal : kAnimals) {
            engine::Node* placeholder = layer->findDescendant(animal.placeholder);
            if (placeholder == nullptr) continue;
            const std::string folder = animal.folder;
            engine::SkeletonData* data = LoadSkeleton::getInstance()->GetSkeletonData(
                "spine/" + folder + "/", folder + ".json", folder + ".atlas");
            if (data == nullptr) continue; // the placeholder stays
            placeholder->setVisible(false);
            engine::RefPtr<engine::SkeletonAnimation> figure = engine::SkeletonAnimation::createWithData(data);
            figure->setAnchorPoint({0.5f, 0.5f});
            figure->setPosition(placeholder->getPosition());
            figure->setScale(animal.scale);
            if (animal.mirrored) {
                figure->setFlippedX(true);
                figure->setTimeScale(kMirroredSpeed);
            }
            if (folder == "mole") {
                figure->setAnimation(0, "mole up", false);
                figure->addAnimation(0, "idle", true);
                m_apMoles.push_back(figure.get());
            } else {
                figure->setAnimation(0, animal.animation, true);
            }
            if (folder == "dog") m_apDogs.push_back(figure.get());
            if (folder == "butterfly") m_apButterflies.push_back(figure.get());
            placeholder->getParent()->addChild(figure, placeholder->getLocalZOrder());
        }
    }
    m_fMoleTimer = 0;
    m_bMoleActive = true;
}

void LevelLayer::updateMoles() {
    if (!m_bMoleActive) return;
    m_fMoleTimer += kMoleStep;
    if (m_fMoleTimer < kMolePeriod) return;
    m_fMoleTimer = 0;
    engine::Random::seed(getTimeSec());
    if (engine::Random::next() % 2 == 1) {
        for (engine::SkeletonAnimation* mole : m_apMoles) {
            mole->setAnimation(0, "mole down", false);
            mole->addAnimation(0, "mole up", false);
            mole->addAnimation(0, "idle", true);
        }
        return;
    }
    for (engine::SkeletonAnimation* dog : m_apDogs) {
        dog->setAnimation(0, "shout", false);
        dog->addAnimation(0, "idle", true);
    }
    for (engine::SkeletonAnimation* butterfly : m_apButterflies) {
        butterfly->setAnimation(0, "animation2", false);
        butterfly->addAnimation(0, "animation", true);
    }
}

// One sheet covers the page the screen's bottom stands on, the other the
// page above; the page's parity picks the sheet, so the two leapfrog up the
// map. The one under the screen's bottom is in front.
void LevelLayer::updateLeapfrog() {
    const float offset = -m_pMapView->getInnerContainerPosition().y; // content y at the screen's bottom
    const int page = std::clamp(static_cast<int>(std::floor(offset / kMapPageHeight)), 0, kMapPages - 1);
    for (engine::Node* const* sheets : {m_pBackgrounds, m_pAnimalLayers}) {
        for (int k = 0; k < 2; ++k) {
            engine::Node* sheet = sheets[k];
            if (sheet == nullptr) continue;
            const int on = page % 2 == k ? page : page + 1;
            if (sheet->getPositionY() != pageOrigin(on)) sheet->setPositionY(pageOrigin(on));
            if (sheets == m_pBackgrounds) sheet->setLocalZOrder(on == page ? 2 : 1);
        }
    }
}
