#pragma once
// Layout files: the game names a layout by its ".csb" name; the file read
// is our JSON "layouts/<name>.json" found through FileUtils (the ".csb"
// ending is dropped; folders in the name are kept). The format is described
// in assets/layouts/README.md.
//
// A parsed file is kept for the process, so building the same layout again
// reads nothing. Errors never fail the caller: a missing or malformed file
// gives an empty node (or an empty timeline) and a log line naming the file;
// a malformed node inside a good file is skipped with its subtree, with a
// log line; a nested layout naming a file that is being built (a loop) is
// an empty node, with a log line.

#include "engine/core/Node.h"
#include "engine/ui/ActionTimeline.h"

#include <string>

namespace engine {

class CSLoader {
public:
    // "scene_game.csb" → "layouts/scene_game.json".
    static std::string layoutPath(const std::string& name);

    // The file's root node with its subtree, built afresh on every call.
    static RefPtr<Node> createNode(const std::string& name);
    // A fresh timeline of the layout (paused at frame 0), to run on a tree
    // built from the same file.
    static RefPtr<ActionTimeline> createTimeline(const std::string& name);

    // Forgets the parsed files (tests that rewrite layouts).
    static void clearCache();
};

} // namespace engine
