#pragma once
// Meshes, materials and textures are shared assets: whoever holds a std::shared_ptr keeps the asset alive,
// and Destroy() ends it early where the game owns it (a world destroys what it built). A destroyed asset
// keeps its name but no content; renderers skip it. Each kind counts its live assets so tests can prove
// that nothing leaks.
#include <memory>
#include <string>

namespace engine {

// The GPU side of an asset, made by the graphics backend when the asset is first drawn and deleted with
// the asset (or when it is destroyed). Headless runs never make one.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool Destroyed() const { return destroyed; }

    // Changes whenever content the GPU copy depends on changes; the backend re-uploads on a mismatch.
    unsigned Version() const { return version; }

    // Engine-internal: the backend's copy of this asset.
    GpuResource* Gpu() const { return gpu.get(); }
    void SetGpu(std::unique_ptr<GpuResource> resource) const { gpu = std::move(resource); }

protected:
    explicit Asset(std::string assetName) : name(std::move(assetName)) {}
    void Touch() { ++version; }
    // Frees the GPU copy and marks the asset destroyed; the kind clears its own content.
    void MarkDestroyed() {
        destroyed = true;
        gpu.reset();
        Touch();
    }

private:
    std::string name;
    bool destroyed = false;
    unsigned version = 1;
    mutable std::unique_ptr<GpuResource> gpu;
};

// Counts the live assets of one kind: made and neither destroyed nor freed.
template <class Kind>
class LiveCounted {
public:
    static int LiveCount() { return live; }

protected:
    LiveCounted() { ++live; }
    ~LiveCounted() { Forget(); }
    void Forget() {
        if (counted) --live;
        counted = false;
    }

private:
    static inline int live = 0;
    bool counted = true;
};

// True when the pointer holds an asset that was not destroyed.
template <class T>
bool Alive(const std::shared_ptr<T>& asset) {
    return asset && !asset->Destroyed();
}

}  // namespace engine
