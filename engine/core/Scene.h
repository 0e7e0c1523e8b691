#pragma once
// A full-screen root node. Its content size is the design size.

#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create() { return makeRef<Scene>(); }
    bool init() override;
};

// A full-screen layer: a node the size of the design screen.
class Layer : public Node {
public:
    static RefPtr<Layer> create() { return makeRef<Layer>(); }
    bool init() override;
};

} // namespace engine
