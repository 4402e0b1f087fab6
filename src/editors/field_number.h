// Numbers typed into the editors' dialog fields.
#pragma once

#include <string>

namespace corvane {

// Largest number a field reads; more digits change nothing.
inline constexpr int kLargestFieldNumber = 65535;

// The number in a field read as an unsigned decimal number, blanks around
// it allowed; a field that is not a number reads 0.
int UnsignedFieldNumber(const std::string& text);

}  // namespace corvane
