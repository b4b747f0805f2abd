#pragma once
// Looks a scene shows only later, named when it is built: a mesh and material that a pooled object
// takes on only when it is used (a shell of each grade, say). Before the next frame the scene renderer
// makes their GPU copies and programs, with those of every renderer there is, shown or not, so the frame
// that first shows one neither waits for the shader compiler nor takes memory from the heap.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class PreparedDraws : public Component, public Listed<PreparedDraws> {
public:
    struct Look {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };

    void Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    const std::vector<Look>& Looks() const { return looks; }

    // Changes whenever any list of looks does, so the renderer knows when to prepare again.
    static unsigned Changes() { return changes; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Look> looks;
    static inline unsigned changes = 0;
};

}  // namespace engine
