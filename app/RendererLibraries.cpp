#include "app/RendererLibraries.h"

#include <strings.h>

namespace corvane {

const char* RendererLibraryFor(const char* file) {
  // Configurations and typed console lines that name the Windows renderer
  // libraries keep working.
  if (strcasecmp(file, "render_d3d8.dll") == 0) return AcceleratedRenderer;
  if (strcasecmp(file, "render_ddraw.dll") == 0) return SoftwareRenderer;
  return file;
}

}  // namespace corvane
