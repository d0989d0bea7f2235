#pragma once

#include <cstdint>
#include <span>

// The standard chapters and verses of the 66 books (the versification of
// the King James Version), against which an import is checked for
// completeness. book is an index into bible_books(); the span holds the
// verse count of each chapter (element 0 is chapter 1). A book outside the
// 66 gives an empty span.
std::span<const std::uint8_t> standard_verse_counts(int book);
