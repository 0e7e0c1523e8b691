#pragma once
// The HUD over the card table, built from "scene_game.csb". This is its
// least form: the pile anchors the table places cards on, the counters the
// table writes (stock, passes, score, coins), the selection outline as a
// record of which models carry one, the refusal shake, and the bonus
// pay-outs done at once. Popups, the score bar, shadows, hint glows and
// buttons come with the full HUD.

#include "engine/core/Scene.h"
#include "engine/ui/Sprite3D.h"

#include <set>

class GameLayer;

class GameUILayer : public engine::Layer {
public:
    static engine::RefPtr<GameUILayer> create(GameLayer* owner) { return engine::makeRef<GameUILayer>(owner); }
    bool init(GameLayer* owner);

    // World positions of "sprite_left", "sprite_right1" and "sprite_right2"
    // as laid out; fixed fallbacks when the layout lacks them.
    engine::Vec2 getStockPos() const { return m_stockPos; }
    engine::Vec2 getOpenPos() const { return m_openPos; }
    engine::Vec2 getOpenPos2() const { return m_openPos2; }

    // "num_left_cards" = stock count.
    void showDeckNum(int n);
    // "num_left_turn" = passes left.
    void changeRefreshNum(int n);
    // "num_score" = score ("%04d").
    void showGameScore(int score, int combo);
    // "num_gold" = persisted "gold".
    void showGold();

    void showCLtoSp3D(engine::Sprite3D* card, float fadeSeconds);
    void hideCLtoSp3D(engine::Sprite3D* card, float fadeSeconds);
    bool hasSelectMark(engine::Sprite3D* card) const { return m_selectMarks.count(card) > 0; }
    void showShadowtoSp3D(engine::Sprite3D* card);
    void changeShadowSp(engine::Sprite3D* card);
    void deleteShadowtoSp3D(engine::Sprite3D* card);
    // Shakes a card sideways (refused move).
    void cardshake(engine::Sprite3D* card);

    // Coins and the joker bonus are granted at once.
    void plusExtraGold(engine::Vec2 position, int coins, float delay);
    void plusExtraJoker(engine::Vec2 position);

    void updateTime(float dt);

private:
    void setNumber(const char* widget, const char* format, int value);

    GameLayer* m_pGameLayer = nullptr;
    engine::RefPtr<engine::Node> m_pScene;
    engine::Vec2 m_stockPos, m_openPos, m_openPos2;
    std::set<engine::Sprite3D*> m_selectMarks;
};
