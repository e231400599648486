#pragma once
// The renderer libraries: the accelerated one the application tries first,
// the software one it falls back to, and the names that stand for them.
namespace corvane {

inline constexpr const char* AcceleratedRenderer = "render_gl.so";
inline constexpr const char* SoftwareRenderer = "render_soft.so";

// The library loaded for a renderer name: the names of the Windows
// renderer libraries map to the renderers of this platform.
const char* RendererLibraryFor(const char* file);

}  // namespace corvane
