#pragma once

#include <string>

#include "engine/display/obj2d_converter.h"
#include "engine/display/text_measurer.h"

namespace quillon {

// The bytes of a version 2 QuickDraw picture file of a group, framed by the group's
// imageWidth and imageHeight: the 512-byte file header, the picture header, the opcodes of
// every member (nested groups inline at their offset) and the end-of-picture opcode.
// Opacities have no place in the format and are left out.
std::string export2pict(const Obj2DConverter& group, const TextMeasurer& measurer);

}  // namespace quillon
