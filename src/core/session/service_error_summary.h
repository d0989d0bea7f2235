#pragma once

#include "session/service_file.h"

#include <QMap>
#include <QString>

// What was being done with the service file when the error came.
enum class ServiceAction { Open, Save };

// The first line of a service-file error as the operator reads it: what
// happened and, where there is one, what to do ("This is not a Korivel
// service file.", "The file is damaged at line 7."). The technical words
// (byte offsets, member names, code points) belong on the line after it.
//
// texts is the interface text table of one language; the words are looked
// up there by their text keys. Every problem has a line, so the result is
// empty only for an error that is none. A file that does not even begin as
// a service file does (not UTF-8, UTF-16, JSON broken on the first line,
// JSON of another shape, not a regular file) is "not a Korivel service
// file", whatever the technical reason.
QString service_error_summary(const ServiceError& error, ServiceAction action,
                              const QMap<QString, QString>& texts);
