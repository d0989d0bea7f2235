#pragma once

#include "session/recovery_file.h"
#include "support/recording_file_dialogs.h"
#include "support/recording_message_boxes.h"
#include "support/recording_song_dialogs.h"
#include "support/recording_text_dialogs.h"
#include "support/song_files.h"
#include "support/test_files.h"
#include "window/sunum_uygulamasi.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The one harness of the window tests: a base folder of its own (data
// folder, settings file), a home folder with a Desktop, and every seam of
// the window recorded. A test that needs its own songs, verses or message
// boxes derives from it and writes them in its constructor; Boxes is the
// message boxes' recorder the windows get.
template <class Boxes>
class WindowHarnessOf {
public:
    enum class Data { Folder, Missing, PlainFile };

    explicit WindowHarnessOf(Data data = Data::Folder,
                             const QByteArray& settings = R"({"show_tutorial": false})")
    {
        const QDir base(m_base.path());
        if (data == Data::Folder)
            base.mkdir(QStringLiteral("data"));
        if (data == Data::PlainFile && !writeAll(dataDir(), "not a folder"))
            qFatal("cannot write the plain file named data");
        if (!settings.isNull() && !writeAll(settingsFile(), settings))
            qFatal("cannot write the settings");
        QDir(m_home.path()).mkdir(QStringLiteral("Desktop"));
    }
    virtual ~WindowHarnessOf() = default;
    WindowHarnessOf(const WindowHarnessOf&) = delete;
    WindowHarnessOf& operator=(const WindowHarnessOf&) = delete;

    // The window's context: the base folder's places, every seam recorded
    // (boxesToUse in place of boxes when given) and the clock at today.
    ShellContext context(MessageBoxes* boxesToUse = nullptr)
    {
        ShellContext context{AppPaths::fromBase(base()), boxesToUse ? boxesToUse : &boxes,
                             [this](const QUrl& url) { links << url; }, &dialogs,
                             [this] { return today; }};
        context.textDialogs = &texts;
        context.songDialogs = &songDialogs;
        return context;
    }

    // A window made and not shown, the context's seams set by adjust.
    std::unique_ptr<SunumUygulamasi> makeWindow()
    {
        return makeWindow([](ShellContext&) {});
    }
    std::unique_ptr<SunumUygulamasi> makeWindow(const std::function<void(ShellContext&)>& adjust)
    {
        ShellContext shellContext = context();
        adjust(shellContext);
        return std::make_unique<SunumUygulamasi>(shellContext);
    }

    // A window shown, active, and past what runs once it is shown (the
    // recovery offer).
    std::unique_ptr<SunumUygulamasi> window(MessageBoxes* boxesToUse = nullptr)
    {
        auto w = std::make_unique<SunumUygulamasi>(context(boxesToUse));
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the window did not become active");
        QCoreApplication::processEvents();
        return w;
    }

    // A song file of the data folder's song folder (made when missing).
    void addSong(const QString& fileName, const QString& title, const QString& lyrics)
    {
        QDir(base()).mkpath(QStringLiteral("data/ilahiler"));
        if (!writeSongFile(QDir(dataDir()).filePath(QStringLiteral("ilahiler/") + fileName), title,
                           lyrics))
            qFatal("cannot write a song");
    }
    // The data folder's verse file.
    void writeVerses(const QJsonArray& verses)
    {
        if (!writeAll(QDir(dataDir()).filePath(QStringLiteral("kutsal_kitap.json")),
                      QJsonDocument(verses).toJson()))
            qFatal("cannot write the verses");
    }

    QString base() const { return m_base.path(); }
    QString home() const { return m_home.path(); }
    QString dataDir() const { return QDir(base()).filePath(QStringLiteral("data")); }
    QString settingsFile() const { return QDir(base()).filePath(QStringLiteral("settings.json")); }
    QString recoveryFile() const { return recovery_file_path(settingsFile()); }
    QJsonObject settings() const { return QJsonDocument::fromJson(readAll(settingsFile())).object(); }

    Boxes boxes;
    RecordingFileDialogs dialogs;
    RecordingTextDialogs texts;
    RecordingSongDialogs songDialogs;
    QList<QUrl> links;
    QDate today{2026, 12, 14};

private:
    QTemporaryDir m_base;
    QTemporaryDir m_home;
};

using WindowHarness = WindowHarnessOf<RecordingMessageBoxes>;

// Types text the way a keyboard would, one key release per character; works
// for letters the ASCII-only keyClicks cannot send.
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), {});
}
