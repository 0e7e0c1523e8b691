/*
 * Reads a level plan text into LevelPlan records, one for each line that holds more than a
 * comment. parsePlan cuts the comment, takes the level number and passes each key=value word to
 * parseField, which writes into the plan through the small parsers above it. Reading stops at the
 * first bad line, and the plans of earlier lines stay in the output vector. Most numbers are
 * checked only for being whole integers; rank lists and suit letters are also checked against what
 * they may contain.
 */
#include "tools/levelgen/Plan.h"

#include <charconv>
#include <sstream>

namespace {

// The whole text must be one integer, so "", "12x" and "+5" fail. `value` may already be
// overwritten when this returns false, as "12x" stores 12 first.
bool toInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Empty text gives no parts and a separator at the end adds none, but two separators in a row give
// an empty part, which toInt then refuses.
std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// Appends, so giving the key twice on a line joins the two lists.
bool parseIntList(const std::string& text, std::vector<int>& values)
{
    for (const std::string& item : split(text, ',')) {
        int v = 0;
        if (!toInt(item, v))
            return false;
        values.push_back(v);
    }
    return !values.empty();
}

// "5,6,10-13" → flags 5, 6, 10, 11, 12, 13.
bool parseRanks(const std::string& text, std::array<bool, 14>& ranks)
{
    ranks.fill(false);
    for (const std::string& item : split(text, ',')) {
        const auto dash = item.find('-');
        int lo = 0, hi = 0;
        // Without a dash the item is one rank; with one, both sides must be integers, so "-3" and
        // "10-" fail on their empty side.
        if (dash == std::string::npos ? !toInt(item, lo) : !toInt(item.substr(0, dash), lo) || !toInt(item.substr(dash + 1), hi))
            return false;
        if (dash == std::string::npos)
            hi = lo;
        // Must come before the loop below, which uses lo..hi as indexes into the 14 flags.
        if (lo < 1 || hi > 13 || lo > hi)
            return false;
        for (int r = lo; r <= hi; ++r)
            ranks[r] = true;
    }
    return true;
}

// Suit letters S H C D → suits 1..4.
bool parseSuitLetters(const std::string& text, std::vector<int>& suits)
{
    static const std::string kLetters = "SHCD";
    for (char c : text) {
        const auto at = kLetters.find(c);
        if (at == std::string::npos)
            return false;
        // Order and repeats are kept, since each letter stands for one suit slot: "SSH" gives 1,
        // 1, 2.
        suits.push_back(static_cast<int>(at) + 1);
    }
    return !suits.empty();
}

// Returns false for an unknown key as well as for a malformed value; parsePlan reports both as a
// bad field.
bool parseField(LevelPlan& plan, const std::string& key, const std::string& value)
{
    auto number = [&](int& field) { return toInt(value, field); };
    if (key == "layout") {
        plan.layout = value;
        return !value.empty();
    }
    if (key == "family") {
        plan.family = value;
        return !value.empty();
    }
    if (key == "scale")
        return number(plan.scaleCode);
    if (key == "ranks")
        return parseRanks(value, plan.ranks);
    if (key == "suits") {
        std::vector<int> suits;
        if (!parseSuitLetters(value, suits))
            return false;
        // The plan starts with all four suits allowed, so they are cleared before the listed ones
        // are set.
        plan.suits.fill(false);
        for (int s : suits)
            plan.suits[s] = true;
        return true;
    }
    if (key == "passes")
        return number(plan.passes);
    if (key == "stars") {
        if (value == "auto") {
            // Zeros are the marker on which buildLevel calls autoStars.
            plan.stars = {0, 0, 0};
            return true;
        }
        std::vector<int> v;
        for (const std::string& item : split(value, '/')) {
            int n = 0;
            if (!toInt(item, n))
                return false;
            v.push_back(n);
        }
        if (v.size() != 3)
            return false;
        plan.stars = {v[0], v[1], v[2]};
        return true;
    }
    if (key == "deck")
        return number(plan.deckSize);
    if (key == "repeats")
        return number(plan.repeats);
    if (key == "hard")
        return number(plan.hard);
    if (key == "rankAt")
        return parseIntList(value, plan.rankAt);
    if (key == "keys")
        return number(plan.keys);
    if (key == "locks")
        return number(plan.locks);
    if (key == "redkeys")
        return number(plan.redKeys);
    if (key == "redlocks")
        return number(plan.redLocks);
    if (key == "rive")
        return number(plan.rivePairs);
    if (key == "bandage")
        return number(plan.bandaged);
    if (key == "moss") {
        const auto slash = value.find('/');
        // Splits at the first slash; a second one ends up in the right-hand number and makes it
        // fail.
        return slash != std::string::npos && toInt(value.substr(0, slash), plan.mossSources)
            && toInt(value.substr(slash + 1), plan.mossed);
    }
    if (key == "slots")
        return parseSuitLetters(value, plan.slotSuits);
    return false;
}

} // namespace

bool parsePlan(const std::string& text, std::vector<LevelPlan>& plans, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        // When there is no "#", find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        // Words are split at white space, so a value can't contain any. Skipped lines still count
        // towards lineNo.
        std::string word;
        if (!(words >> word))
            continue;
        // A fresh plan for each line: keys left out keep their defaults, with every rank and suit
        // allowed. Index 0 is unused in both arrays and stays false.
        LevelPlan plan;
        plan.ranks.fill(true);
        plan.ranks[0] = false;
        plan.suits.fill(true);
        plan.suits[0] = false;
        if (!toInt(word, plan.level)) {
            error = "line " + std::to_string(lineNo) + ": no level number";
            return false;
        }
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq == std::string::npos || !parseField(plan, word.substr(0, eq), word.substr(eq + 1))) {
                error = "line " + std::to_string(lineNo) + ": bad field \"" + word + "\"";
                return false;
            }
        }
        // The layout is the one key a line must have.
        if (plan.layout.empty()) {
            error = "line " + std::to_string(lineNo) + ": no layout";
            return false;
        }
        plans.push_back(std::move(plan));
    }
    return true;
}
