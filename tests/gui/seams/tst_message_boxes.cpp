/*
 * Opens a warning, an information and an error box through QtMessageBoxes and checks the title,
 * text, text format and icon each one shows. The call blocks in its own event loop, so a timer set
 * beforehand reads the open box and closes it; the test compares the copy afterwards.
 */
#include "seams/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// The real message boxes: modal, and showing their text exactly as given,
// since it carries song titles, verse text and file names.
class TestMessageBoxes final : public QObject {
    Q_OBJECT

private slots:
    void textIsShownAsPlainText_data();
    void textIsShownAsPlainText();
};

void TestMessageBoxes::textIsShownAsPlainText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("icon");
    QTest::newRow("warning") << "warning" << int(QMessageBox::Warning);
    QTest::newRow("information") << "information" << int(QMessageBox::Information);
    QTest::newRow("error") << "error" << int(QMessageBox::Critical);
}

void TestMessageBoxes::textIsShownAsPlainText()
{
    QFETCH(QString, kind);
    QFETCH(int, icon);
    const QString title = QStringLiteral("Hata");
    // box->text() hands back this string whatever the format, so comparing the text alone would
    // not reveal that markup was rendered; the comparison with Qt::PlainText does.
    const QString text = QStringLiteral("The text \u201C<h1>BÜYÜK</h1> <b>&amp;</b>\u201D cannot be stored");

    QWidget parent;
    QtMessageBoxes boxes;
    // Read while the box is open, then close it; compared once it returned.
    struct Shown {
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        int icon = -1;
    };
    std::optional<Shown> shown;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = Shown{box->windowTitle(), box->text(), box->textFormat(), int(box->icon())};
        // Closed even when it is no QMessageBox: shown then stays empty and the test fails at
        // QVERIFY instead of hanging in the modal loop.
        if (modal)
            modal->close();
    });
    const std::function<void()> show = [&] {
        if (kind == QLatin1String("warning"))
            boxes.warning(&parent, title, text);
        else if (kind == QLatin1String("information"))
            boxes.information(&parent, title, text);
        else
            boxes.error(&parent, title, text);
    };
    show();

    QVERIFY(shown);
    QCOMPARE(shown->title, title);
    QCOMPARE(shown->text, text);
    QCOMPARE(shown->format, Qt::PlainText);
    QCOMPARE(shown->icon, icon);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
