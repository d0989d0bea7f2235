/*
 * Wraps QDesktopServices::openUrl in a lambda that holds no state.
 */
#include "guidance/link_opener.h"

#include <QDesktopServices>

LinkOpener desktop_link_opener()
{
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}
