#pragma once
// Removal from the engine's registries (listeners, observers, timers,
// actions) whose elements may own the last reference to a node: destroying
// one can run a destructor that reaches back into the same registry.

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

// Removes the elements for which pred is true. They are destroyed only after
// `v` is consistent again, so their destructors may call back into the
// owner of `v` (and even remove more of it). Allocates nothing when no
// element matches.
template <class T, class Pred>
void eraseDeferred(std::vector<T>& v, Pred pred) {
    if (std::none_of(v.begin(), v.end(), pred)) return;
    auto keepEnd = std::stable_partition(v.begin(), v.end(), [&](const T& e) { return !pred(e); });
    std::vector<T> removed(std::make_move_iterator(keepEnd), std::make_move_iterator(v.end()));
    v.erase(keepEnd, v.end());
    // `removed` dies here, with `v` already whole.
}

} // namespace engine
