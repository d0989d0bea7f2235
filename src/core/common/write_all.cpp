/*
 * Loops over write() until the whole view is taken, resuming at the first byte not yet written.
 */
#include "common/write_all.h"

#include <cerrno>

#include <unistd.h>

int write_all(int fd, QByteArrayView bytes)
{
    // Empty bytes make no call and give 0.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}
