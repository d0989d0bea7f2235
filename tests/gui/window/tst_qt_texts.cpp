/*
 * Checks in which language Qt's own button and menu texts appear while the real window runs, next
 * to the program's own texts from make_lang_data. Each test starts from a fresh base folder made
 * by init, builds a window through makeWindow and drives it with clicks and events. Message boxes
 * block in a modal loop, so short timers firing inside that loop record each box in m_seen and
 * click it away. The tests then compare those records, which is why init must empty m_seen first.
 */
#include "app/lang_data.h"
#include "search/search_field.h"
#include "window/sunum_uygulamasi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Qt's own texts in the running window: the button of the program's real
// message boxes and the right-click menu of a search field speak the
// interface language, Turkish at start and English after the switch; the
// program's own box titles and texts stay as they are.
class TstQtTexts final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startUpBoxSaysTamam();
    void boxButtonFollowsTheSwitch();
    void contextMenuFollowsTheSwitch();
    void withoutTheTranslationQtStaysEnglish();

private:
    struct SeenBox {
        QString title;
        QString text;
        QStringList buttons;
    };

    std::unique_ptr<SunumUygulamasi> makeWindow(bool dataFolder = true,
                                                const QString& translations = {});
    // Presses the prepare button on an empty workspace and answers the real
    // warning box that follows, reporting what it showed.
    SeenBox pressPrepare(SunumUygulamasi& window);
    QStringList contextMenuItems(SunumUygulamasi& window);
    void toggleLanguage(SunumUygulamasi& window);

    std::unique_ptr<QTemporaryDir> m_base;
    QList<SeenBox> m_seen;
};

namespace {

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    return texts;
}

TextMap texts(const QString& lang)
{
    // An unknown language gives an empty map, and every key looked up in it an empty string, so
    // callers have to pass "tr" or "en".
    return make_lang_data().value(lang);
}

} // namespace

void TstQtTexts::init()
{
    // Assigning a new folder deletes the one of the previous test, so no data folder or settings
    // carry over.
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    m_seen.clear();
    QFile settings(QDir(m_base->path()).filePath(QStringLiteral("settings.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The guide is switched off before any window exists. The file object closes when init
    // returns, which flushes this line to disk in time for makeWindow.
    settings.write(R"({"show_tutorial": false})");
}

std::unique_ptr<SunumUygulamasi> TstQtTexts::makeWindow(bool dataFolder,
                                                        const QString& translations)
{
    // Without the data folder the constructor has a box to show; startUpBoxSaysTamam passes false
    // and counts on exactly one.
    if (dataFolder)
        QDir(m_base->path()).mkdir(QStringLiteral("data"));
    // No message box seam: the program's own QMessageBox boxes.
    ShellContext context{AppPaths::fromBase(m_base->path()), nullptr, {}};
    context.qtTranslationsDir = translations;
    // Any box the constructor shows is answered as it comes.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [this] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // topLevelWidgets lists hidden widgets too, so the visibility check keeps a box that
            // was answered but not yet deleted from being recorded a second time.
            if (box && box->isVisible()) {
                // The record is taken before the click, because the click closes the box.
                m_seen << SeenBox{box->windowTitle(), box->text(), buttonTexts(*box)};
                box->buttons().first()->click();
            }
        }
    });
    // The timer fires only while events are processed, here inside the box's own modal loop. It is
    // a local, so it stops watching when makeWindow returns.
    watcher.start(10);
    return std::make_unique<SunumUygulamasi>(context);
}

TstQtTexts::SeenBox TstQtTexts::pressPrepare(SunumUygulamasi& window)
{
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m_seen << SeenBox{box->windowTitle(), box->text(), buttonTexts(*box)};
            box->buttons().first()->click();
        }
    });
    watcher.start(10);
    const qsizetype before = m_seen.size();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btn_hazirla")),
                      Qt::LeftButton);
    // The count is taken straight after the click, so the box must have been answered inside
    // mouseClick. No new box, or more than one, gives an empty SeenBox, and the caller's title
    // check fails instead of reading an older record.
    return m_seen.size() == before + 1 ? m_seen.last() : SeenBox{};
}

QStringList TstQtTexts::contextMenuItems(SunumUygulamasi& window)
{
    auto* field = window.findChild<SearchField*>(QStringLiteral("search_ilahiler"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // Qt puts the shortcut after a tab and marks the mnemonic with an ampersand. Both are cut
        // so that the words alone are compared: "&Undo\tCtrl+Z" becomes "Undo".
        if (!action->isSeparator())
            items << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    menu->close();
    return items;
}

void TstQtTexts::toggleLanguage(SunumUygulamasi& window)
{
    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("lang_switch")),
                      Qt::LeftButton);
}

void TstQtTexts::startUpBoxSaysTamam()
{
    const auto window = makeWindow(false);
    // A failed QCOMPARE leaves the test, so m_seen[0] below is not read from an empty list.
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen[0].title, QStringLiteral("Eksik Klasör"));
    QCOMPARE(m_seen[0].text, texts("tr").value("hata_veri_yok"));
    QCOMPARE(m_seen[0].buttons, QStringList{QStringLiteral("Tamam")});
}

void TstQtTexts::boxButtonFollowsTheSwitch()
{
    const auto window = makeWindow();
    window->show();

    SeenBox box = pressPrepare(*window);
    QCOMPARE(box.title, texts("tr").value("uyari_baslik"));
    QCOMPARE(box.text, texts("tr").value("uyari_mesaj"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("Tamam")});

    toggleLanguage(*window);
    box = pressPrepare(*window);
    QCOMPARE(box.title, texts("en").value("uyari_baslik"));
    QCOMPARE(box.text, texts("en").value("uyari_mesaj"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});

    // The way back needs its own check: a switch that merely dropped the Turkish translation would
    // still show "OK" here.
    toggleLanguage(*window);
    box = pressPrepare(*window);
    QCOMPARE(box.title, texts("tr").value("uyari_baslik"));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("Tamam")});
}

void TstQtTexts::contextMenuFollowsTheSwitch()
{
    const auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QStringList turkish{"Geri al",  "Yinele", "Kes",       "Kopyala",
                              "Yapıştır", "Sil",    "Tümünü Seç"};
    const QStringList english{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    QCOMPARE(contextMenuItems(*window), turkish);
    toggleLanguage(*window);
    QCOMPARE(contextMenuItems(*window), english);
    toggleLanguage(*window);
    QCOMPARE(contextMenuItems(*window), turkish);
}

void TstQtTexts::withoutTheTranslationQtStaysEnglish()
{
    const auto window = makeWindow(true, m_base->filePath(QStringLiteral("no-translations")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const SeenBox box = pressPrepare(*window);
    QCOMPARE(box.title, texts("tr").value("uyari_baslik"));
    QCOMPARE(box.text, texts("tr").value("uyari_mesaj"));
    // The button and the menu fall back to Qt's English source texts, while the box title and
    // current_lang stay Turkish: the missing folder touches Qt's words alone.
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(contextMenuItems(*window).first(), QStringLiteral("Undo"));
    QCOMPARE(window->current_lang(), QStringLiteral("tr"));
}

QTEST_MAIN(TstQtTexts)
#include "tst_qt_texts.moc"
