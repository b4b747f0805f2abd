/*
 * Lists the component from Awake to OnDestroy, and counts each added look in a counter shared by
 * all instances.
 */
#include "engine/render/prepared_draws.h"

namespace engine {

void PreparedDraws::Awake() {
    List(this);
}

void PreparedDraws::OnDestroy() {
    Unlist();
}

void PreparedDraws::Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    looks.push_back({std::move(mesh), std::move(material)});
    ++changes;
}

}  // namespace engine
