#pragma once
// The display modes a GL renderer offers and the choice among them, apart
// from SDL so that they can be tested on any list.
//
// The list holds each {width, height, format} once (refresh rates do not
// count), 16-bit formats before 32-bit ones (by descending device format
// code, DeviceFormatCode), then by width and by height. A mode fits a
// request when its format is a 32-bit or 15-bit one, 24-bit with a requested
// depth of 24 or 32, or R5G6B5 with a requested depth of 16. Fullscreen
// never changes the display's mode here: the picture is shown scaled on the
// desktop, so it takes any mode at least as large as the requested size;
// windowed takes any mode, at the mode's own depth.
#include <optional>
#include <vector>

#include "render/common/IRenderer2d.h"

namespace corvane::gl {

// The code the original device numbered each format with (D3DFORMAT), which
// orders the list; 0 for formats no display shows.
int DeviceFormatCode(ImageFormat format);

std::vector<DisplayMode> SortedUniqueModes(std::vector<DisplayMode> modes);

// The first mode of the sorted list that serves the request, or none.
std::optional<DisplayMode> ChooseMode(const std::vector<DisplayMode>& modes, int width, int height, int depth,
                                      bool windowed);

}  // namespace corvane::gl
