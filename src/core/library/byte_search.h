#pragma once

#include <cstddef>

// The first occurrence of needle in haystack, or nullptr. The same result
// as memmem(), but much faster on text for the short needles that typing
// produces: sixteen positions are tested at a time for the needle's two
// rarest bytes (by how common each byte is in Turkish and English text),
// and only those candidates are compared in full.
const char* find_bytes(const char* haystack, std::size_t haystackSize, const char* needle,
                       std::size_t needleSize);
