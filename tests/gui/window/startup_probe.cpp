// Starts the program once, the way main does, on the base folder given as
// the first argument, and prints what the window loaded as one line of
// JSON: the verse count, each song's title with the length and SHA-1 of its
// lyrics, the message boxes asked for, how many of the further arguments
// occur anywhere in the loaded texts, the time the window took to build and
// the peak resident memory of the process. Message boxes are recorded, not
// shown, so nothing waits for an operator.
#include "support/recording_message_boxes.h"
#include "window/dark_theme.h"
#include "window/sunum_uygulamasi.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>

#include <cstdio>

namespace {

bool occurs_in_library(const SunumUygulamasi& window, const QString& text)
{
    for (const IlahiKaydi& song : window.ilahi_verisi()) {
        if (song.title.contains(text) || song.lyrics.contains(text))
            return true;
    }
    for (const AyetKaydi& verse : window.kutsal_kitap_verisi()) {
        if (reference_label(verse).contains(text) || verse.metin.contains(text))
            return true;
    }
    return false;
}

QJsonArray songs_of(const SunumUygulamasi& window)
{
    QJsonArray songs;
    for (const IlahiKaydi& song : window.ilahi_verisi()) {
        songs.append(
            QJsonObject{{QStringLiteral("title"), song.title},
                        {QStringLiteral("lyrics_length"), double(song.lyrics.size())},
                        {QStringLiteral("lyrics_sha1"),
                         QString::fromLatin1(QCryptographicHash::hash(song.lyrics.toUtf8(),
                                                                      QCryptographicHash::Sha1)
                                                 .toHex())}});
    }
    return songs;
}

long peak_rss_kb()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: korivel_startup_probe BASE_DIR [FORBIDDEN_TEXT...]\n", stderr);
        return 2;
    }
    apply_dark_theme(app);

    RecordingMessageBoxes boxes;
    QElapsedTimer clock;
    clock.start();
    SunumUygulamasi window(
        ShellContext{AppPaths::fromBase(args.at(1)), &boxes, [](const QUrl&) {}});
    const qint64 buildMs = clock.elapsed();
    window.show();
    QApplication::processEvents();
    // Taken before the report below adds copies of its own.
    const long peakKb = peak_rss_kb();

    int forbiddenHits = 0;
    for (const QString& text : args.mid(2))
        forbiddenHits += occurs_in_library(window, text) ? 1 : 0;

    const QJsonObject report{
        {QStringLiteral("verses"), double(window.kutsal_kitap_verisi().size())},
        {QStringLiteral("songs"), songs_of(window)},
        {QStringLiteral("message_boxes"), double(boxes.boxes.size())},
        {QStringLiteral("forbidden_hits"), forbiddenHits},
        {QStringLiteral("build_ms"), double(buildMs)},
        {QStringLiteral("peak_rss_kb"), double(peakKb)}};
    const QByteArray line = QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}
