#pragma once

#include "app/lang_data.h"
#include "common/file_error.h"

#include <QString>

// The words a failed file operation is told in, from one path: the errno
// is sorted by file_error_kind() (common/file_error.h); each kind the
// operator is told apart has one text of the table ("dosya_hata_*"), and
// every other errno is told in the system's own words (strerror). A
// message that tells such a failure takes these words as one argument, in
// its own sentence: "%1 could not be written: %2; the previous file is
// unchanged." The words begin in lower case and end without a full stop,
// to stand after a colon or inside brackets (the system's words are as
// the system gives them).

// The text key of kind's words; empty for None and Other, which have no
// words of their own.
QString file_error_text_key(FileErrorKind kind);

// The words of kind in texts (one language of make_lang_data()); empty for
// None and Other.
QString file_error_kind_words(FileErrorKind kind, const TextMap& texts);

// The words of the failure with errno code in texts: its kind's words where
// the kind has them, else system_error_words(code). Empty for 0.
QString file_error_words(int code, const TextMap& texts);
