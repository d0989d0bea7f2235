#pragma once

#include "support/recording_message_boxes.h"
#include "shell/sunum_uygulamasi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// A base folder of its own for each window: data folder, settings file and
// the seams are the test's.
class MainWindowFixture {
public:
    enum class Data { Folder, Missing, PlainFile };

    explicit MainWindowFixture(Data data = Data::Folder,
                               const QByteArray& settings = R"({"show_tutorial": false})")
    {
        const QDir base(m_base.path());
        if (data == Data::Folder)
            base.mkdir(QStringLiteral("data"));
        if (data == Data::PlainFile)
            write(base.filePath(QStringLiteral("data")), "not a folder");
        if (!settings.isNull())
            write(base.filePath(QStringLiteral("settings.json")), settings);
    }

    std::unique_ptr<SunumUygulamasi> makeWindow()
    {
        return makeWindow([](ShellContext&) {});
    }

    // The same, with the context's other seams set by adjust.
    std::unique_ptr<SunumUygulamasi> makeWindow(const std::function<void(ShellContext&)>& adjust)
    {
        ShellContext context{AppPaths::fromBase(m_base.path()), &boxes,
                             [this](const QUrl& url) { links << url; }};
        adjust(context);
        return std::make_unique<SunumUygulamasi>(context);
    }

    QString settingsFile() const { return QDir(m_base.path()).filePath("settings.json"); }
    QString dataDir() const { return QDir(m_base.path()).filePath("data"); }

    RecordingMessageBoxes boxes;
    QList<QUrl> links;

private:
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir m_base;
};

// Types text the way a keyboard would, one key release per character; works
// for letters the ASCII-only keyClicks cannot send.
inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), {});
}
