#pragma once
// A 3D model node (card, coin, shadow) read from a model description file.
// A ".c3b" file is our JSON (format in tools/c3b/README.md): a list of named
// meshes. The model's origin is its centre; meshes are placed around it.
//
// Drawing: the model's pose (position3D, rotation3D, scale) gives a world
// transform; when it shows the model's front to the viewer (the transformed
// x and y axes keep their turning sense, i.e. not turned past 90° about x or
// y) the visible FRONT and BOTH meshes are drawn, else the visible BACK and
// BOTH meshes, mirrored so that they read the right way round. Each is one
// Renderer::drawMesh, in file order, tinted by the model's colour times the
// mesh colour, at the mesh's depth.

#include "engine/core/Node.h"
#include "engine/ui/Mesh.h"

#include <string>
#include <vector>

namespace engine {

class Sprite3D : public Node {
public:
    // Null, with a log line, when the file is missing or malformed. A file
    // is parsed once; later models copy the parsed meshes.
    static RefPtr<Sprite3D> create(const std::string& modelFile) { return makeRef<Sprite3D>(modelFile); }
    bool init(const std::string& modelFile);

    // Null when the model has no mesh of that name.
    Mesh* getMeshByName(const std::string& name);
    const std::vector<Mesh>& getMeshes() const { return m_meshes; }
    size_t getMeshCount() const { return m_meshes.size(); }
    const std::string& getModelFile() const { return m_file; }

    // Whether the current world transform shows the front.
    bool isFrontFacing() const;

    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

    // Forgets the parsed files (tests that rewrite a model).
    static void clearCache();

private:
    std::string m_file;
    std::vector<Mesh> m_meshes;
};

} // namespace engine
