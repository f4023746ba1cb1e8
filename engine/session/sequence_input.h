#pragma once

#include <string_view>

namespace quillon {

// Checks a primer typed by the user: not empty and only IUPAC letters (either case).
// `extraAllowed` lists further accepted characters, such as the space that stands for a
// site position outside the target. Throws UserError naming `what`.
void requireSequence(std::string_view sequence, std::string_view what,
                     std::string_view extraAllowed = {});

}  // namespace quillon
