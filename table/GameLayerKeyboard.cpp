// GameLayer: what the keyboard can pick on the table, and the hint at once.

#include "table/GameLayer.h"

#include "levels/CardKind.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/CardPose.h"
#include "table/rules/Hints.h"

#include <algorithm>

using namespace engine;

namespace {

// Ids of the stock (or the place where it is turned over); cards use their entry index.
constexpr int kStockTarget = -1;

// The world box of a card model as drawn.
Rect cardBox(const Sprite3D* model) {
    Vec2 corners[4];
    GameLayer::fillLocVertexesBySp3D(model, corners);
    const Mat4 world = model->getNodeToWorldTransform();
    float box[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = world.transformPoint(corners[i]);
        GameLayer::fillMaxData(box, corners, i);
    }
    return Rect(box[1], box[3], box[0] - box[1], box[2] - box[3]);
}

Vec2 centreOf(const Rect& r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

} // namespace

void GameLayer::getKeyboardTargets(std::vector<Target>& out) const {
    if (!m_bTouchEnabled || m_bGuide3 || m_bOutOfMovesShown) return;
    const bool guided = m_bGuide1 || m_bGuide6;
    const auto allowed = [&](int i) { return !guided || i == m_state.hintA || i == m_state.hintB; };
    const int open = m_state.count(rules::kPlaceOpen), open2 = m_state.count(rules::kPlaceOpen2);

    // Face-up table cards: a touch takes the first of them (by index) under
    // it, so each is pressed at a point of its own that no earlier one covers.
    std::vector<std::pair<int, Rect>> table;
    for (int i = 0; i < static_cast<int>(m_state.cards.size()); ++i) {
        const rules::CardEntry& e = m_state.cards[i];
        const Sprite3D* model = getCardModel(i);
        if (e.place != rules::kPlaceTable || e.faceUp != 1 || !model || !model->isVisibleInTree()) continue;
        const Rect box = cardBox(model);
        const bool pickable = !isCardBusy(i) && e.kind != kKindMossed && allowed(i);
        if (pickable) {
            const auto claimedEarlier = [&](Vec2 p) {
                return std::any_of(table.begin(), table.end(), [&](const std::pair<int, Rect>& t) {
                    return t.second.containsPoint(p) && OBB2DContainsPointBySp3D(getCardModel(t.first), p);
                });
            };
            const float w = rules::CardPose::kHalfWidth * 0.6f, h = rules::CardPose::kHalfHeight * 0.6f;
            const Vec2 tries[] = {{0, 0}, {0, h}, {0, -h}, {-w, 0}, {w, 0}, {-w, h}, {w, h}, {-w, -h}, {w, -h}};
            const Mat4 world = model->getNodeToWorldTransform();
            for (const Vec2& t : tries) {
                const Vec3 p = world.transformPoint(Vec3(t.x, t.y, 0));
                if (claimedEarlier({p.x, p.y})) continue;
                out.push_back({i, box, {p.x, p.y}, false});
                break;
            }
        }
        table.emplace_back(i, box); // it takes touches (or refuses them) before later cards
    }

    // The open piles' top cards.
    for (int i = 0; i < static_cast<int>(m_state.cards.size()); ++i) {
        const rules::CardEntry& e = m_state.cards[i];
        const bool top = (e.place == rules::kPlaceOpen && e.slot == open - 1) ||
                         (e.place == rules::kPlaceOpen2 && e.slot == open2 - 1);
        const Sprite3D* model = getCardModel(i);
        if (!top || !model || !model->isVisibleInTree() || isCardBusy(i) || !allowed(i)) continue;
        const Rect box = cardBox(model);
        out.push_back({i, box, centreOf(box), false});
    }

    // The stock, or where it is turned over once empty.
    if (m_state.count(rules::kPlaceStock) > 0) {
        const int top = m_state.topOf(rules::kPlaceStock);
        const Sprite3D* model = getCardModel(top);
        if (model && !isCardBusy(top) && !(guided && m_state.hasMove)) {
            const Rect box = cardBox(model);
            out.push_back({kStockTarget, box, centreOf(box), true});
        }
    } else if (open + open2 > 0) {
        out.push_back({kStockTarget, Rect(m_stockPos.x - 50, m_stockPos.y - 70, 100, 140), m_stockPos, true});
    }
}

void GameLayer::showHintNow() {
    if (m_nTipState == rules::kTipCounting) m_fTipTimer = m_fTipDelay;
}
