#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Shared by the fuzz targets and by the corpus replay that runs in the
// normal test suite: a broken property aborts, so both libFuzzer and ctest
// see it as a failure.
#define FUZZ_CHECK(condition, detail)                                                    \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", __FILE__, __LINE__, \
                         #condition, QString(detail).toUtf8().constData());              \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

inline QByteArray fuzz_bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Text for the targets that take a string. The first byte picks how the rest
// is read: even as UTF-8 (invalid sequences become U+FFFD), odd as raw
// UTF-16 units, which reaches every string a QString can hold, lone
// surrogates included.
inline QString fuzz_text(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = static_cast<qsizetype>(size - 1);
    if ((data[0] & 1) == 0)
        return QString::fromUtf8(rest, restSize);
    QString text(restSize / 2, Qt::Uninitialized);
    std::memcpy(text.data(), rest, static_cast<std::size_t>(text.size()) * 2);
    return text;
}

// A short, printable rendering of text for failure messages.
inline QString fuzz_show(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(200)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}
