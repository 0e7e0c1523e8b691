#include "engine/ui/Sprite3D.h"

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/ui/JsonReader.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

using MeshList = std::vector<Mesh>;

// Null entries remember files that failed, so each is reported once.
std::unordered_map<std::string, std::shared_ptr<const MeshList>>& modelCache() {
    static std::unordered_map<std::string, std::shared_ptr<const MeshList>> cache;
    return cache;
}

// Null (with a log line) when the file is missing or malformed; a bad mesh
// entry is skipped with a log line.
std::shared_ptr<const MeshList> parseModel(const std::string& file) {
    std::optional<nlohmann::json> data = JsonReader::loadFile(file, "model file");
    if (!data) return nullptr;
    JsonReader root(*data, file);
    const nlohmann::json* meshes = root.find("meshes");
    if (!meshes || !meshes->is_array()) {
        log("model file has no \"meshes\" list: %s", file.c_str());
        return nullptr;
    }
    // Stands in for the size of a mesh entry that gives none of its own.
    const Size defaultSize = root.getSize("size", {});
    auto list = std::make_shared<MeshList>();
    for (size_t i = 0; i < meshes->size(); ++i) {
        JsonReader mesh((*meshes)[i], file + " mesh " + std::to_string(i));
        const std::string name = mesh.getString("name");
        if (!mesh.isObject() || name.empty()) {
            log("%s: mesh %zu has no name, skipped", file.c_str(), i);
            continue;
        }
        const std::string side = mesh.getString("side", "front");
        Mesh::Side s = side == "back" ? Mesh::Side::BACK : side == "both" ? Mesh::Side::BOTH : Mesh::Side::FRONT;
        if (side != "front" && side != "back" && side != "both")
            log("%s: mesh %s has an unknown side \"%s\", front taken", file.c_str(), name.c_str(), side.c_str());
        list->emplace_back(name, mesh.getString("texture"), mesh.getSize("size", defaultSize),
                           mesh.getVec2("offset", {}), mesh.getFloat("depth", 0), s,
                           mesh.getColor3("color", Color3B::white()), mesh.getBool("visible", true));
    }
    return list;
}

// Takes the z part of the cross product of the transformed x and y axes, whose sign tells their
// turning sense. The identity gives 1 * 1 - 0 * 0 = 1, the front; a half turn about y makes m[0]
// -1 and the result -1, the back. Edge-on gives 0 and counts as the back.
bool showsFront(const Mat4& world) { return world.m[0] * world.m[5] - world.m[4] * world.m[1] > 0; }

} // namespace

bool Sprite3D::init(const std::string& modelFile) {
    auto& cache = modelCache();
    auto it = cache.find(modelFile);
    if (it == cache.end()) it = cache.emplace(modelFile, parseModel(modelFile)).first;
    if (!it->second) return false;
    m_file = modelFile;
    m_meshes = *it->second;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// Models already built keep their meshes, because init() copied them.
void Sprite3D::clearCache() { modelCache().clear(); }

// The first match wins when names repeat. The pointer leads into m_meshes, so it must not outlive
// the node or be kept across another init().
Mesh* Sprite3D::getMeshByName(const std::string& name) {
    for (auto& mesh : m_meshes)
        if (mesh.getName() == name) return &mesh;
    return nullptr;
}

bool Sprite3D::isFrontFacing() const { return showsFront(getNodeToWorldTransform()); }

void Sprite3D::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    const bool front = showsFront(world);
    // Seen from behind, the back is mirrored back so that it reads right.
    const Mat4 base = front ? world : world * Mat4::scaling(-1, 1, 1);
    for (const Mesh& mesh : m_meshes) {
        if (!mesh.isVisible()) continue;
        const Mesh::Side side = mesh.getSide();
        // A one-sided mesh is kept when both tests agree: for a BACK mesh the comparison is false,
        // which equals `front` only when the back shows.
        if (side != Mesh::Side::BOTH && (side == Mesh::Side::FRONT) != front) continue;
        const Size size = mesh.getSize();
        const Vec2 offset = mesh.getOffset();
        const Color3B c = mesh.getColor();
        // Multiplies the channels as ints, where 255 means unchanged: 200 tinted by 128 gives
        // 25600 / 255 = 100, rounded down.
        const Color4B tint{static_cast<uint8_t>(c.r * color.r / 255), static_cast<uint8_t>(c.g * color.g / 255),
                           static_cast<uint8_t>(c.b * color.b / 255), opacity};
        // Shifting by half the size puts the mesh's centre at its offset: a width of 100 with
        // offset 20 starts at x = -30.
        renderer.drawMesh(mesh.getTexture(),
                          base * Mat4::translation(offset.x - size.width / 2, offset.y - size.height / 2,
                                                   mesh.getDepth()),
                          size, tint);
    }
}

} // namespace engine
