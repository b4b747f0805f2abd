/*
 * Splits a quad along its a-c diagonal.
 */
#include "engine/ui/vertex_list.h"

namespace engine {

void VertexList::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    // Read before the insert: with 4 vertices present, the triangles are 4,5,6 and 4,6,7.
    const int base = VertexCount();
    vertices.insert(vertices.end(), {a, b, c, d});
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

}  // namespace engine
