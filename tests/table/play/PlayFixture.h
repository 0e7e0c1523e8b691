#pragma once
// A headless table for the play-aid tests: the table fixture plus a few
// ways to play it.

#include "tests/table/TableFixture.h"

#include "engine/services/AudioEngine.h"
#include "engine/services/NullAudioBackend.h"
#include "levels/StageData.h"
#include "table/rules/Moves.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

class PlayTest : public TableTest {
protected:
    // Level `level` dealt and at rest.
    GameLayer* dealt(int level, bool boost3 = false) {
        GameLayer* table = open(level, false, false, boost3);
        frames(60);
        EXPECT_TRUE(settle(table));
        return table;
    }

    // One move by the table's own hint: the hinted pair, else a stock tap or
    // a redeal; then the table comes to rest. False when no move is left.
    static bool playHint(GameLayer* table) {
        const rules::StageState& s = table->getState();
        if (s.hasMove) {
            const int a = s.hintA, b = s.hintB;
            pick(table, a);
            pick(table, b);
        } else if (s.count(rules::kPlaceStock) > 0 || (s.passesLeft > 0 && rules::openPileCards(s) > 0)) {
            touch(table->getStockPos());
        } else {
            return false;
        }
        frames(1);
        return !table->isInPlay() || settle(table);
    }

    // A table that ran out of moves: from level 5 on, each level's stock is
    // turned out and its redeals used up first, then its pairs are taken by
    // the hint until the out-of-moves panel opens. Null when no level gets
    // stuck that way.
    GameLayer* stuckTable() {
        for (int level = 5; level <= StageData::kLevelCount; ++level) {
            GameLayer* table = dealt(level);
            const rules::StageState& s = table->getState();
            for (int tap = 0; tap < 300 && (s.count(rules::kPlaceStock) > 0 || s.passesLeft > 0) &&
                              !table->isOutOfMovesShown();
                 ++tap) {
                touch(table->getStockPos());
                settle(table);
            }
            for (int move = 0; move < 300 && table->isInPlay() && !table->isOutOfMovesShown() && s.hasMove; ++move)
                playHint(table);
            if (table->isOutOfMovesShown()) return table;
        }
        return nullptr;
    }

    // The first level from `from` on whose table has an entry of one of
    // `kinds`; 0 when none has.
    static int firstLevelWith(std::initializer_list<int> kinds, int from = 2) {
        for (int level = from; level <= StageData::kLevelCount; ++level)
            for (int row = 1; row < StageData::kRowCount && StageData::LevelData[level - 1][row][0] != kKindEnd; ++row)
                for (int kind : kinds)
                    if (StageData::LevelData[level - 1][row][0] == kind) return level;
        return 0;
    }

    // Touches the centre of a widget as drawn.
    static void press(const engine::Node* widget) {
        touch(widget->getParent()->convertToWorldSpace(widget->getPosition()));
    }

    // The effects the sound backend played since the last call.
    static std::vector<std::string> takeSounds() {
        auto* audio = dynamic_cast<engine::NullAudioBackend*>(engine::AudioEngine::getInstance()->getBackend());
        return audio ? audio->takeEffects() : std::vector<std::string>{};
    }
    static long countOf(const std::vector<std::string>& sounds, const char* name) {
        return std::count(sounds.begin(), sounds.end(), std::string("sound/") + name + ".ogg");
    }

    static bool near(engine::Vec3 a, engine::Vec3 b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
    }

    // Every model of a card in play rests where and how its entry says.
    static void expectAtRest(const GameLayer* table) {
        for (int i = 0; i < static_cast<int>(table->getState().cards.size()); ++i) {
            const rules::CardEntry& e = table->getState().cards[i];
            if (e.place == rules::kPlaceOutOfPlay) continue;
            engine::Sprite3D* model = table->getCardModel(i);
            EXPECT_TRUE(near(model->getPosition3D(), table->getPos(i))) << "card " << i;
            EXPECT_TRUE(near(model->getRotation3D(), table->getRotate3D(i))) << "card " << i;
            EXPECT_FLOAT_EQ(model->getScaleX(), table->getCardScale()) << "card " << i;
            EXPECT_FALSE(table->isCardBusy(i)) << "card " << i;
        }
    }
};
