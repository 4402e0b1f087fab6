// The radio's clone image as a new document holds it.
#pragma once

#include <array>
#include <cstdint>

#include "document/radio_doc.h"

namespace corvane {

const std::array<std::uint8_t, kCloneImageSize>& DefaultCloneImage();

}  // namespace corvane
