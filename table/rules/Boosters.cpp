/*
 * Adds cards to a running game by appending entries, so the indices of existing entries stay
 * valid. drawHelpfulCards() only reads the state and picks codes; addStockCards() is the step that
 * puts such codes into play.
 */
#include "table/rules/Boosters.h"

#include <algorithm>

namespace rules {

namespace {

// push_back may move the vector's storage, so no reference to an entry may be held across this
// call.
int appendCard(StageState& state, int place, int code, int faceUp) {
    CardEntry e;
    e.kind = kKindNormal;
    e.card = code;
    e.faceUp = faceUp;
    e.place = -1; // in no place yet: putOnTop counts it in
    state.cards.push_back(e);
    const int i = static_cast<int>(state.cards.size()) - 1;
    state.putOnTop(i, place);
    return i;
}

// Moves a random code of `from` into `to`.
void drawInto(std::vector<int>& from, std::vector<int>& to, const RandomSource& random) {
    // `from` must not be empty, or the modulo divides by zero. With 5 codes, a random 12 takes
    // index 2.
    const auto at = from.begin() + random() % static_cast<long>(from.size());
    to.push_back(*at);
    from.erase(at);
}

} // namespace

int addJokerCard(StageState& state) { return appendCard(state, kPlaceOpen, kJoker, 1); }

std::vector<int> drawHelpfulCards(const StageState& state, const RandomSource& random) {
    std::vector<int> faceUp, faceDown;
    for (const CardEntry& e : state.cards)
        if (e.place == kPlaceTable && kindCountsForDeck(e.kind) && e.card != kNoCard)
            (e.faceUp == 1 ? faceUp : faceDown).push_back(e.card);

    std::vector<int> codes;
    // Three or more face-up codes give 2 draws, one or two give 1, none gives 0, so drawInto()
    // never meets an empty list.
    const size_t fromFaceUp = faceUp.size() >= 3 ? 2 : faceUp.empty() ? 0 : 1;
    while (codes.size() < fromFaceUp) drawInto(faceUp, codes, random);
    while (codes.size() < 3 && !faceDown.empty()) drawInto(faceDown, codes, random);
    while (codes.size() < 3) codes.push_back(static_cast<int>(random() % 52) + 1);

    for (int k = static_cast<int>(codes.size()) - 1; k > 0; --k) std::swap(codes[k], codes[random() % (k + 1)]);
    // Code 18 (rank 5) with random suit 2 becomes 4 + 26 + 1 = 31, again rank 5.
    for (int& code : codes) code = (code - 1) % 13 + 13 * static_cast<int>(random() % 4) + 1;
    return codes;
}

std::vector<int> addStockCards(StageState& state, const std::vector<int>& codes) {
    std::vector<int> added;
    // The last code ends on top of the stock.
    for (int code : codes) added.push_back(appendCard(state, kPlaceStock, code, 0));
    return added;
}

} // namespace rules
