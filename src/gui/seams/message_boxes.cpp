/*
 * Shows modal notices and questions through QMessageBox. The three notices share show(); the two
 * questions build their own boxes, because they relabel the buttons and read the answer. Every box
 * is set to plain text before it runs. The base class answers both questions without showing
 * anything, so an implementation may override the notices alone.
 */
#include "seams/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// The texts carry song titles, verse text and file names as they are:
// never read as markup.
void show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtMessageBoxes::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text);
}

void QtMessageBoxes::information(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Information, title, text);
}

void QtMessageBoxes::error(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Critical, title, text);
}

bool MessageBoxes::question(QWidget*, const QString&, const QString&, const QString&,
                            const QString&)
{
    return false;
}

bool QtMessageBoxes::question(QWidget* parent, const QString& title, const QString& text,
                              const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // The new words change only the labels: the buttons stay the standard Yes and No, so exec()
    // still reports them by those values.
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape presses No, the only button with a rejecting role, and so gives false.
    return box.exec() == QMessageBox::Yes;
}

MessageBoxes::CloseAnswer MessageBoxes::askBeforeClose(QWidget*, const QString&, const QString&,
                                                       const CloseButtons&)
{
    return CloseAnswer::Discard;
}

MessageBoxes::CloseAnswer QtMessageBoxes::askBeforeClose(QWidget* parent, const QString& title,
                                                         const QString& text,
                                                         const CloseButtons& buttons)
{
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(buttons.save);
    box.button(QMessageBox::Discard)->setText(buttons.discard);
    box.button(QMessageBox::Cancel)->setText(buttons.cancel);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the box's close button now both report Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return CloseAnswer::Save;
    case QMessageBox::Discard:
        return CloseAnswer::Discard;
    // Any result other than Save or Discard counts as Cancel, so only an explicit press of Discard
    // gives up the work.
    default:
        return CloseAnswer::Cancel;
    }
}
