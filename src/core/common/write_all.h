#pragma once

#include <QByteArrayView>

// Writes all of bytes to the open descriptor fd, going on after a short
// write or an interrupted call. Returns 0, or the errno of the write that
// failed; a write that takes no byte at all counts as a full disk (ENOSPC)
// rather than being tried for ever. Bytes already written stay written.
int write_all(int fd, QByteArrayView bytes);
