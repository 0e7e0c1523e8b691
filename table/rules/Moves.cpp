/*
 * Turns each move into changes of the shared state and reports the touched entries by index for
 * the animation. A match first moves its cards, then runs the obstacle updates and last the
 * uncover pass, so a card freed by an earlier step can turn face up in the same move. The two end
 * tests change nothing and read hasMove, which no move here sets, so the pair search has to run
 * between a move and its test.
 */
#include "table/rules/Moves.h"

#include "table/rules/Cover.h"

namespace rules {

namespace {

// Obstacle updates after a pair left; a and b are the cards that count
// (−1 for jokers).
void resolveObstacles(StageState& state, int a, int b, float scale, MoveOutcome& out) {
    out.locks = updateCardLockData(state, a, b);
    out.rives = updateCardRiveData(state, scale);
    out.mossFreed = updateMossCardData(state);
    out.bandaged = updateBandageCardData(state, a, b);
}

void finishMove(StageState& state, float scale, MoveOutcome& out) {
    out.flipped = updateCardFlipData(state, scale);
    state.recount();
}

} // namespace

MoveOutcome applyMatch(StageState& state, int f, int s, ComTitle k, float scale) {
    MoveOutcome out;
    state.recount();
    if (!isJokerPair(k)) {
        // A bandaged card keeps its place here; resolveObstacles then makes it a normal card, so
        // it takes another match to remove it.
        for (int i : {f, s})
            if (state.cards[i].kind != kKindBandaged) state.moveTo(i, kPlaceRemoved);
        resolveObstacles(state, f, s, scale, out);
        finishMove(state, scale, out);
        return out;
    }

    // A joker leaves its element at −1 but still advances n. With a joker first and card 7 second
    // the result is {−1, 7}, so the bandage answer still tells first from second.
    int counted[2] = {-1, -1};
    int n = 0;
    for (int i : {f, s}) {
        CardEntry& e = state.cards[i];
        if (e.card == kJoker) {
            state.moveTo(i, kPlaceRemoved);
            ++n;
            continue;
        }
        counted[n++] = i;
        if (e.kind == kKindBandaged) {
            CardEntry copy;
            copy.kind = kKindNormal;
            copy.card = e.card;
            copy.faceUp = 1;
            // This may move the entries in memory, so e must not be used after it; the card code
            // was copied out beforehand.
            state.cards.push_back(copy);
            const int added = static_cast<int>(state.cards.size()) - 1;
            state.putOnTop(added, kPlaceStock);
            out.copies.push_back(added);
        } else {
            state.putOnTop(i, kPlaceStock);
            state.cards[i].faceUp = 0;
            out.returned.push_back(i);
        }
    }
    resolveObstacles(state, counted[0], counted[1], scale, out);
    finishMove(state, scale, out);
    return out;
}

MoveOutcome applyTransform(StageState& state, int slot, int c, float scale) {
    MoveOutcome out;
    state.recount();
    state.cards[slot].kind = kKindNormal;
    state.cards[slot].card = state.cards[c].card;
    // The card leaves the table before the rive pass, so a rive card it was covering can be found
    // free in this same move.
    state.moveTo(c, kPlaceOutOfPlay);
    out.rives = updateCardRiveData(state, scale);
    finishMove(state, scale, out);
    return out;
}

std::vector<int> turnStock(StageState& state, int drawCount) {
    state.recount();
    std::vector<int> moved;
    const int top = state.topOf(kPlaceStock);
    if (top < 0) return moved;
    const int stock = state.count(kPlaceStock);
    // Looked up before the top card moves, while slots and count still agree: with 5 stock cards
    // the top is at slot 4 and the next at slot 3.
    const int next = drawCount == 2 && stock >= 2 ? state.atSlot(kPlaceStock, stock - 2) : -1;
    state.putOnTop(top, kPlaceOpen);
    state.cards[top].faceUp = 1;
    moved.push_back(top);
    if (next >= 0) {
        state.putOnTop(next, kPlaceOpen2);
        state.cards[next].faceUp = 1;
        moved.push_back(next);
    }
    return moved;
}

std::vector<int> redealStock(StageState& state) {
    state.recount();
    std::vector<int> moved;
    if (state.passesLeft < 1 || state.count(kPlaceStock) != 0) return moved;
    --state.passesLeft;
    // Both counts are taken before any entry changes place. With 3 open and 2 second-pile cards,
    // open slots 0, 1, 2 become 2, 1, 0 and second-pile slots 0, 1 become 4, 3, which fills stock
    // slots 0 to 4 without a gap.
    const int o = state.count(kPlaceOpen), p = state.count(kPlaceOpen2);
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i) {
        CardEntry& e = state.cards[i];
        if (e.place == kPlaceOpen)
            e.slot = o - e.slot - 1;
        else if (e.place == kPlaceOpen2)
            e.slot = o + p - e.slot - 1;
        else
            continue;
        e.place = kPlaceStock;
        e.faceUp = 0;
        moved.push_back(i);
    }
    state.recount();
    return moved;
}

MatchEnd testMatchEnd(const StageState& state) {
    MatchEnd end;
    if (state.count(kPlaceTable) == 0) {
        end.won = true;
        return end;
    }
    if (state.hasMove) return end;
    const int open = openPileCards(state);
    // With a pass left, open cards can still be redealt, so play ends only when the open piles are
    // empty too. Without one, an empty stock is enough.
    if (state.passesLeft >= 1) {
        end.outOfMoves = state.count(kPlaceStock) == 0 && open == 0;
    } else if (state.count(kPlaceStock) == 0) {
        end.outOfMoves = true;
        end.openCards = open;
    }
    return end;
}

bool outOfMovesAfterTurn(const StageState& state) {
    return !state.hasMove && state.count(kPlaceStock) == 0 && state.passesLeft <= 0;
}

} // namespace rules
