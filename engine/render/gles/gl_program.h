#pragma once
// Shader programs made from registered shader definitions, one per keyword set and draw variant, with
// the engine's prelude in front (docs/rendering.md), and the table of material uniforms each one declares.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/gles/gl_api.h"

namespace engine {
class Shader;
}

namespace engine::gles {

enum class UniformKind { Color, Float, Int, Texture };

struct MaterialUniform {
    std::string name;
    UniformKind kind;
    GLint location;
    int textureUnit;  // for textures
};

struct EngineUniforms {
    GLint model = -1;
    GLint viewProjection = -1;
    GLint cameraPosition = -1;
    GLint mainLightDirection = -1;
    GLint mainLightColor = -1;
    GLint ambientColor = -1;
    GLint pointLightCount = -1;
    GLint pointLightPosition = -1;
    GLint pointLightColor = -1;
    GLint time = -1;
    GLint cameraForward = -1;
    GLint cameraOrthographic = -1;
};

// What a draw adds to its material's keywords: whether it is instanced, whether its material (or block)
// has a "_BaseMap" to sample, and how many point lights reach it. A software rasteriser runs both sides
// of every branch and the first round of every loop whatever the condition says, so leaving the white
// texture unread and the point-light loop out has to be decided when the program is made.
struct DrawVariant {
    bool instanced = false;
    bool baseMap = false;
    int pointLights = 0;
    bool bothFaces = false;  // the draw culls no face
};

struct Program {
    GLuint id = 0;
    EngineUniforms engine;
    std::vector<MaterialUniform> uniforms;
    unsigned cameraStamp = 0;  // which camera's uniforms the program holds
    ~Program();
};

class ProgramCache {
public:
    // Null (with one error line for the variant) when the sources do not compile or link.
    Program* Get(const Shader& shader, const std::set<std::string, std::less<>>& keywords,
                 DrawVariant variant);
    // Forgets every program without GL calls, after the context that held them went away.
    void Forget();

private:
    std::map<std::string, std::unique_ptr<Program>> programs;
    std::string lookup;
};

// The text the engine puts in front of a shader stage's source.
std::string Prelude(GLenum stage, const std::set<std::string, std::less<>>& keywords, DrawVariant variant);

}  // namespace engine::gles
