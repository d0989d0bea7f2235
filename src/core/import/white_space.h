#pragma once

#include <QString>
#include <QStringView>

// The one white space rule of the Bible and song readers.

// White space runs (any Unicode space, tab, line feed) become one space;
// none is left at either end. U+FEFF (a byte-order mark) is dropped.
QString collapse_white_space(QStringView text);
