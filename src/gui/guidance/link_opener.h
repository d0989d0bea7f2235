#pragma once

#include <QUrl>

#include <functional>

// Opens a link with the system's handler for its scheme. The result is not
// looked at; tests pass a recorder.
using LinkOpener = std::function<void(const QUrl&)>;

LinkOpener desktop_link_opener();
