/*
 * Puts a light in the shared Listed list on Awake and removes it on OnDestroy.
 */
#include "engine/render/light.h"

namespace engine {

void Light::Awake() {
    List(this);
}

void Light::OnDestroy() {
    Unlist();
}

}  // namespace engine
