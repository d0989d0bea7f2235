// Runs the real main window on the base folder given as the first argument,
// fills its workspace and then either waits to be killed or closes the
// window as the operator would. Used by tst_crash_recovery to end a run the
// hard way (SIGKILL) and the normal way.
//
//   korivel_workspace_child BASE_DIR kill|close COUNT [report]
//
// It adds COUNT entries through calisma_alanina_ekle, then the first song
// result through Enter in the song field, and prints "ready" once all of
// them are in the workspace. "kill" then runs the event loop until the
// process is killed; "close" closes the window and exits. With "report",
// two lines follow "ready": "title " and the window's title, "note " and
// the text of the line under the workspace header.
#include "search/search_field.h"
#include "support/recording_message_boxes.h"
#include "widgets/fading_note.h"
#include "window/sunum_uygulamasi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: korivel_workspace_child BASE_DIR kill|close COUNT\n", stderr);
        return 2;
    }
    RecordingMessageBoxes boxes;
    SunumUygulamasi window(
        ShellContext{AppPaths::fromBase(args.at(1)), &boxes, [](const QUrl&) {}});
    window.show();
    QApplication::processEvents();

    const int count = args.at(3).toInt();
    for (int i = 0; i < count; ++i)
        window.calisma_alanina_ekle(QStringLiteral("\U0001F3B5 Başlık %1 \U0001F600").arg(i),
                                    QStringLiteral("Başlık %1 \U0001F600").arg(i),
                                    QStringLiteral("Söz %1\nİkinci satır").arg(i));
    auto* field = window.findChild<SearchField*>(QStringLiteral("search_ilahiler"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &press);

    std::printf("ready %zu\n", window.workspace().size());
    if (args.size() > 4 && args.at(4) == QLatin1String("report")) {
        const auto* note = window.findChild<FadingNote*>(QStringLiteral("lbl_not"));
        std::printf("title %s\nnote %s\n", window.windowTitle().toUtf8().constData(),
                    note ? note->text().toUtf8().constData() : "");
    }
    std::fflush(stdout);
    if (args.at(2) == QLatin1String("close")) {
        QTimer::singleShot(0, &window, &QWidget::close);
        return app.exec();
    }
    return app.exec();
}
